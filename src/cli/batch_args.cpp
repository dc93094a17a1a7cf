/*
 * Reads the words of the batch command into a BatchArgs. A bare word becomes the session, and each
 * option takes the word after it as its value. Required parts are checked after the loop. `out` is
 * written only when every check passes.
 */
#include "cli/batch_args.h"

#include <optional>

#include "analysis/batch_names.h"
#include "cli/cli_session.h"

namespace vexto::cli {

bool parseBatchArgs(const Args& args, BatchArgs& out, std::string& error) {
    std::optional<std::string> session, prefix;
    std::optional<long long> width;
    BatchArgs r;
    // Stores the message and yields false, so each check can end the parse with a single return.
    auto fail = [&](std::string message) {
        error = std::move(message);
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Any word not starting with "--" is the session path, and a second such word is an error.
        if (a.rfind("--", 0) != 0) {
            if (session) return fail("batch: argumento a mais: " + a);
            session = a;
            continue;
        }
        // Every option needs a value, so an option as the last word fails before its name is even
        // checked.
        if (i + 1 >= args.size()) return fail("batch: falta o valor de " + a);
        const std::string& v = args[++i];
        // A repeated option keeps its last value.
        if (a == "--prefix") {
            prefix = v;
        } else if (a == "--width") {
            long long w = 0;
            if (!parseNumber(v, w) || w < kBatchMinWidth || w > kBatchMaxWidth)
                return fail("batch: largura inválida: " + v + " (de " + std::to_string(kBatchMinWidth) + " a " +
                            std::to_string(kBatchMaxWidth) + ")");
            width = w;
        } else if (a == "--attack") {
            // Without --attack the value stays 0, meaning left.
            if (v == "left") r.attack = 0;
            else if (v == "right") r.attack = 1;
            else if (v == "none") r.attack = 2;
            else return fail("batch: --attack deve ser left, right ou none");
        } else if (a == "--dir") {
            r.folder = v;
        } else {
            return fail("batch: opção desconhecida: " + a);
        }
    }
    // Missing parts are reported in a fixed order: session, then prefix, then width. The prefix is
    // judged only once all three are present.
    if (!session) return fail("batch: informe SESSION.vxs");
    if (!prefix) return fail("batch: falta --prefix");
    if (!width) return fail("batch: falta --width");
    if (std::string problem = batchPrefixProblem(*prefix); !problem.empty()) return fail("batch: " + problem);
    r.session = *session;
    r.prefix = *prefix;
    r.width = *width;
    // On any failure `out` keeps what it held before the call.
    out = std::move(r);
    return true;
}

}  // namespace vexto::cli
