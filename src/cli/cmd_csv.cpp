// vexto-cli csv: the CSV export of a session.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "files/csv_export.h"

namespace vexto::cli {

int runCsv(const Args& args) {
    const char* use = "csv: use vexto-cli csv SESSION.vxs OUT.csv [--sep ';']";
    std::vector<std::string> files;
    char sep = ',';
    // --sep may appear anywhere among the files, and a later one overrides an earlier one.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--sep") {
            // Any other word starting with "--" is rejected rather than taken as a file name.
            if (args[i].rfind("--", 0) == 0) return usageError("csv: opção desconhecida: " + args[i]);
            files.push_back(args[i]);
            continue;
        }
        // A missing value, a value longer than one character, or a character isCsvSeparator
        // refuses all give the same message.
        if (i + 1 >= args.size() || args[i + 1].size() != 1 || !isCsvSeparator(args[i + 1][0]))
            return usageError("csv: --sep deve ser ',', ';' ou uma tabulação");
        sep = args[++i][0];
    }
    // Exactly two file words are required, input then output.
    if (files.size() != 2) return usageError(use);
    Session s;
    if (!loadSessionForCommand(files[0], s)) return 1;
    return writeOutput(files[1], formatCsvExport(s, sep), files[0]) ? 0 : 1;
}

}  // namespace vexto::cli
