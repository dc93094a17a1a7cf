#pragma once
// Batch output: one GIF per action (every player's executions of it) and one per roster
// player (all that player's actions), each a field picture with a legend at its right,
// rendered off screen.
#include "analysis/batch_names.h"
#include "analysis/marked_events.h"
#include "model/program_state.h"
#include "model/session.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexto {

struct GifProgress;

// Where everything of one batch picture lies. The container has a 1-pixel border around its
// client area, the exported picture; the analysis view sits at the client's top left and
// keeps the field's proportions.
struct BatchLayout {
    int clientWidth = 0;   // w
    int clientHeight = 0;  // h = trunc((w - 110) x 0.6364)
    int containerWidth = 0;
    int containerHeight = 0;
    bool viewBorder = false;     // the per-player view has a border
    WindowSize view;             // the view's window, after its proportion rule
    WindowSize viewClient;       // its client area: the window less the border
};

// Height of the batch picture for width w: trunc((w - 110) x 0.6364), the same for every sport.
int batchPictureHeight(int width);
BatchLayout batchLayout(int width, SportKind sport, BatchPhase phase);

struct BatchPictureInputs {
    SportKind sport = SportKind::Soccer;
    std::uint32_t attackIndication = 0;
    bool insertMode = false;
    BatchPhase phase = BatchPhase::PerAction;
    const TeamRoster* roster = nullptr;
    const ActionTable* actions = nullptr;
};

// The batch container, (w + 2) x (h + 2) with its border: grey client with the legend and
// the analysis view with the marks.
QImage renderBatchContainer(int width, const BatchPictureInputs& in, const MarkedEventList& marks);
// The container's client area, w x h: the picture a batch exports.
QImage renderBatchPicture(int width, const BatchPictureInputs& in, const MarkedEventList& marks);

struct BatchHooks {
    // Before and after each file, for a progress window.
    std::function<void(const std::string& path, int width, int height)> exportStarting;
    std::function<void()> exportFinished;
};

struct BatchResult {
    bool ok = false;
    std::string error;                // UTF-8, for a message box
    std::vector<std::string> files;   // written, in order (a repeated name appears again)
};

// Runs both phases into `folder` (empty: the current folder), with the state's attack
// indication. The analysis settings keep the last step's values, the marked-event list is
// left empty and the batch phase tells the last phase run. The marks already listed are
// removed first, so that they do not show up in the first picture. Widths outside
// kBatchMinWidth..kBatchMaxWidth, a bad prefix and names that cannot be written (see
// planBatchFiles) are refused before anything is written; a file that cannot be written
// stops the batch. One GifProgress counts the pixels of the whole batch.
BatchResult runBatchOutput(const Session& session, ProgramState& state, const std::string& prefix,
                           long long width, const std::string& folder, GifProgress& progress,
                           const BatchHooks& hooks = {});

}  // namespace vexto
