// vexto-cli heatmap: where the selected events happen, as a density over the field.
#include <iostream>

#include "analysis/gif_export.h"
#include "analysis/heatmap_painter.h"
#include "analysis/marked_events.h"
#include "cli/analysis_args.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "model/session.h"

namespace vexto::cli {

int runHeatmap(const Args& args) {
    AnalysisArgs parsed;
    // With withMarkers false, --marker and --carries are not accepted for this command.
    if (const int status = parseAnalysisArgs(args, "heatmap", false, parsed)) return status;
    // Refused before loading, so nothing is read when the output would replace the session.
    if (outputIsInput(parsed.files[1], parsed.files[0])) return 1;
    Session session;
    if (!loadSessionForCommand(parsed.files[0], session)) return 1;
    MarkedEventList marks;
    // Carries are always left out of the heatmap.
    addAnalysis(marks, parsed.def, session.events, session.roster, false);

    const int w = static_cast<int>(parsed.width);
    const int h = proportionalClientHeight(w, session.sport);
    // The same height rule as analysis: a width that gives a height under 1 is a usage error.
    if (h < 1) return usageError("heatmap: largura pequena demais: " + std::to_string(w));

    // Kept alive through both the rendering and the GIF export.
    OffscreenGui gui;
    const QImage picture = renderHeatmapPicture(w, h, {session.sport, 0, false}, marks);
    GifProgress progress;
    std::string error;
    if (!exportWindowAsGif(picture, parsed.files[1], &progress, error)) {
        // The error already names the output file.
        std::cerr << "vexto-cli: " << error << "\n";  // the reason names the file
        return 1;
    }
    return 0;
}

}  // namespace vexto::cli
