// The desktop's opens and saves keep one program per session file.
#include <unistd.h>

#include <filesystem>

#include "files/session_file.h"
#include "ui_fixture.h"

namespace vexto::test {
namespace {

// The test writes a session file and puts a lock beside it naming this host and a process other
// than this one.
TEST_F(UiFixture, ASessionOpenElsewhereOpensReadOnlyWithItsClockAndSalvarIsRefused) {
    TempDir dir;
    Session saved;
    saved.events.append({7, 1, 5, 0, 7000, 3, 10, 20});
    saved.events.append({9, 2, 37, 12, 7000, 4, 30, 40});
    const std::string path = dir.path("jogo.vxs");
    std::string why;
    ASSERT_TRUE(writeSessionFile(saved, path, why));
    // The lock file holds the host name and the process id, one per line.
    const std::string theirs = thisHostName() + "\n1\n";  // process 1 is alive: another Vexto
    writeFile(sessionLockPath(path), theirs);

    // Yes answers the Sessão em Uso question and opens the file anyway.
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(window.openSessionFile(QString::fromStdString(path)));
    EXPECT_EQ(prompter.last().title, "Sessão em Uso");
    // The clock is taken from the last event (period 2, 37:12). It opens stopped, with the clock
    // prompt armed.
    const GameClock& clock = desk.session().clock;
    EXPECT_EQ(clock.period, 2u);
    EXPECT_EQ(clock.minutes, 37u);
    EXPECT_EQ(clock.seconds, 12u);
    EXPECT_FALSE(clock.running);
    EXPECT_TRUE(desk.session().recording.clockPromptArmed);

    // Command 103 on this session only shows a message. The lock file is left byte for byte as the
    // other program wrote it.
    trigger(103);
    EXPECT_EQ(prompter.last().kind, "message");
    EXPECT_EQ(prompter.last().title, "Sessão em Uso");
    EXPECT_EQ(readFile(sessionLockPath(path)), theirs);

    // Another file opened from the command line is this program's.
    const std::string other = dir.path("outro.vxs");
    ASSERT_TRUE(writeSessionFile(saved, other, why));
    ASSERT_TRUE(window.openSessionFile(QString::fromStdString(other)));
    // A file with no foreign lock is locked by this program: this host and getpid(). The first
    // file's lock still names the other program.
    EXPECT_EQ(readFile(sessionLockPath(other)), thisHostName() + "\n" + std::to_string(getpid()) + "\n");
    EXPECT_EQ(readFile(sessionLockPath(path)), theirs);
}

}  // namespace
}  // namespace vexto::test
