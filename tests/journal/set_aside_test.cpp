// Journals set aside: which are listed for a later recovery, and which the pruning deletes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "files/session_file.h"
#include "journal/journal_file.h"
#include "journal/set_aside.h"
#include "model/session.h"
#include "support/fakes.h"
#include "support/journal_files.h"

namespace vexto {
namespace {

// A fixed "now" passed to both setting aside and pruning, so every age below is an exact number of
// days whatever the real clock says.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 24 * 60 * 60;

// Sets both access and modification time to t seconds. With AT_SYMLINK_NOFOLLOW, a symbolic link
// would get its own times changed, not its target's.
void setModified(const std::string& path, std::int64_t t) {
    const timespec times[2] = {{static_cast<time_t>(t), 0}, {static_cast<time_t>(t), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Fails the test without stopping it when setJournalAside returns an empty path, showing its
// reason. The new path is returned so callers can check it.
std::string setAside(const std::string& journal, std::int64_t when) {
    std::string why;
    const std::string aside = setJournalAside(journal, when, why);
    EXPECT_FALSE(aside.empty()) << why;
    return aside;
}

TEST(SetAsideJournals, NamesOfSetAsideJournalsOnly) {
    const struct {
        const char* name;
        bool setAside;
    } cases[] = {
        {"vexto-12-20240101-101010.vxj.20240102-080000", true},
        {"vexto-12-20240101-101010.vxj.20240102-080000-3", true},
        {"vexto-12-20240101-101010.vxj", false},                   // live or orphan
        {"vexto-12-20240101-101010.vxj.base", false},              // a live journal's base copy
        {"vexto-12-20240101-101010.vxj.20240102-080000.base", false},
        {"vexto-12-20240101-101010.vxj.tmp", false},
        {"vexto-12-20240101-101010.vxj.2024010-080000", false},
        {"vexto-12-20240101-101010.vxj.20240102-080000-", false},
        {"jogo.vxs", false},
    };
    // Only a timestamp suffix, with an optional "-N" after it, marks a set-aside journal. A bare
    // journal, base copies, .tmp files, a short first digit group and a trailing dash do not.
    for (const auto& c : cases) EXPECT_EQ(isSetAsideJournalName(c.name), c.setAside) << c.name;
}

// A session file for journals to start from.
void writeOneEventSession(const std::string& path) {
    // The one event here adds to the events each journal started from this file records.
    Session file;
    file.events.append({5, 1, 0, 0, 7000, 3, 1, 1});
    std::string why;
    ASSERT_TRUE(writeSessionFile(file, path, why)) << why;
}

TEST(SetAsideJournals, ListNamesTheSessionItsEventsAndItsLastChangeNewestFirst) {
    test::TempDir dir(test::TempDir::Memory);
    const std::string folder = dir.path("diarios");
    writeOneEventSession(dir.path("jogo.vxs"));

    // From the expected list: the count passed gives the events recorded, and the time gives the
    // last change reported.
    setAside(test::diedWithJournal(folder, 2, "", 1'700'000'100), kNow);
    setAside(test::diedWithJournal(folder, 4, "/tmp/final.vxs", 1'700'000'300), kNow);
    // Two recorded events on top of the file's one, so the list reports 3.
    const std::string fromFile = setAside(test::diedWithJournal(folder, 2, dir.path("jogo.vxs"), 1'700'000'200), kNow);
    EXPECT_TRUE(exists(baseCopyPath(fromFile)));
    // Its time is the newest, yet it must not appear, because only set-aside names are listed.
    test::diedWithJournal(folder, 1, "", 1'700'000'400);             // not set aside: offered at start
    // A set-aside name whose bytes are no journal is left out, so five files give three entries.
    test::writeFile(folder + "/x.vxj.20240102-080000", "não é um diário");  // nothing to recover

    const std::vector<SetAsideJournal> list = listSetAsideJournals(folder);
    ASSERT_EQ(list.size(), 3u);
    const struct {
        std::string session;
        std::size_t events;
        std::int64_t lastChange;
    } expected[] = {{"final.vxs", 4, 1'700'000'300}, {"jogo.vxs", 3, 1'700'000'200}, {"sessão sem nome", 2, 1'700'000'100}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].session, expected[i].session);
        EXPECT_EQ(list[i].events, expected[i].events);
        EXPECT_EQ(list[i].lastChange, expected[i].lastChange);
        EXPECT_TRUE(isSetAsideJournalName(std::filesystem::path(list[i].path).filename().string())) << list[i].path;
    }
    EXPECT_EQ(list[1].path, fromFile);
    // A folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(listSetAsideJournals(dir.path("nenhuma")).empty());
}

TEST(SetAsideJournals, PruningDeletesThoseOlderThanThirtyDaysButKeepsTheTenNewest) {
    const struct {
        const char* name;
        std::vector<int> ages;  // days since each was last modified
        std::vector<int> kept;
    } cases[] = {
        // Past the ten newest, the young ones still stay.
        {"young", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 29, 31, 45}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 29}},
        // All old: the ten newest stay.
        {"old", {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 50, 60, 90}, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir(test::TempDir::Memory);
        const std::string folder = dir.path("diarios");
        writeOneEventSession(dir.path("jogo.vxs"));
        std::vector<std::pair<int, std::string>> journals;  // age, path
        for (std::size_t i = 0; i < c.ages.size(); ++i) {
            // Every other one started from a file and has a base copy.
            const std::string session = i % 2 ? dir.path("jogo.vxs") : "";
            // Every journal records the same last change 100 days back, so the differing outcomes
            // show that pruning goes by file modification time.
            const std::string aside = setAside(test::diedWithJournal(folder, 1, session, kNow - 100 * kDay), kNow);
            ASSERT_EQ(exists(baseCopyPath(aside)), i % 2 == 1);
            setModified(aside, kNow - c.ages[i] * kDay);
            journals.emplace_back(c.ages[i], aside);
        }
        // A live journal as old as the oldest, with its base copy: never the pruning's.
        const std::string live = test::diedWithJournal(folder, 1, dir.path("jogo.vxs"), kNow - 100 * kDay);
        // This journal is not set aside, so pruning must leave it and its base copy alone despite
        // its age.
        setModified(live, kNow - 100 * kDay);

        // The return value counts deletions: 2 for "young" and 4 for "old".
        EXPECT_EQ(pruneSetAsideJournals(folder, kNow), c.ages.size() - c.kept.size());
        for (const auto& [age, path] : journals) {
            SCOPED_TRACE(age);
            const bool kept = std::find(c.kept.begin(), c.kept.end(), age) != c.kept.end();
            EXPECT_EQ(exists(path), kept);
            if (!kept) {
                // Deleting a set-aside journal takes its base copy along.
                EXPECT_FALSE(exists(baseCopyPath(path)));
            }
        }
        EXPECT_TRUE(exists(live));
        EXPECT_TRUE(exists(baseCopyPath(live)));
        // The listing after pruning holds exactly the kept journals. The live one is never listed.
        EXPECT_EQ(listSetAsideJournals(folder).size(), c.kept.size());
    }
}

}  // namespace
}  // namespace vexto
