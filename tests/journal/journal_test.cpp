// The journal on disk: what recovery gives back from whole, cut and damaged journals, the
// base file, the lock and setting a journal aside.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "files/session_file.h"
#include "journal/crc32.h"
#include "journal_entry.h"
#include "journal/journal_codec.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "model/change_log.h"
#include "support/fakes.h"
#include "support/random_changes.h"

namespace vexto {
namespace {

// A session recorded with the journal on, keeping the state after every frame written.
struct JournalledRun {
    test::TempDir dir{test::TempDir::Memory};
    std::mt19937 rng;
    Session s;
    FieldInput pane;
    test::RandomPrompter prompter{rng};
    test::RecordingObserver observer;
    test::ManualTime time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    std::unique_ptr<Journal> journal;
    std::unique_ptr<test::FrameStates> frames;
    std::vector<std::string> states;  // after the start and after each frame
    std::int64_t lastChangeTime = 0;

    explicit JournalledRun(unsigned seed) : rng(seed) {
        std::string why;
        journal = Journal::create(dir.path("dados"), why);
        EXPECT_TRUE(journal) << why;
        frames = std::make_unique<test::FrameStates>(s, journal.get());
        log.journal = frames.get();
    }
    void start() { announceNewSession(s, ports, false); }
    void run(int operations) {
        for (int i = 0; i < operations; ++i) {
            time.t += rng() % 7;
            const std::size_t before = frames->frames();
            test::randomOperation(s, pane, ports, rng, true);
            if (frames->frames() != before) lastChangeTime = time.t;
        }
        states = frames->states();
    }
};

std::string recovered(const std::string& path, RecoveryReport& report, bool& ok) {
    Session s;
    std::string why;
    ok = recoverJournal(path, s, report, why);
    return ok ? test::journalledState(s) : why;
}

std::string recoveredFrom(std::string_view bytes, RecoveryReport& report, bool& ok) {
    Session s;
    std::string why;
    ok = recoverJournalBytes("diário", bytes, s, report, why);
    return ok ? test::journalledState(s) : why;
}

TEST(Journal, FramesCarryACrc32cWhateverThePathThatComputesIt) {
    EXPECT_EQ(crc32c("123456789"), 0xE3069283u);
    EXPECT_EQ(crc32cPortable(0, "123456789", 9), 0xE3069283u);
    std::mt19937 rng(4);
    std::string bytes(300, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
        const std::uint32_t whole = crc32c(std::string_view(bytes).substr(0, n));
        EXPECT_EQ(whole, crc32cPortable(0, bytes.data(), n));
        EXPECT_EQ(whole, crc32c(crc32c(0, bytes.data(), n / 3), bytes.data() + n / 3, n - n / 3)) << "continued";
    }
}

TEST(Journal, RecoveryGivesBackTheSessionAfterItsLastChange) {
    JournalledRun run(7);
    run.start();
    run.run(300);
    ASSERT_GT(run.states.size(), 100u);
    RecoveryReport report;
    Session back;
    std::string why;
    ASSERT_TRUE(recoverJournal(run.journal->path(), back, report, why)) << why;
    EXPECT_TRUE(test::journalledState(back) == run.states.back());
    EXPECT_TRUE(back.modified) << "a recovered session has not been saved";
    EXPECT_FALSE(report.damaged);
    EXPECT_TRUE(report.fromImage);
    EXPECT_EQ(report.changes + 1, run.states.size());
    EXPECT_EQ(report.events, run.s.events.size());
    EXPECT_EQ(report.lastChangeTime, run.lastChangeTime);
}

TEST(Journal, EveryPrefixGivesTheWholeChangesBeforeTheCut) {
    JournalledRun run(11);
    run.start();
    run.run(40);
    const std::string bytes = test::readFile(run.journal->path());
    std::size_t startEnd = 0;
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        RecoveryReport report;
        bool ok = false;
        const std::string got = recoveredFrom(std::string_view(bytes).substr(0, n), report, ok);
        if (!ok) {
            // Without the start there is nothing to recover (a new game has no base file).
            ASSERT_EQ(startEnd, 0u) << "a journal with its start recovers, cut at " << n;
            continue;
        }
        if (startEnd == 0) startEnd = n;
        ASSERT_LT(report.changes, run.states.size());
        ASSERT_TRUE(got == run.states[report.changes]) << "cut at " << n;
    }
    EXPECT_GT(startEnd, 0u);
}

TEST(Journal, ByteFlipsNeverCrashAndKeepTheChangesBeforeTheDamage) {
    JournalledRun run(5);
    run.start();
    run.run(40);
    const std::string bytes = test::readFile(run.journal->path());
    std::mt19937 rng(99);
    for (int i = 0; i < 2000; ++i) {
        std::string b = bytes;
        const std::size_t at = rng() % b.size();
        b[at] = static_cast<char>(b[at] ^ (1 + rng() % 255));
        RecoveryReport report;
        bool ok = false;
        const std::string got = recoveredFrom(b, report, ok);
        if (!ok) continue;  // the start itself was hit
        ASSERT_LT(report.changes, run.states.size());
        EXPECT_TRUE(got == run.states[report.changes]) << "flip at " << at;
        if (report.damaged) {
            EXPECT_GT(report.lostChanges, 0u);
        }
    }
}

// A journal that starts from a session file, on ports with its own prompter and clock.
struct FromFile {
    test::TempDir data{test::TempDir::Memory};
    test::ScriptedPrompter prompter;
    SessionObserver observer;
    test::ManualTime time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    std::unique_ptr<Journal> journal;
    Session s;
    std::string base;
    std::string expected;  // the state after one deletion

    // The base goes into `baseFolder`, or beside the journal when it is empty. With
    // `noCopy`, no copy of it can be made beside the journal (a folder stands in its way).
    explicit FromFile(const std::string& baseFolder, bool noCopy = false) {
        std::string why;
        journal = Journal::create(data.path("dados"), why);
        EXPECT_TRUE(journal) << why;
        if (noCopy) {
            EXPECT_EQ(mkdir((baseCopyPath(journal->path()) + ".tmp").c_str(), 0700), 0);
        }
        log.journal = journal.get();
        for (std::uint32_t i = 0; i < 5; ++i) s.events.append({i, 1, 0, 0, 7000, 3, i, i});
        base = (baseFolder.empty() ? data.dir() : baseFolder) + "/jogo.vxs";
        s.sessionFileName = base;
        EXPECT_TRUE(writeSessionFile(s, base, why)) << why;
        announceNewSession(s, ports, true);
        deleteEventAt(s, ports, 3);
        expected = test::journalledState(s);
    }
    void replaceBase() {
        Session other;
        other.events.append({});
        std::string why;
        EXPECT_TRUE(writeSessionFile(other, base, why)) << why;
    }
    // Another program writes over the file's own bytes, keeping its inode.
    void rewriteBaseInPlace() {
        Session other;
        other.events.append({});
        const std::string bytes = serializeSession(other);
        int fd = open(base.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(fd);
    }
};

TEST(Journal, AStartFromAFileKeepsACopyOfItsBytesThatOutlivesTheFile) {
    FromFile f("");
    const std::string link = baseCopyPath(f.journal->path());
    ASSERT_EQ(access(link.c_str(), F_OK), 0) << "a copy beside the journal, not an image in it";
    struct stat copy {}, file {};
    ASSERT_EQ(stat(link.c_str(), &copy), 0);
    ASSERT_EQ(stat(f.base.c_str(), &file), 0);
    EXPECT_NE(copy.st_ino, file.st_ino) << "its own bytes, not a second name for the file";
    RecoveryReport report;
    bool ok = false;
    EXPECT_TRUE(recovered(f.journal->path(), report, ok) == f.expected);
    EXPECT_TRUE(report.fromCopy);
    EXPECT_EQ(report.baseState, BaseState::Unchanged);

    // The file is rewritten in place by another program: the copy keeps what it held.
    f.rewriteBaseInPlace();
    EXPECT_TRUE(recovered(f.journal->path(), report, ok) == f.expected);
    EXPECT_EQ(report.baseState, BaseState::Changed);
    // Replaced by a save elsewhere: the same.
    f.replaceBase();
    EXPECT_TRUE(recovered(f.journal->path(), report, ok) == f.expected);
    EXPECT_EQ(report.baseState, BaseState::Changed);
    EXPECT_NE(recoverySummary(report).find("mudou desde então; a cópia guardada no diário foi usada"),
              std::string::npos);
    unlink(f.base.c_str());
    EXPECT_TRUE(recovered(f.journal->path(), report, ok) == f.expected);
    EXPECT_EQ(report.baseState, BaseState::Missing);
    // Neither the link nor the file as it was: nothing to start from, said so.
    unlink(link.c_str());
    recovered(f.journal->path(), report, ok);
    EXPECT_FALSE(ok);
    // Setting the journal aside, and removing it, take the link along.
    f.journal->remove();
    EXPECT_NE(access(link.c_str(), F_OK), 0);
}

TEST(Journal, WhereNoCopyCanBeMadeTheJournalHoldsTheImageAndADamagedOneFallsBackToTheFile) {
    FromFile f("", true);
    ASSERT_NE(access(baseCopyPath(f.journal->path()).c_str(), F_OK), 0);
    const std::string bytes = test::readFile(f.journal->path());
    const std::string copy = f.data.path("copia.vxj");
    // The image frame follows the magic and the base frame; spoil one of its bytes.
    const std::size_t baseFrame = kFrameHeaderSize + loadU32(reinterpret_cast<const unsigned char*>(bytes.data() + 8));
    ASSERT_EQ(bytes[8 + baseFrame + kFrameHeaderSize], static_cast<char>(FrameKind::Image));
    std::string spoiled = bytes;
    spoiled[8 + baseFrame + kFrameHeaderSize + 40] ^= 0x55;
    test::writeFile(copy, spoiled);
    RecoveryReport report;
    bool ok = false;
    EXPECT_TRUE(recovered(copy, report, ok) == f.expected);
    EXPECT_FALSE(report.fromImage);
    EXPECT_EQ(report.baseState, BaseState::Unchanged);

    // The file changes: the journal's image is used, and the change is reported.
    test::writeFile(copy, bytes);
    f.replaceBase();
    EXPECT_TRUE(recovered(copy, report, ok) == f.expected);
    EXPECT_TRUE(report.fromImage);
    EXPECT_EQ(report.baseState, BaseState::Changed);
    // Neither the image nor the file as it was: nothing to start from.
    test::writeFile(copy, spoiled);
    recovered(copy, report, ok);
    EXPECT_FALSE(ok);
}

TEST(Journal, ALiveJournalIsNoOrphanAndASetAsideOneIsKeptUnderItsDate) {
    test::TempDir dir(test::TempDir::Memory);
    std::string why;
    const std::string folder = dir.path("dados");
    auto live = Journal::create(folder, why);
    ASSERT_TRUE(live);
    EXPECT_TRUE(findOrphanJournals(folder).empty()) << "its lock is held";
    const std::string path = live->path();
    live.reset();  // the program died without removing it
    auto orphans = findOrphanJournals(folder);
    ASSERT_EQ(orphans, std::vector<std::string>{path});
    const std::string aside = setJournalAside(path, 1'700'000'000, why);
    ASSERT_FALSE(aside.empty()) << why;
    EXPECT_EQ(aside.rfind(path + ".", 0), 0u);
    EXPECT_EQ(access(aside.c_str(), F_OK), 0);
    EXPECT_TRUE(findOrphanJournals(folder).empty());
    // A journal ended with nothing unsaved leaves nothing behind.
    auto ended = Journal::create(folder, why);
    ASSERT_TRUE(ended);
    const std::string endedPath = ended->path();
    ended->remove();
    EXPECT_NE(access(endedPath.c_str(), F_OK), 0);
}

TEST(Journal, ASaveEmptiesTheJournalDownToItsNewStart) {
    JournalledRun run(3);
    run.start();
    run.run(60);
    const auto grown = test::readFile(run.journal->path()).size();
    const std::string file = run.dir.path("salvo.vxs");
    run.s.sessionFileName = file;
    std::string why;
    ASSERT_TRUE(writeSessionFile(run.s, file, why));
    announceSaved(run.s, run.ports);
    const std::string after = test::readFile(run.journal->path());
    EXPECT_LT(after.size(), grown);
    RecoveryReport report;
    bool ok = false;
    EXPECT_TRUE(recovered(run.journal->path(), report, ok) == test::journalledState(run.s));
    EXPECT_EQ(report.changes, 0u);
    EXPECT_EQ(report.baseState, BaseState::Unchanged);
    EXPECT_EQ(report.base.path, file);
}

}  // namespace
}  // namespace vexto

namespace vexto {
namespace {

// The fuzz corpus of journals: whole and torn ones recover, the others are refused.
TEST(Journal, CorpusEntriesRecoverOrAreRefusedAsNamed) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VEXTO_FUZZ_CORPUS) + "/journal")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = test::readFile(entry.path().string());
        const bool expectOk = name.rfind("ok-", 0) == 0;
        EXPECT_EQ(fuzzJournal(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), expectOk ? 1 : 0);
        ++seen;
    }
    EXPECT_GE(seen, 5);
}

}  // namespace
}  // namespace vexto
