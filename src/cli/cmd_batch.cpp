// vexto-cli batch: the batch output of a session, one GIF per action and per player.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "analysis/batch_output.h"
#include "analysis/marked_events.h"
#include "analysis/weirdgif.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "model/program_state.h"
#include "model/session.h"

namespace vexto::cli {

int runBatch(const Args& args) {
    std::optional<std::string> session, prefix;
    std::optional<long long> width;
    std::string dir;
    std::uint32_t attack = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            if (session) return usageError("batch: argumento a mais: " + a);
            session = a;
            continue;
        }
        if (i + 1 >= args.size()) return usageError("batch: falta o valor de " + a);
        const std::string& v = args[++i];
        if (a == "--prefix") {
            prefix = v;
        } else if (a == "--width") {
            long long w = 0;
            if (!parseNumber(v, w) || w < kBatchMinWidth || w > kBatchMaxWidth)
                return usageError("batch: largura inválida: " + v + " (de " + std::to_string(kBatchMinWidth) +
                                  " a " + std::to_string(kBatchMaxWidth) + ")");
            width = w;
        } else if (a == "--attack") {
            if (v == "left") attack = 0;
            else if (v == "right") attack = 1;
            else if (v == "none") attack = 2;
            else return usageError("batch: --attack deve ser left, right ou none");
        } else if (a == "--dir") {
            dir = v;
        } else {
            return usageError("batch: opção desconhecida: " + a);
        }
    }
    if (!session) return usageError("batch: informe SESSION.vxs");
    if (!prefix) return usageError("batch: falta --prefix");
    if (!width) return usageError("batch: falta --width");

    Session s;
    if (!loadSessionForCommand(*session, s)) return 1;
    OffscreenGui gui;
    ProgramState state;
    state.attackIndication = attack;
    GifProgress progress;
    const BatchResult r = runBatchOutput(s, state, *prefix, *width, dir, progress);
    if (!r.ok) {
        std::cerr << "vexto-cli: " << r.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vexto::cli
