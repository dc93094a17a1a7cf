// The journal against a model: random operations of every kind, with saves, loads, new games,
// recoveries and failed writes among them. After every operation the whole journal replays
// to the live session, and every prefix of whole frames to the state after that many changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

#include "files/binary_io.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "journal/journal_codec.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "model/change_log.h"
#include "support/fakes.h"
#include "support/random_changes.h"

namespace vexto {
namespace {

// A journal whose writes fail now and then, as on a full disk, and that keeps the state
// before each frame it took: states()[j] is the state after j frames.
class FlakyJournal : public JournalSink {
public:
    FlakyJournal(const Session& s, std::mt19937& rng) : s_(s), rng_(rng) {}
    std::unique_ptr<Journal> journal;
    int failures = 0;
    // Called before a checkpoint replaces the journal, with the states of its frames.
    std::function<void(const std::vector<std::string>&)> beforeNewStart;

    bool append(const Change& c, std::string& error) override {
        std::string before = test::journalledState(s_);
        if (rng_() % 40 == 0) {
            ++failures;
            error = "Não há espaço disponível no dispositivo";
            return false;
        }
        if (!journal->append(c, error)) return false;
        before_.push_back(std::move(before));
        return true;
    }
    bool checkpoint(const Session& s, bool fromFile, std::string& error) override {
        if (beforeNewStart) beforeNewStart(before_);
        before_.clear();
        return journal->checkpoint(s, fromFile, error);
    }
    std::vector<std::string> states() const {
        auto v = before_;
        v.push_back(test::journalledState(s_));
        return v;
    }
    void forgetFrames() { before_.clear(); }

private:
    const Session& s_;
    std::mt19937& rng_;
    std::vector<std::string> before_;
};

// Answers file choosers with names in the test's folder.
class FilePrompter : public test::RandomPrompter {
public:
    FilePrompter(std::mt19937& rng, const test::TempDir& dir) : RandomPrompter(rng), rng_(rng), dir_(dir) {}
    std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override {
        return dir_.path("jogo" + std::to_string(rng_() % 3) + ".vxs");
    }

private:
    std::mt19937& rng_;
    const test::TempDir& dir_;
};

// Ends of the whole frames of a journal from its start on (the start is written whole, as
// one file that takes the journal's name).
std::vector<std::size_t> frameEnds(const std::string& bytes) {
    std::vector<std::size_t> ends;
    std::size_t pos = kJournalMagic.size();
    bool started = false;
    while (bytes.size() >= pos + kFrameHeaderSize) {
        const std::uint32_t n = loadU32(reinterpret_cast<const unsigned char*>(bytes.data() + pos));
        if (n == 0 || n > bytes.size() - pos - kFrameHeaderSize) break;
        started = started || bytes[pos + kFrameHeaderSize] == static_cast<char>(FrameKind::State);
        pos += kFrameHeaderSize + n;
        if (started) ends.push_back(pos);
    }
    return ends;
}

// Every prefix of whole frames that holds the start recovers to the state after the
// changes it holds.
void expectEveryPrefix(const std::string& path, const std::vector<std::string>& states, bool lastKnown) {
    const std::string bytes = test::readFile(path);
    for (std::size_t end : frameEnds(bytes)) {
        Session back;
        RecoveryReport report;
        std::string why;
        ASSERT_TRUE(recoverJournalBytes(path, std::string_view(bytes).substr(0, end), back, report, why)) << why;
        ASSERT_FALSE(report.damaged) << "a cut at a frame's end is no damage";
        if (!lastKnown && report.changes == states.size()) continue;  // its last state is not known yet
        ASSERT_LT(report.changes, states.size());
        ASSERT_TRUE(test::journalledState(back) == states[report.changes])
            << "prefix of " << report.changes << " changes, " << end << " bytes";
    }
}

struct ModelRun {
    test::TempDir dir{test::TempDir::Memory};
    std::mt19937 rng;
    Session s;
    FieldInput pane;
    FilePrompter prompter{rng, dir};
    SessionObserver observer;
    test::ManualTime time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    FlakyJournal flaky{s, rng};
    std::string folder = dir.path("diarios");
    int recoveries = 0, saves = 0, loads = 0;

    explicit ModelRun(unsigned seed) : rng(seed) {
        std::string why;
        flaky.journal = Journal::create(folder, why);
        EXPECT_TRUE(flaky.journal) << why;
        log.journal = &flaky;
        flaky.beforeNewStart = [this](const std::vector<std::string>& before) {
            expectEveryPrefix(flaky.journal->path(), before, false);
        };
        announceNewSession(s, ports, false);
    }

    // The program dies and a new one recovers its journal and goes on with it.
    void crashAndRecover() {
        const std::string path = flaky.journal->path();
        flaky.journal.reset();  // the lock goes with the program
        Session back;
        EditHistory history;
        RecoveryReport report;
        std::string why;
        ASSERT_TRUE(recoverJournal(path, back, report, why, &history)) << why;
        ASSERT_FALSE(report.damaged);
        flaky.journal = Journal::resume(path, report.goodSize, why);
        ASSERT_TRUE(flaky.journal) << why;
        log = ChangeLog{};
        log.journal = &flaky;
        s = Session{};
        adoptRecoveredSession(s, ports, std::move(back), std::move(history), true);
        ++recoveries;
    }

    void operate() {
        time.t += rng() % 7;
        switch (rng() % 40) {
        case 0: case 1:
            if (!s.events.empty() && saveSession(s, ports, rng() % 3 == 0)) ++saves;
            break;
        case 2:
            if (!s.sessionFileName.empty() && loadSessionFile(s, ports, s.sessionFileName)) ++loads;
            break;
        case 3:
            startNewGame(s, ports, rng() % 2 ? dir.path("novo.vxs") : std::string(), rng() % 2);
            break;
        case 4: {
            std::vector<Player> players(rng() % 4);
            for (std::size_t i = 0; i < players.size(); ++i)
                players[i] = {"Jogador " + std::to_string(i), static_cast<std::int32_t>(1 + i), {}};
            applyTeam(s, ports, std::move(players), {});
            break;
        }
        case 5:
            crashAndRecover();
            break;
        default:
            test::randomOperation(s, pane, ports, rng, true);
        }
    }

    void expectWholeJournalReplaysToTheLiveSession() {
        Session back;
        RecoveryReport report;
        std::string why;
        ASSERT_TRUE(recoverJournal(flaky.journal->path(), back, report, why)) << why;
        ASSERT_FALSE(report.damaged);
        // Byte for byte as a session file, and the journal's own state beside it.
        ASSERT_EQ(serializeSession(back), serializeSession(s));
        ASSERT_TRUE(test::journalledState(back) == test::journalledState(s));
    }
};

int seedsToRun() {
    const char* soak = std::getenv("VEXTO_SOAK_SEEDS");
    return soak ? std::atoi(soak) : 100;
}

TEST(JournalModel, RandomOperationsReplayToTheLiveSessionAndEveryPrefixToItsState) {
    int recoveries = 0, saves = 0, loads = 0, failures = 0;
    for (int seed = 1; seed <= seedsToRun(); ++seed) {
        SCOPED_TRACE(seed);
        ModelRun run(static_cast<unsigned>(seed));
        for (int i = 0; i < 150; ++i) {
            run.operate();
            run.expectWholeJournalReplaysToTheLiveSession();
            if (testing::Test::HasFatalFailure() || testing::Test::HasFailure()) return;
        }
        expectEveryPrefix(run.flaky.journal->path(), run.flaky.states(), true);
        recoveries += run.recoveries;
        saves += run.saves;
        loads += run.loads;
        failures += run.flaky.failures;
        if (testing::Test::HasFailure()) return;
    }
    // The mix really holds what it claims to.
    EXPECT_GT(recoveries, 0);
    EXPECT_GT(saves, 0);
    EXPECT_GT(loads, 0);
    EXPECT_GT(failures, 0);
}

// The newest row selected, undone (the selection would name no event), saved, five more
// recorded, and the program dies: all eight are back, and nothing is called damage.
TEST(JournalModel, UndoThenSaveThenRecordingLosesNothing) {
    ModelRun run(5);
    auto record = [&](std::uint32_t player) {
        EventRecord e;
        e.player = player;
        e.actionCode = 7000;
        e.outcome = kOutcomeCorrect;
        Change c;
        c.description = "inclusão do evento";
        c.steps.push_back(InsertEvents{static_cast<std::uint32_t>(run.s.events.size()), {e}});
        commitChange(run.s, run.ports, std::move(c));
    };
    for (std::uint32_t p = 1; p <= 3; ++p) record(p);
    selectEvent(run.s, run.ports, 2);
    ASSERT_TRUE(undo(run.s, run.ports));
    ASSERT_TRUE(saveSession(run.s, run.ports, true));
    for (std::uint32_t p = 4; p <= 8; ++p) record(p);
    const std::string path = run.flaky.journal->path();
    run.flaky.journal.reset();
    Session back;
    RecoveryReport report;
    std::string why;
    ASSERT_TRUE(recoverJournal(path, back, report, why)) << why;
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(back.events.size(), 7u);
    EXPECT_EQ(serializeSession(back), serializeSession(run.s));
}

// Undo and redo go on after a recovery with the changes the journal holds, named as before.
TEST(JournalModel, AfterARecoveryUndoAndRedoReachTheRecoveredChanges) {
    ModelRun run(77);
    for (int i = 0; i < 3; ++i) {
        EventRecord e;
        e.player = static_cast<std::uint32_t>(7 + i);
        e.actionCode = 7000;
        e.outcome = kOutcomeCorrect;
        Change c;
        c.description = "inclusão do evento " + std::to_string(i + 1);
        c.steps.push_back(InsertEvents{static_cast<std::uint32_t>(i), {e}});
        commitChange(run.s, run.ports, std::move(c));
    }
    selectEvent(run.s, run.ports, 2);
    ASSERT_TRUE(undo(run.s, run.ports));  // the selection now names no event
    const std::string undoBefore = undoText(run.log.history), redoBefore = redoText(run.log.history);
    run.crashAndRecover();
    EXPECT_EQ(undoText(run.log.history), undoBefore);
    EXPECT_EQ(redoText(run.log.history), redoBefore);
    EXPECT_EQ(redoBefore, "&Refazer inclusão do evento 3");
    EXPECT_EQ(run.s.sheet.selectedIndex, 1) << "kept within the events";
    ASSERT_TRUE(redo(run.s, run.ports));
    EXPECT_EQ(run.s.events.size(), 3u);
    ASSERT_TRUE(undo(run.s, run.ports));
    ASSERT_TRUE(undo(run.s, run.ports));
    EXPECT_EQ(run.s.events.size(), 1u);
    run.expectWholeJournalReplaysToTheLiveSession();
}

}  // namespace
}  // namespace vexto
