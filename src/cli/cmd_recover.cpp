#include <iostream>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "files/same_file.h"
#include "files/session_file.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"

namespace vexto::cli {

int runRecover(const Args& args) {
    if (args.size() != 2) return usageError("recover: use vexto-cli recover JOURNAL OUT.vxs");
    // The journal and its base copy are all there is of the lost work: neither is written
    // over, whatever the spelling of the output. The session file the copy was taken from
    // may take the recovered session.
    if (outputIsInput(args[1], args[0])) return 1;
    if (const std::string base = baseCopyPath(args[0]); sameName(args[1], base)) {
        std::cerr << "vexto-cli: " << reasonOutputIsInput(args[1], base) << "\n";
        return 1;
    }
    Session s;
    RecoveryReport report;
    std::string why;
    if (!recoverJournal(args[0], s, report, why)) return inputError(args[0], why);
    if (!writeOutput(args[1], serializeSession(s), args[0])) return 1;
    std::cout << describeJournal(args[0], report);
    return 0;
}

int describeJournalFile(const std::string& path) {
    Session s;
    RecoveryReport report;
    std::string why;
    if (!recoverJournal(path, s, report, why)) return inputError(path, why);
    std::cout << describeJournal(path, report);
    return 0;
}

}  // namespace vexto::cli
