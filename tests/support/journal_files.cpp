/*
 * Leaves a journal on disk as a crashed program would. A session runs with its change log writing
 * to a new journal in `folder` and records the requested events. The function then returns without
 * removing that journal.
 */
#include "support/journal_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "files/session_file.h"
#include "journal/journal_file.h"
#include "model/change_log.h"
#include "model/field_input.h"
#include "model/recording.h"
#include "model/session.h"
#include "support/fakes.h"

namespace vexto::test {

std::string diedWithJournal(const std::string& folder, int events, const std::string& fileName,
                            std::int64_t changeTime) {
    ScriptedPrompter prompter;
    SessionObserver observer;
    ManualTime time;
    // The clock is never advanced, so every change is logged at this one time.
    time.t = changeTime;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    std::string why;
    auto journal = Journal::create(folder, why);
    EXPECT_TRUE(journal) << why;
    if (!journal) return {};
    log.journal = journal.get();
    Session s;
    // Loading an existing file gives the journal its base copy; otherwise a new game is started
    // under that name.
    if (!fileName.empty() && access(fileName.c_str(), F_OK) == 0) {
        EXPECT_TRUE(loadSessionFile(s, ports, fileName));
    } else {
        startNewGame(s, ports, fileName, 0);
    }
    FieldInput pane;
    for (int i = 0; i < events; ++i) {
        choosePlayer(s, ports, 10 + i);
        fieldPress(s, pane, ports, 20 * i, 30, 603, 383);
        fieldRelease(s, pane, ports, 603, 383);
        chooseAction(s, ports, 7000, 3);
    }
    return journal->path();
}  // the journal is closed without being removed: its lock is free, as after a crash

}  // namespace vexto::test
