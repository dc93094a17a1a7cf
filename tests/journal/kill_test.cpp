// A program killed at an arbitrary moment while it records: the journal gives back the
// session after the last change it reported, or after one more.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "model/change_log.h"
#include "support/fakes.h"
#include "support/random_changes.h"

namespace vexto {
namespace {

constexpr int kOperations = 400;

// The same operations as the child makes, in this process and without a journal: the state
// after each change it writes.
std::vector<std::string> expectedStates(unsigned seed) {
    std::mt19937 rng(seed);
    Session s;
    FieldInput pane;
    test::RandomPrompter prompter(rng);
    SessionObserver observer;
    test::ManualTime time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    test::FrameStates frames(s);
    log.journal = &frames;
    announceNewSession(s, ports, false);
    for (int i = 0; i < kOperations; ++i) {
        time.t += rng() % 7;
        test::randomOperation(s, pane, ports, rng, true);
    }
    return frames.states();
}

// Reports on the pipe each change that has returned: change k - 1 when change k begins,
// and the last one when an operation is over.
class ReportingSink : public JournalSink {
public:
    ReportingSink(JournalSink& inner, int fd) : inner_(inner), fd_(fd) {}
    bool append(const Change& c, std::string& error) override {
        report(count_);
        ++count_;
        return inner_.append(c, error);
    }
    bool checkpoint(const Session& s, bool fromFile, std::string& error) override {
        return inner_.checkpoint(s, fromFile, error);
    }
    void report(int n) {
        if (write(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
    int count() const { return count_; }

private:
    JournalSink& inner_;
    int fd_;
    int count_ = 0;
};

[[noreturn]] void childRecords(unsigned seed, const std::string& folder, int reportFd) {
    std::mt19937 rng(seed);
    Session s;
    FieldInput pane;
    test::RandomPrompter prompter(rng);
    SessionObserver observer;
    test::ManualTime time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    std::string why;
    auto journal = Journal::create(folder, why);
    if (!journal) _exit(3);
    ReportingSink reporting(*journal, reportFd);
    log.journal = &reporting;
    announceNewSession(s, ports, false);
    for (int i = 1; i <= kOperations; ++i) {
        time.t += rng() % 7;
        test::randomOperation(s, pane, ports, rng, true);
        // Reported only once the call has returned: the change is on disk by then.
        reporting.report(reporting.count());
    }
    pause();
    _exit(0);
}

int killsToRun() {
    const char* soak = std::getenv("VEXTO_SOAK_KILLS");
    return soak ? std::atoi(soak) : 30;
}

TEST(JournalKill, RecoveryGivesTheSessionAfterTheLastReportedChangeOrOneMore) {
    const int kills = killsToRun();
    std::mt19937 pickRng(2024);
    for (int k = 0; k < kills; ++k) {
        const unsigned seed = 1000 + static_cast<unsigned>(k);
        SCOPED_TRACE(seed);
        test::TempDir dir(test::TempDir::Memory);
        const std::string folder = dir.path("dados");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            childRecords(seed, folder, fds[1]);
        }
        close(fds[1]);
        // Let it run for a random number of reported changes, then kill it mid-work.
        const int target = static_cast<int>(pickRng() % (kOperations / 2));
        int last = 0, got = 0;
        while (last < target && read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) last = got;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) last = got;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        const auto orphans = findOrphanJournals(folder);
        ASSERT_EQ(orphans.size(), 1u);
        Session back;
        RecoveryReport report;
        std::string why;
        ASSERT_TRUE(recoverJournal(orphans[0], back, report, why)) << why;
        const std::string state = test::journalledState(back);
        const auto states = expectedStates(seed);
        const bool exact = state == states[static_cast<std::size_t>(last)];
        const bool oneMore = static_cast<std::size_t>(last) + 1 < states.size() &&
                             state == states[static_cast<std::size_t>(last) + 1];
        EXPECT_TRUE(exact || oneMore) << "killed after reported change " << last;
    }
}

}  // namespace
}  // namespace vexto
