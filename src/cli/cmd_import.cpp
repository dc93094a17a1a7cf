#include "cli/cli_ports.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "files/event_sequence_import.h"
#include "files/session_file.h"

namespace vexto::cli {

int runImport(const Args& args) {
    if (args.size() != 2) return usageError("import: use vexto-cli import IN.esf OUT.vxs");
    Session s;
    CliPorts p;
    // Refused before anything is read: the import's own warnings would come first otherwise.
    if (outputIsInput(args[1], args[0])) return 1;
    if (!importEventSequenceFile(s, p.ports, args[0])) return inputError(args[0], p.prompter.lastMessage);
    return writeOutput(args[1], serializeSession(s), args[0]) ? 0 : 1;
}

}  // namespace vexto::cli
