// vexto-cli dashboard: the one-page match report with charts and pictures.
#include <iostream>

#include "analysis/dashboard_pictures.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "numbers/dashboard_html.h"

namespace vexto::cli {

int runDashboard(const Args& args) {
    // Neither word may start with "--", so an option is refused rather than read or written as a
    // file.
    if (args.size() != 2 || args[0].rfind("--", 0) == 0 || args[1].rfind("--", 0) == 0)
        return usageError("dashboard: use vexto-cli dashboard SESSION.vxs OUT.html");
    Session s;
    if (!loadSessionForCommand(args[0], s)) return 1;
    OffscreenGui gui;
    DashboardPictures pictures;
    std::string error;
    // The pictures are rendered at width 605 under the offscreen GUI. A failure is reported
    // against the output file.
    if (!renderDashboardPictures(s, 605, pictures, error)) {
        std::cerr << "vexto-cli: " << args[1] << ": " << error << "\n";
        return 1;
    }
    // The check that the output is not the input runs only here, after the pictures have been
    // rendered.
    return writeOutput(args[1], formatDashboard(s, pictures), args[0]) ? 0 : 1;
}

}  // namespace vexto::cli
