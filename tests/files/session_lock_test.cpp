/*
 * Exercises the per-file session lock: where its path lies, what a taken lock holds, when it is
 * removed, and how take chooses between taking over and reporting a holder. Each test works in its
 * own TempDir, and expected lock content is built with holderFile so it matches what take writes
 * for this host and process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "files/session_lock.h"
#include "support/fakes.h"

namespace vexto {
namespace {

// Lock content as the tests expect it: the host name, then the process id, each on its own line;
// for host "pc" and pid 42 that is "pc\n42\n".
std::string holderFile(const std::string& host, long long pid) { return host + "\n" + std::to_string(pid) + "\n"; }

// A process id that was alive a moment ago and is gone now.
pid_t deadPid() {
    // The child exits at once and waitpid reaps it, so the returned id belongs to no live process.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(SessionLock, LivesBesideTheFileUnderEveryNameOfIt) {
    test::TempDir dir;
    test::writeFile(dir.path("jogo.vxs"), "x");
    std::filesystem::create_directory(dir.path("atalhos"));
    std::filesystem::create_symlink(dir.path("jogo.vxs"), dir.path("atalhos/outro.vxs"));
    const std::string lock = sessionLockPath(dir.path("jogo.vxs"));
    EXPECT_EQ(std::filesystem::path(lock).filename(), ".jogo.vxs.lock");
    // The directory is compared in canonical form because the test expects the lock path to be
    // resolved, not built from the name as given.
    EXPECT_EQ(std::filesystem::path(lock).parent_path(), std::filesystem::canonical(dir.dir()));
    // A symlink in another folder and a path through .. both lead to the same lock beside the real
    // file.
    EXPECT_EQ(sessionLockPath(dir.path("atalhos/outro.vxs")), lock);
    EXPECT_EQ(sessionLockPath(dir.path("atalhos/../jogo.vxs")), lock);
    // A file still to be made: beside the name given.
    EXPECT_EQ(std::filesystem::path(sessionLockPath(dir.path("novo.vxs"))).filename(), ".novo.vxs.lock");
}

TEST(SessionLock, TakenNamesThisProgramAndGoesOnRelease) {
    test::TempDir dir;
    const std::string path = dir.path("jogo.vxs");
    const std::string lockFile = sessionLockPath(path);
    {
        SessionLock lock;
        ASSERT_EQ(lock.take(path), SessionLock::Result::Taken);
        EXPECT_TRUE(lock.holds(path));
        EXPECT_EQ(test::readFile(lockFile), holderFile(thisHostName(), getpid()));
        EXPECT_EQ(lock.take(path), SessionLock::Result::Taken) << "taking it again keeps it";

        // Another file: the first lock goes only once the second is taken.
        ASSERT_EQ(lock.take(dir.path("outro.vxs")), SessionLock::Result::Taken);
        EXPECT_FALSE(std::filesystem::exists(lockFile));
        EXPECT_TRUE(std::filesystem::exists(sessionLockPath(dir.path("outro.vxs"))));
    }
    EXPECT_FALSE(std::filesystem::exists(sessionLockPath(dir.path("outro.vxs")))) << "released when it ends";
    // The directory is empty because the session files themselves were never created and both lock
    // files are gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 0) << "nothing left behind";

    // A release never removes a lock that is not this program's any more.
    SessionLock lock;
    ASSERT_EQ(lock.take(path), SessionLock::Result::Taken);
    // Replacing the lock with one naming process 1 stands for another program holding it; the test
    // expects release to leave that file in place, so release goes by the holder written in the
    // file, not by the path alone.
    std::filesystem::remove(lockFile);
    test::writeFile(lockFile, holderFile(thisHostName(), 1));
    lock.release();
    EXPECT_EQ(test::readFile(lockFile), holderFile(thisHostName(), 1));
}

TEST(SessionLock, ALiveHolderKeepsItAndAGoneOneIsTakenOver) {
    const std::string here = thisHostName();
    const pid_t gone = deadPid();
    struct Case {
        const char* name;
        std::string content;
        SessionLock::Result result;
    };
    // Process 1 is alive wherever the test runs.
    const Case cases[] = {
        {"live process here", holderFile(here, 1), SessionLock::Result::Held},
        {"process here that is gone", holderFile(here, gone), SessionLock::Result::Taken},
        {"this process number, left by a program that died", holderFile(here, getpid()), SessionLock::Result::Taken},
        {"another computer, live or not", holderFile("outro-pc", gone), SessionLock::Result::Held},
        {"not a lock of ours", "lixo", SessionLock::Result::Taken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.path("jogo.vxs");
        // Seeds the lock before take runs; the session file itself is never created.
        test::writeFile(sessionLockPath(path), c.content);
        SessionLock lock;
        EXPECT_EQ(lock.take(path), c.result);
        if (c.result == SessionLock::Result::Held) {
            EXPECT_FALSE(lock.held());
            EXPECT_EQ(test::readFile(sessionLockPath(path)), c.content) << "the holder's lock stays";
            // holder() returns the host and pid read from the file, and they rebuild exactly the
            // seeded content.
            EXPECT_EQ(holderFile(lock.holder().host, lock.holder().pid), c.content);
        } else {
            EXPECT_EQ(test::readFile(sessionLockPath(path)), holderFile(here, getpid()));
        }
        // The only entry allowed is the lock file, whether it was kept or rewritten.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 1) << "no temporary is left";
    }
}

}  // namespace
}  // namespace vexto
