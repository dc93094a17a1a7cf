/*
 * Prints counts for a session file, or describes a journal when the path looks like one. Journals
 * go through describeJournalFile, the same recovery path used by the recover command. Sessions are
 * read in summary form, so events are counted but never loaded.
 */
#include <iostream>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "journal/recovery.h"

namespace vexto::cli {

int runInfo(const Args& args) {
    if (args.size() != 1) return usageError("info: use vexto-cli info SESSION.vxs|JOURNAL.vxj");
    // The choice rests only on looksLikeJournal. Anything else is read as a session.
    if (looksLikeJournal(args[0])) return describeJournalFile(args[0]);
    // Only counted: a summary has no use for the events themselves.
    Session s;
    std::uint32_t events = 0;
    if (!loadSessionSummaryForCommand(args[0], s, events)) return 1;
    // The event count comes from the summary reader, not from s.events, which stays empty.
    std::cout << "sport: " << sportIndex(s.sport) << " (" << sportInfo(s.sport).name << ")\n"
              << "events: " << events << "\n"
              << "actions: " << s.actions.size() << "\n"
              << "players: " << s.roster.size() << "\n"
              << "buttons: " << s.buttons.buttons.size() << "\n"
              << "comments: " << s.comments.size() << "\n";
    return 0;
}

}  // namespace vexto::cli
