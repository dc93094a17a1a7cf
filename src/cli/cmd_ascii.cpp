/*
 * Writes a session's ASCII export. It takes exactly two words, input and then output, and returns
 * status 2 for usage errors and 1 for read or write failures.
 */
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "files/ascii_export.h"

namespace vexto::cli {

int runAscii(const Args& args) {
    if (args.size() != 2) return usageError("ascii: use vexto-cli ascii SESSION.vxs OUT.txt");
    Session s;
    if (!loadSessionForCommand(args[0], s)) return 1;
    return writeOutput(args[1], formatAsciiExport(s), args[0]) ? 0 : 1;
}

}  // namespace vexto::cli
