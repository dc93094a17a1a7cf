#include <iostream>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "files/session_file.h"
#include "journal/recovery.h"

namespace vexto::cli {

int runRecover(const Args& args) {
    if (args.size() != 2) return usageError("recover: use vexto-cli recover JOURNAL OUT.vxs");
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
