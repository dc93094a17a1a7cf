// vexto-cli batch: the batch output of a session, one GIF per action and per player.
#include <iostream>

#include "analysis/batch_output.h"
#include "analysis/weirdgif.h"
#include "cli/batch_args.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "model/program_state.h"
#include "model/session.h"

namespace vexto::cli {

int runBatch(const Args& args) {
    BatchArgs batch;
    std::string error;
    if (!parseBatchArgs(args, batch, error)) return usageError(error);

    Session s;
    if (!loadSessionForCommand(batch.session, s)) return 1;
    OffscreenGui gui;
    ProgramState state;
    state.attackIndication = batch.attack;
    GifProgress progress;
    const BatchResult r = runBatchOutput(s, state, batch.prefix, batch.width, batch.folder, progress);
    if (!r.ok) {
        std::cerr << "vexto-cli: " << r.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vexto::cli
