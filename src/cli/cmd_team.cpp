/*
 * Team command: loads one session and writes its serialized team to the output path, returning 0
 * only when both steps succeed.
 */
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "files/team_file.h"

namespace vexto::cli {

int runTeam(const Args& args) {
    if (args.size() != 2) return usageError("team: use vexto-cli team SESSION.vxs OUT.pse");
    Session s;
    if (!loadSessionForCommand(args[0], s)) return 1;
    return writeOutput(args[1], serializeTeam(s), args[0]) ? 0 : 1;
}

}  // namespace vexto::cli
