/*
 * Lays out and renders the batch pictures and runs a whole batch. batchLayout fixes the client
 * size from the width and fits the analysis view to the field's proportions. renderBatchPicture
 * paints the grey client, the legend and the view over it, and renderBatchContainer adds a 1-pixel
 * black frame around that. runBatchOutput plans every path first, then for each action and each
 * roster player adds marks to the state's list, renders, exports and clears the marks.
 */
#include "analysis/batch_output.h"

#include <string>

#include "analysis/analysis_def.h"
#include "analysis/analysis_picture.h"
#include "analysis/gif_export.h"
#include "analysis/legend_painter.h"
#include "analysis/weirdgif.h"
#include "paint/canvas.h"

namespace vexto {

namespace {

constexpr Colour kContainerGrey = 0x808080;
constexpr Colour kFrame = 0x000000;

}  // namespace

// w = 350: (350 - 110) x 0.6364 = 152.7, truncated to 152; w = 112 gives 1 and w = 111 gives 0.
int batchPictureHeight(int width) { return static_cast<int>((width - 110) * 0.6364); }

BatchLayout batchLayout(int width, SportKind sport, BatchPhase phase) {
    BatchLayout l;
    l.clientWidth = width;
    l.clientHeight = batchPictureHeight(width);
    l.containerWidth = width + 2;
    l.containerHeight = l.clientHeight + 2;
    l.viewBorder = phase == BatchPhase::PerPlayer;
    const int border = l.viewBorder ? 2 : 0;
    // The view starts 108 narrower than the client and 2 taller, so for w = 350 it is 242 x 154
    // before the proportion rule; rows past the client are cut when drawn.
    l.view = {width - 108, l.clientHeight + 2};
    // The view hears of every size change it makes itself; it settles after one.
    for (int i = 0; i < 3; ++i) {
        const WindowSize client{l.view.width - border, l.view.height - border};
        const auto resized = proportionalWindowSize(l.view, client, sport);
        // No proposed size, or the same size, ends the loop; at most three adjustments are
        // applied.
        if (!resized || *resized == l.view) break;
        l.view = *resized;
    }
    // Clamped so a view no larger than its border never gives a negative size.
    l.viewClient = {std::max(0, l.view.width - border), std::max(0, l.view.height - border)};
    return l;
}

QImage renderBatchPicture(int width, const BatchPictureInputs& in, const MarkedEventList& marks) {
    const BatchLayout l = batchLayout(width, in.sport, in.phase);
    QImage picture(std::max(0, l.clientWidth), std::max(0, l.clientHeight), QImage::Format_RGB32);
    // A zero height (width 111 or less) gives an empty image, returned as it is.
    if (picture.isNull()) return picture;
    const AnalysisViewState viewState{in.sport, in.attackIndication, in.insertMode};
    QImage view = renderAnalysisPicture(l.viewClient.width, l.viewClient.height, viewState, marks);
    if (l.viewBorder && !view.isNull()) {
        // A black window one pixel larger on each side than the rendered view, which goes at (1,
        // 1).
        QImage framed(l.view.width, l.view.height, QImage::Format_RGB32);
        {
            Canvas c(framed);
            c.fill(kFrame);
            c.putBitmap(1, 1, view);
        }
        view = framed;
    }
    {
        Canvas c(picture);
        c.fill(kContainerGrey);
        // Used when the inputs hold null roster or action pointers; static so the references
        // outlive the call.
        static const TeamRoster noRoster;
        static const ActionTable noActions;
        paintBatchLegend(c, in.phase, in.roster ? *in.roster : noRoster,
                         in.actions ? *in.actions : noActions);
        // The view is a child window: it lies over the container and is cut at its edge.
        if (!view.isNull()) c.putBitmap(0, 0, view);
    }
    return picture;
}

QImage renderBatchContainer(int width, const BatchPictureInputs& in, const MarkedEventList& marks) {
    const QImage client = renderBatchPicture(width, in, marks);
    // Sized from the client actually rendered, so an empty client still gives a 2-pixel-high
    // frame.
    QImage container(std::max(0, width + 2), std::max(0, client.height() + 2), QImage::Format_RGB32);
    if (container.isNull()) return container;
    {
        Canvas c(container);
        c.fill(kFrame);
        if (!client.isNull()) c.putBitmap(1, 1, client);
    }
    return container;
}

BatchResult runBatchOutput(const Session& session, ProgramState& state, const std::string& prefix,
                           long long width, const std::string& folder, GifProgress& progress,
                           const BatchHooks& hooks) {
    BatchResult result;
    // Checked on the long long before the cast below, so the int conversion cannot overflow.
    if (width < kBatchMinWidth || width > kBatchMaxWidth) {
        result.error = "Largura do GIF inválida: use de " + std::to_string(kBatchMinWidth) +
                       " a " + std::to_string(kBatchMaxWidth) + " pixels.";
        return result;
    }
    std::vector<std::int32_t> numbers;
    for (std::size_t j = 0; j < session.roster.size(); ++j) numbers.push_back(session.roster[j].number);
    std::vector<std::string> paths;
    // Every name is planned and checked before the marks are touched or any file is written.
    if (!planBatchFiles(prefix, folder, session.actions.size(), numbers, session.sessionFileName, paths,
                        result.error))
        return result;
    const int w = static_cast<int>(width);
    deleteAllMarkers(state.marks);
    std::size_t nextPath = 0;

    BatchPictureInputs in;
    in.sport = session.sport;
    in.attackIndication = state.attackIndication;
    in.insertMode = session.recording.insertMode;
    in.roster = &session.roster;
    in.actions = &session.actions;

    auto exportOne = [&] {
        // The phase is read from the state on each call, so pictures made in the player loop get
        // the per-player layout with its bordered view.
        in.phase = state.batchPhase;
        const QImage picture = renderBatchPicture(w, in, state.marks);
        // Paths are taken in plan order, actions first and then players, which matches the order
        // of the two loops below.
        const std::string& path = paths[nextPath++];
        if (hooks.exportStarting) hooks.exportStarting(path, picture.width(), picture.height());
        std::string error;
        const bool ok = exportWindowAsGif(picture, path, &progress, error);
        // Called whether or not the write worked, so the progress display always stops.
        if (hooks.exportFinished) hooks.exportFinished();
        // Cleared after each file so the marks of one action or player do not carry into the next
        // picture.
        deleteAllMarkers(state.marks);
        if (!ok) {
            // The exporter's reason names the file already.
            result.error = error.empty() ? "Não foi possível gravar \"" + path + "\"." : error;
            return false;
        }
        result.files.push_back(path);
        return true;
    };

    state.batchPhase = BatchPhase::PerAction;
    for (std::size_t i = 0; i < session.actions.size(); ++i) {
        const std::uint32_t code = session.actions[i].code;
        // Each action is marked twice on the same list, once for correct and once for wrong
        // executions.
        for (const bool wrong : {false, true}) {
            setBatchActionStep(state.analysis, code, wrong);
            addAnalysis(state.marks, state.analysis, session.events, session.roster, true);
        }
        if (!exportOne()) return result;
    }

    state.batchPhase = BatchPhase::PerPlayer;
    for (std::size_t j = 0; j < session.roster.size(); ++j) {
        const std::int32_t number = session.roster[j].number;
        // Set even when there is no action to go through.
        state.analysis.playerFilterEnabled = true;
        state.analysis.playerCount = 1;
        state.analysis.playerNumbers[0] = static_cast<std::uint32_t>(number);
        state.analysis.actionFilterEnabled = true;
        state.analysis.actionCount = 1;
        for (std::size_t k = 0; k < session.actions.size(); ++k) {
            for (const bool wrong : {false, true}) {
                // Every action of the table is added for this player, each with its own shape from
                // batchPlayerShape(k).
                setBatchPlayerStep(state.analysis, number, session.actions[k].code,
                                   batchPlayerShape(k), wrong);
                addAnalysis(state.marks, state.analysis, session.events, session.roster, true);
            }
        }
        if (!exportOne()) return result;
    }
    // Set only after both loops finish; an early return keeps the files written so far in
    // result.files.
    result.ok = true;
    return result;
}

}  // namespace vexto
