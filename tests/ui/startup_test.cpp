// Start-up: the offer to recover a journal left by a program that died, and a session
// named on the command line.
#include <QDir>

#include <ctime>
#include <filesystem>

#include "app/startup.h"
#include "files/session_file.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "support/journal_files.h"
#include "model/change_log.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::UiFixture;

// A program that recorded `events` events with the journal in `folder`, then died.
void diedWhileRecording(const std::string& folder, int events, const std::string& fileName = {}) {
    test::diedWithJournal(folder, events, fileName, 1'700'000'000);
}

Session oneEventSession() {
    Session s;
    s.events.append({7, 1, 2, 3, 7000, 3, 10, 20});
    return s;
}

class Recovery : public UiFixture {
protected:
    test::TempDir data;
    std::string folder() const { return data.path("diarios"); }
    int filesIn(const std::string& suffixFree) const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder()))
            n += e.path().filename().string().find(suffixFree) != std::string::npos;
        return n;
    }
};

TEST_F(Recovery, YesPutsTheLostSessionOnTheDeskUnsavedAndTheJournalGoesOn) {
    diedWhileRecording(folder(), 3, "/tmp/final.vxs");
    const auto orphans = findOrphanJournals(folder());
    ASSERT_EQ(orphans.size(), 1u);
    prompter.answers = {Answer::Yes};
    offerRecovery(desk, window, QString::fromStdString(folder()));
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().title, "Recuperar Sessão");
    EXPECT_NE(prompter.last().text.find("\"final.vxs\", 3 eventos, última alteração em "), std::string::npos)
        << prompter.last().text;
    EXPECT_EQ(desk.session().events.size(), 3u);
    EXPECT_EQ(desk.session().events[2].player, 12u);
    EXPECT_TRUE(desk.session().modified);
    EXPECT_TRUE(desk.layoutCreated);
    // The journal is this program's now: held, not set aside, and what a second crash
    // before any change would leave is still worth offering.
    ASSERT_TRUE(desk.journal());
    EXPECT_EQ(desk.journal()->path(), orphans[0]);
    EXPECT_TRUE(findOrphanJournals(folder()).empty()) << "its lock is held";
    EXPECT_EQ(filesIn(".vxj."), 0);
    Session again;
    RecoveryReport report;
    std::string why;
    ASSERT_TRUE(recoverJournal(orphans[0], again, report, why)) << why;
    EXPECT_TRUE(report.worthOffering());
    EXPECT_EQ(again.events.size(), 3u);
    desk.endJournal();
}

// The recovered session's own file named again on the command line (the scout started the
// program the same way twice) adds no question and loses nothing; another file asks first,
// and Enter keeps the recovered events.
TEST_F(Recovery, ASessionOnTheCommandLineNeverThrowsTheRecoveredEventsAwayByDefault) {
    const std::string file = data.path("jogo.vxs");
    Session saved = oneEventSession();
    std::string why;
    ASSERT_TRUE(writeSessionFile(saved, file, why));
    diedWhileRecording(folder(), 3, file);  // the file's event and three more
    prompter.answers = {Answer::Yes};
    startDesk(desk, window, {QString::fromStdString(data.path("./jogo.vxs"))}, QString::fromStdString(folder()));
    ASSERT_EQ(prompter.asked.size(), 1u) << prompter.last().title;
    EXPECT_EQ(desk.session().events.size(), 4u);
    EXPECT_TRUE(desk.session().modified);

    const std::string other = data.path("outro.vxs");
    ASSERT_TRUE(writeSessionFile(saved, other, why));
    prompter.answers = {Answer::No};
    EXPECT_FALSE(window.openSessionFile(QString::fromStdString(other)));
    EXPECT_EQ(prompter.last().title, "Prestes a perder dados não salvos");
    EXPECT_EQ(prompter.last().enterGives, Answer::No);
    EXPECT_EQ(desk.session().events.size(), 4u);
    desk.endJournal();
}

TEST_F(Recovery, NoSetsTheJournalAsideAndChangesNothing) {
    diedWhileRecording(folder(), 2);
    prompter.answers = {Answer::No};
    offerRecovery(desk, window, QString::fromStdString(folder()));
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_NE(prompter.last().text.find("sessão sem nome, 2 eventos"), std::string::npos) << prompter.last().text;
    EXPECT_TRUE(desk.session().events.empty());
    EXPECT_FALSE(desk.layoutCreated);
    EXPECT_TRUE(findOrphanJournals(folder()).empty());
    EXPECT_EQ(filesIn(".vxj."), 1);
}

// Another program wrote the recovered session's file after the journal's start: a save
// onto it asks first, and Enter keeps the other program's file.
TEST_F(Recovery, SavingARecoveredSessionNoticesAFileChangedSince) {
    const std::string file = data.path("jogo.vxs");
    Session saved = oneEventSession();
    std::string why;
    ASSERT_TRUE(writeSessionFile(saved, file, why));
    diedWhileRecording(folder(), 2, file);
    saved.comments = "outro Vexto";
    ASSERT_TRUE(writeSessionFile(saved, file, why));
    const std::string theirs = test::readFile(file);
    prompter.answers = {Answer::Yes, Answer::Cancel};
    startDesk(desk, window, {}, QString::fromStdString(folder()));
    ASSERT_EQ(desk.session().events.size(), 3u);
    window.runCommand(103);
    EXPECT_EQ(prompter.last().title, "Arquivo Alterado");
    EXPECT_EQ(prompter.last().enterGives, Answer::Cancel);
    EXPECT_TRUE(test::readFile(file) == theirs);
    EXPECT_TRUE(desk.session().modified);
    desk.endJournal();
}

TEST_F(UiFixture, ASessionNamedOnTheCommandLineOpensAsFromTheMenu) {
    test::TempDir dir;
    Session s;
    s.events.append({7, 1, 2, 3, 7000, 3, 10, 20});
    s.comments = "Final";
    const std::string path = dir.path("jogo.vxs");
    std::string why;
    ASSERT_TRUE(writeSessionFile(s, path, why));
    const QString journals = QString::fromStdString(dir.path("diarios"));
    startDesk(desk, window, {QString::fromStdString(path)}, journals);
    EXPECT_EQ(desk.session().events.size(), 1u);
    EXPECT_EQ(desk.session().sessionFileName, path);
    EXPECT_EQ(window.windowTitle(), QString::fromStdString(composeTitle(path)));
    EXPECT_TRUE(desk.layoutCreated);
    EXPECT_FALSE(desk.session().modified);

    // A file that is refused changes nothing and says why, as the menu's open does.
    test::writeFile(dir.path("ruim.vxs"), "xx");
    EXPECT_FALSE(window.openSessionFile(QString::fromStdString(dir.path("ruim.vxs"))));
    EXPECT_EQ(prompter.last().title, "Impossível Abrir");
    EXPECT_EQ(desk.session().sessionFileName, path);
    desk.endJournal();
}

}  // namespace
}  // namespace vexto
