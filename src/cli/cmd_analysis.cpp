// vexto-cli analysis: the picture of the analysis window for one analysis of a session.
#include <iostream>
#include <string>
#include <vector>

#include "analysis/analysis_def.h"
#include "analysis/analysis_picture.h"
#include "analysis/gif_export.h"
#include "analysis/marked_events.h"
#include "analysis/weirdgif.h"
#include "cli/analysis_args.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "model/session.h"

namespace vexto::cli {

int runAnalysis(const Args& args) {
    AnalysisArgs parsed;
    // A nonzero status means the usage error was already printed.
    if (const int status = parseAnalysisArgs(args, "analysis", true, parsed)) return status;
    const std::vector<std::string>& files = parsed.files;
    const AnalysisDef& def = parsed.def;
    const long long width = parsed.width;
    const bool carries = parsed.carries;

    // Checked before the session is read, so a clash costs no load.
    if (outputIsInput(files[1], files[0])) return 1;
    Session session;
    if (!loadSessionForCommand(files[0], session)) return 1;
    MarkedEventList marks;
    // The carries flag is passed only here; heatmap always passes false.
    addAnalysis(marks, def, session.events, session.roster, carries);

    const int w = static_cast<int>(width);
    // The height follows the width in the sport's proportions. A width so small that the height
    // falls below 1 is a usage error with status 2.
    const int h = proportionalClientHeight(w, session.sport);
    if (h < 1) return usageError("analysis: largura pequena demais: " + std::to_string(w));

    // The offscreen GUI must live through both rendering and the GIF export, so it is created here
    // and lasts to the end of the function.
    OffscreenGui gui;
    const QImage picture = renderAnalysisPicture(w, h, {session.sport, 0, false}, marks);
    GifProgress progress;
    std::string error;
    // The error already names the output file, so it is printed without a prefix.
    if (!exportWindowAsGif(picture, files[1], &progress, error)) {
        std::cerr << "vexto-cli: " << error << "\n";  // the reason names the file
        return 1;
    }
    return 0;
}

}  // namespace vexto::cli
