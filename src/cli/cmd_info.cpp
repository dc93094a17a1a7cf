#include <iostream>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "journal/recovery.h"

namespace vexto::cli {

int runInfo(const Args& args) {
    if (args.size() != 1) return usageError("info: use vexto-cli info SESSION.vxs|JOURNAL.vxj");
    if (looksLikeJournal(args[0])) return describeJournalFile(args[0]);
    Session s;
    if (!loadSessionForCommand(args[0], s)) return 1;
    std::cout << "sport: " << sportIndex(s.sport) << " (" << sportInfo(s.sport).name << ")\n"
              << "events: " << s.events.size() << "\n"
              << "actions: " << s.actions.size() << "\n"
              << "players: " << s.roster.size() << "\n"
              << "buttons: " << s.buttons.buttons.size() << "\n"
              << "comments: " << s.comments.size() << "\n";
    return 0;
}

}  // namespace vexto::cli
