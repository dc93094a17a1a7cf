// A program killed at an arbitrary moment while it records: the journal gives back the
// session after the last change it reported, or after one more.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

// One program's life: its ports, its change log and the random operations it makes.
struct Life {
    std::mt19937 rng;
    Session s;
    FieldInput pane;
    test::RandomPrompter prompter{rng};
    SessionObserver observer;
    test::ManualTime time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};

    explicit Life(unsigned seed) : rng(seed) {}
    void operate() {
        time.t += rng() % 7;
        test::randomOperation(s, pane, ports, rng, true);
    }
};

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
        // A new start: the changes counted from here are those after it.
        count_ = 0;
        report(0);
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

// The recovered session put on a program's desk as the desktop does: the journal goes on
// when it is whole, otherwise the program's own journal starts from the recovered session.
// `journal` is the program's (null in the parent's model run).
void adopt(Life& life, const std::string& orphan, std::unique_ptr<Journal>* journal, JournalSink* sink) {
    Session recovered;
    EditHistory history;
    RecoveryReport report;
    std::string why;
    if (!recoverJournal(orphan, recovered, report, why, &history)) _exit(5);
    bool resumed = false;
    if (journal) {
        if (!report.damaged) {
            auto going = Journal::resume(orphan, report.goodSize, why);
            if (going) {
                *journal = std::move(going);
                resumed = true;
            }
        }
        if (!resumed && !*journal) {
            *journal = Journal::create(orphan.substr(0, orphan.find_last_of('/')), why);
            if (!*journal) _exit(3);
        }
    } else {
        resumed = !report.damaged;
    }
    life.log.journal = sink;
    adoptRecoveredSession(life.s, life.ports, std::move(recovered), std::move(history), resumed);
}

// The same operations as the child makes, in this process and without a journal: the state
// after each change it writes, from its start (or from the recovered session it adopted).
std::vector<std::string> expectedStates(unsigned seed, const std::string& adopted) {
    Life life(seed);
    test::FrameStates frames(life.s);
    if (adopted.empty()) {
        life.log.journal = &frames;
        announceNewSession(life.s, life.ports, false);
    } else {
        adopt(life, adopted, nullptr, &frames);
    }
    for (int i = 0; i < kOperations; ++i) life.operate();
    return frames.states();
}

[[noreturn]] void childRecords(unsigned seed, const std::string& folder, const std::string& adopted, int reportFd) {
    Life life(seed);
    std::string why;
    std::unique_ptr<Journal> journal;
    std::unique_ptr<ReportingSink> reporting;
    if (adopted.empty()) {
        journal = Journal::create(folder, why);
        if (!journal) _exit(3);
        reporting = std::make_unique<ReportingSink>(*journal, reportFd);
        life.log.journal = reporting.get();
        announceNewSession(life.s, life.ports, false);
    } else {
        // The sink must exist before the journal it fronts is chosen; it forwards to
        // whichever journal the adoption leaves.
        struct Forward : JournalSink {
            std::unique_ptr<Journal>* j;
            bool append(const Change& c, std::string& e) override { return (*j)->append(c, e); }
            bool checkpoint(const Session& s, bool f, std::string& e) override { return (*j)->checkpoint(s, f, e); }
        };
        static Forward forward;
        forward.j = &journal;
        reporting = std::make_unique<ReportingSink>(forward, reportFd);
        adopt(life, adopted, &journal, reporting.get());
    }
    for (int i = 1; i <= kOperations; ++i) {
        life.operate();
        // Reported only once the call has returned: the change is on disk by then.
        reporting->report(reporting->count());
    }
    pause();
    _exit(0);
}

int killsToRun() {
    const char* soak = std::getenv("VEXTO_SOAK_KILLS");
    return soak ? std::atoi(soak) : 30;
}

// Starts a recording child, lets it report up to `target` changes and kills it; gives the
// last change it reported as done.
int recordAndKill(unsigned seed, const std::string& folder, const std::string& adopted, int target) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(fds[0]);
        childRecords(seed, folder, adopted, fds[1]);
    }
    close(fds[1]);
    int last = 0, got = 0, seen = 0;
    while (seen < target && read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) {
        last = got;
        ++seen;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) last = got;
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
    return last;
}

// What the folder's journals give back is the state after the last reported change, or
// after one more. Killed before its journal took its first start, a child leaves no journal
// or one that holds nothing; then it had reported nothing either.
void expectRecovered(const std::string& folder, const std::vector<std::string>& states, int last,
                     std::string* orphanOut) {
    const auto orphans = findOrphanJournals(folder);
    bool matched = false;
    std::string why;
    for (const std::string& orphan : orphans) {
        Session back;
        RecoveryReport report;
        if (!recoverJournal(orphan, back, report, why)) continue;
        const std::string state = test::journalledState(back);
        const auto k = static_cast<std::size_t>(last);
        if (state == states[k] || (k + 1 < states.size() && state == states[k + 1])) {
            matched = true;
            if (orphanOut) *orphanOut = orphan;
        }
    }
    if (orphans.empty() || !matched) {
        EXPECT_EQ(last, 0) << orphans.size() << " journals, none gives the state after reported change " << last
                           << ": " << why;
    }
}

TEST(JournalKill, RecoveryGivesTheSessionAfterTheLastReportedChangeOrOneMore) {
    const int kills = killsToRun();
    std::mt19937 pickRng(2024);
    int done = 0, afterRecovery = 0, beforeAnyChange = 0;
    long reported = 0;
    for (unsigned k = 0; done < kills; ++k) {
        const unsigned seed = 1000 + k;
        SCOPED_TRACE(seed);
        test::TempDir dir(test::TempDir::Memory);
        const std::string folder = dir.path("dados");
        // A random number of reported changes, from none (killed while it starts) on.
        const int target = static_cast<int>(pickRng() % (kOperations / 2));
        const int last = recordAndKill(seed, folder, "", target);
        ASSERT_GE(last, 0);
        reported += last;
        beforeAnyChange += last == 0;
        std::string orphan;
        expectRecovered(folder, expectedStates(seed, ""), last, &orphan);
        ++done;
        if (HasFailure()) return;
        // Every other time the session is recovered into a second program, which records
        // on and is killed too, now and then before its first change.
        if (orphan.empty() || k % 2 != 0 || done >= kills) continue;
        const std::string kept = dir.path("primeiro.vxj");
        {
            // The model run needs the first journal as the child found it.
            const std::string bytes = test::readFile(orphan);
            test::writeFile(kept, bytes);
            if (access(baseCopyPath(orphan).c_str(), F_OK) == 0)
                test::writeFile(baseCopyPath(kept), test::readFile(baseCopyPath(orphan)));
        }
        const unsigned seed2 = seed + 500000;
        const int target2 = pickRng() % 4 == 0 ? 0 : static_cast<int>(pickRng() % (kOperations / 2));
        const int last2 = recordAndKill(seed2, folder, orphan, target2);
        ASSERT_GE(last2, 0);
        ++afterRecovery;
        reported += last2;
        beforeAnyChange += last2 == 0;
        SCOPED_TRACE("after a recovery");
        const auto states2 = expectedStates(seed2, kept);
        unlink(kept.c_str());
        unlink(baseCopyPath(kept).c_str());
        expectRecovered(folder, states2, last2, nullptr);
        ++done;
        if (HasFailure()) return;
    }
    std::printf("%d kills, %d of them after a recovery, %d before any change; %ld changes reported\n", done,
                afterRecovery, beforeAnyChange, reported);
}

}  // namespace
}  // namespace vexto
