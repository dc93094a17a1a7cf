// One program per session file, and no save over what another program wrote meanwhile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "file_fixtures.h"
#include "files/session_file.h"
#include "support/fakes.h"

namespace vexto {
namespace {

using test::exampleSession;
using test::exampleSessionBytes;

// Lock file content: the host name and the process id, each ending in a newline.
std::string holderFile(const std::string& host, long long pid) { return host + "\n" + std::to_string(pid) + "\n"; }
// The lock this test process itself writes.
std::string ourLock() { return holderFile(thisHostName(), getpid()); }

// Process 1 is alive wherever the test runs: another Vexto on this computer.
const LockHolder kOther{thisHostName(), 1};

// Members are built in declaration order, so dir exists before path is taken from it.
struct Opened {
    test::TempDir dir;
    std::string path = dir.path("jogo.vxs");
    test::FakePorts fp;
    Session s;
    SessionFileGuard guard;
};

TEST(SessionGuard, OpeningTakesTheLockAndAnotherOpenOrNewGameLetsItGo) {
    Opened o;
    test::writeFile(o.path, exampleSessionBytes());
    ASSERT_TRUE(loadGuardedSessionFile(o.s, o.fp.ports, o.path, o.guard));
    EXPECT_TRUE(o.fp.prompter.asked.empty());
    // Loading through the guard writes this process's lock next to the session file.
    EXPECT_EQ(test::readFile(sessionLockPath(o.path)), ourLock());

    const std::string other = o.dir.path("outro.vxs");
    test::writeFile(other, exampleSessionBytes());
    ASSERT_TRUE(loadGuardedSessionFile(o.s, o.fp.ports, other, o.guard));
    // Opening another session deletes the first lock and takes the new one.
    EXPECT_FALSE(std::filesystem::exists(sessionLockPath(o.path)));
    EXPECT_EQ(test::readFile(sessionLockPath(other)), ourLock());

    // A file that cannot be opened keeps the lock of the session that stays.
    test::writeFile(o.path, "ruim");
    EXPECT_FALSE(loadGuardedSessionFile(o.s, o.fp.ports, o.path, o.guard));
    // The rejected file gets no lock, and the current session keeps its own.
    EXPECT_FALSE(std::filesystem::exists(sessionLockPath(o.path)));
    EXPECT_EQ(test::readFile(sessionLockPath(other)), ourLock());

    // forget lets the current lock go, deleting its file.
    o.guard.forget();
    EXPECT_FALSE(std::filesystem::exists(sessionLockPath(other)));
}

TEST(SessionGuard, ASessionOpenElsewhereOpensReadOnlyOnlyWhenAskedTo) {
    Opened o;
    test::writeFile(o.path, exampleSessionBytes());
    test::writeFile(sessionLockPath(o.path), holderFile(kOther.host, kOther.pid));
    const std::string question = "A sessão \"jogo.vxs\" está aberta em outro Vexto (computador " + kOther.host +
                                 ", processo 1).\nAbrir somente para leitura ?";
    EXPECT_EQ(sessionInUseQuestion(o.path, kOther), question);
    // For a holder on another computer, the question also names the lock file to delete if that
    // program has closed. For kOther, on this computer, it does not.
    EXPECT_EQ(sessionInUseQuestion(o.path, {"outro-pc", 77}),
              "A sessão \"jogo.vxs\" está aberta em outro Vexto (computador outro-pc, processo 77).\n"
              "Se aquele Vexto já foi fechado, apague o arquivo \".jogo.vxs.lock\" da mesma pasta.\n"
              "Abrir somente para leitura ?");

    // No (and Enter) cancels: nothing is read.
    o.s = test::busySession();
    const std::string before = test::snapshot(o.s);
    o.fp.prompter.answers = {Answer::No};
    EXPECT_FALSE(loadGuardedSessionFile(o.s, o.fp.ports, o.path, o.guard));
    EXPECT_EQ(test::snapshot(o.s), before);
    ASSERT_EQ(o.fp.prompter.asked.size(), 1u);
    EXPECT_EQ(o.fp.prompter.last().title, "Sessão em Uso");
    EXPECT_EQ(o.fp.prompter.last().text, question);
    // Enter gives No, so the default choice never opens the file.
    EXPECT_EQ(o.fp.prompter.last().enterGives, Answer::No);

    // Yes: the session opens; Salvar onto that file is refused, the other program's lock stays.
    o.fp.prompter.answers = {Answer::Yes};
    // Yes opens the session without taking the lock, and the other program's lock stays.
    ASSERT_TRUE(loadGuardedSessionFile(o.s, o.fp.ports, o.path, o.guard));
    EXPECT_EQ(o.s.events.size(), 2u);
    o.s.events.append({9, 2, 40, 0, 7000, 3, 1, 1});
    o.s.modified = true;
    // A plain save onto a file locked by another program is refused, and nothing is written.
    EXPECT_FALSE(saveSession(o.s, o.fp.ports, false, o.guard));
    EXPECT_EQ(o.fp.prompter.last().title, "Sessão em Uso");
    EXPECT_EQ(o.fp.prompter.last().icon, MessageIcon::Error);
    EXPECT_EQ(o.fp.prompter.last().text,
              "O arquivo \"jogo.vxs\" está aberto em outro Vexto (computador " + kOther.host +
                  ", processo 1).\nSalvar nele apagaria o que aquele Vexto salvar. Nada foi salvo.\n"
                  "Use \"Salvar Sessão Como...\" para salvar com outro nome.");
    EXPECT_EQ(test::readFile(o.path), exampleSessionBytes());
    EXPECT_TRUE(o.s.modified);

    // The autosave leaves it alone too, and says so once.
    AutosaveState ticks{kAutosaveTicks - 1, false, &o.guard};
    const std::size_t asked = o.fp.prompter.asked.size();
    EXPECT_FALSE(autosaveTick(o.s, o.fp.ports, true, ticks));
    // Making the tick due again checks that a second refusal adds no new question.
    ticks.ticks = kAutosaveTicks - 1;
    EXPECT_FALSE(autosaveTick(o.s, o.fp.ports, true, ticks));
    ASSERT_EQ(o.fp.prompter.asked.size(), asked + 1);
    EXPECT_EQ(o.fp.prompter.last().text, "O salvamento automático em \"" + o.path + "\" falhou: " +
                                             reasonSessionInUse(kOther) + ".\nOs dados continuam não salvos.");
    EXPECT_EQ(test::readFile(o.path), exampleSessionBytes());

    // Save As to another name works and takes that name's lock.
    const std::string copy = o.dir.path("copia.vxs");
    o.fp.prompter.files.push_back(copy);
    // Save As to a free name is allowed, and it takes that name's lock.
    ASSERT_TRUE(saveSession(o.s, o.fp.ports, true, o.guard));
    EXPECT_EQ(o.s.sessionFileName, copy);
    EXPECT_EQ(test::readFile(sessionLockPath(copy)), ourLock());
    // The other program's lock on the original file is left untouched.
    EXPECT_EQ(test::readFile(sessionLockPath(o.path)), holderFile(kOther.host, kOther.pid));
    EXPECT_EQ(test::readFile(copy), serializeSession(o.s));
}

// Another program wrote the file after it was opened here.
enum class Meddling { OtherBytesSameSize, OtherSize, SameBytesAgain };

// Rewrites the file as another program would: one bit flipped at byte 2100, a 100-byte truncation,
// or the same bytes again.
void meddle(const std::string& path, Meddling how) {
    std::string bytes = test::readFile(path);
    if (how == Meddling::OtherBytesSameSize) bytes[2100] ^= 1;  // a letter of an action name
    if (how == Meddling::OtherSize) bytes = exampleSessionBytes().substr(0, 100);
    // Written in place, as a program without safe saves does: same file, new time.
    test::writeFile(path, bytes);
    // Moving the time 2 seconds ahead makes the rewrite visible even where file times are coarse.
    const auto later = std::filesystem::last_write_time(path) + std::chrono::seconds(2);
    std::filesystem::last_write_time(path, later);
}

TEST(SessionGuard, AFileChangedOnDiskIsReplacedOnlyWhenTheScoutSaysSo) {
    const std::string question =
        "O arquivo \"jogo.vxs\" foi alterado no disco depois que este Vexto o abriu ou salvou.\n"
        "Substituí-lo pela sessão desta tela ?\n\n"
        "Sim: substituir o arquivo.\nNão: salvar com outro nome.\nCancelar: não salvar agora.";
    struct Case {
        const char* name;
        Meddling how;
        // When answer is empty, no question may be asked at all.
        std::optional<Answer> answer;  // none: nothing is asked
        bool ownFileWritten;
        bool copyWritten;
    };
    const Case cases[] = {
        {"yes replaces it", Meddling::OtherBytesSameSize, Answer::Yes, true, false},
        {"no saves under another name", Meddling::OtherSize, Answer::No, false, true},
        {"cancel saves nothing", Meddling::OtherBytesSameSize, Answer::Cancel, false, false},
        {"the same bytes written again are no change", Meddling::SameBytesAgain, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Opened o;
        const std::string copy = o.dir.path("copia.vxs");
        test::writeFile(o.path, exampleSessionBytes());
        ASSERT_TRUE(loadGuardedSessionFile(o.s, o.fp.ports, o.path, o.guard));
        meddle(o.path, c.how);
        const std::string theirs = test::readFile(o.path);
        o.s.events.append({9, 2, 40, 0, 7000, 3, 1, 1});
        o.s.modified = true;
        if (c.answer) o.fp.prompter.answers.push_back(*c.answer);
        // No leads to the Save As dialog, which takes the copy's path.
        if (c.answer == Answer::No) o.fp.prompter.files.push_back(copy);

        // saveSession succeeds when either file was written, and it returns false on Cancel.
        EXPECT_EQ(saveSession(o.s, o.fp.ports, false, o.guard), c.ownFileWritten || c.copyWritten);
        if (c.answer) {
            const test::Asked& q = o.fp.prompter.asked.at(0);
            EXPECT_EQ(q.title, "Arquivo Alterado");
            EXPECT_EQ(q.text, question);
            EXPECT_EQ(q.enterGives, Answer::Cancel);
        } else {
            EXPECT_TRUE(o.fp.prompter.asked.empty());
        }
        EXPECT_EQ(test::readFile(o.path), c.ownFileWritten ? serializeSession(o.s) : theirs);
        EXPECT_EQ(std::filesystem::exists(copy), c.copyWritten);
        EXPECT_EQ(o.s.modified, !(c.ownFileWritten || c.copyWritten));
        // Saving under another name moves both the session name and the lock to the copy.
        EXPECT_EQ(o.s.sessionFileName, c.copyWritten ? copy : o.path);
        if (c.copyWritten) {
            EXPECT_EQ(test::readFile(sessionLockPath(copy)), ourLock());
            EXPECT_FALSE(std::filesystem::exists(sessionLockPath(o.path)));
        }

        // What was just written is what the next save expects: no question then.
        const std::size_t asked = o.fp.prompter.asked.size();
        if (c.ownFileWritten || c.copyWritten) {
            // A second save right after asks nothing, because the guard now expects what was just
            // written.
            EXPECT_TRUE(saveSession(o.s, o.fp.ports, false, o.guard));
            EXPECT_EQ(o.fp.prompter.asked.size(), asked);
        }
    }
}

TEST(SessionGuard, AutosaveDoesNotReplaceAChangedFileAndSaysSoOnce) {
    Opened o;
    test::writeFile(o.path, exampleSessionBytes());
    ASSERT_TRUE(loadGuardedSessionFile(o.s, o.fp.ports, o.path, o.guard));
    // Ticks start at 0 and the guard is attached, so each round ends in one due autosave.
    AutosaveState ticks{0, false, &o.guard};
    auto round = [&] {
        bool wrote = false;
        for (std::uint32_t i = 0; i < kAutosaveTicks; ++i) wrote |= autosaveTick(o.s, o.fp.ports, true, ticks);
        return wrote;
    };
    o.s.modified = true;
    EXPECT_TRUE(round()) << "unchanged on disk: saved";

    meddle(o.path, Meddling::OtherSize);
    const std::string theirs = test::readFile(o.path);
    o.s.modified = true;
    // Two rounds against the changed file write nothing and warn only once.
    EXPECT_FALSE(round());
    EXPECT_FALSE(round());
    EXPECT_EQ(test::readFile(o.path), theirs);
    EXPECT_TRUE(o.s.modified);
    ASSERT_EQ(o.fp.prompter.asked.size(), 1u);
    EXPECT_EQ(o.fp.prompter.last().icon, MessageIcon::Warning);
    EXPECT_EQ(o.fp.prompter.last().text,
              "O salvamento automático em \"" + o.path +
                  "\" falhou: o arquivo foi alterado no disco depois que este Vexto o abriu ou salvou.\n"
                  "Os dados continuam não salvos.");

    // Once the scout has chosen to replace it, the autosave goes on.
    o.fp.prompter.answers = {Answer::Yes};
    // Once the scout answers Yes and replaces the file, the guard expects the new bytes, so the
    // autosave writes again.
    ASSERT_TRUE(saveSession(o.s, o.fp.ports, false, o.guard));
    o.s.modified = true;
    EXPECT_TRUE(round());
    EXPECT_FALSE(o.s.modified);
}

}  // namespace
}  // namespace vexto
