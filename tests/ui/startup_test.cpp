// Start-up: the offer to recover a journal left by a program that died, and a session
// named on the command line.
#include <QDir>

#include <ctime>
#include <filesystem>

#include "app/startup.h"
#include "files/session_file.h"
#include "journal/journal_file.h"
#include "model/change_log.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::UiFixture;

// A program that recorded `events` events with the journal in `folder`, then died.
void diedWhileRecording(const std::string& folder, int events, const std::string& fileName = {}) {
    test::ScriptedPrompter prompter;
    SessionObserver observer;
    test::ManualTime time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    std::string why;
    auto journal = Journal::create(folder, why);
    ASSERT_TRUE(journal) << why;
    log.journal = journal.get();
    Session s;
    startNewGame(s, ports, fileName, 0);
    FieldInput pane;
    for (int i = 0; i < events; ++i) {
        choosePlayer(s, ports, 10 + i);
        fieldPress(s, pane, ports, 20 * i, 30, 603, 383);
        fieldRelease(s, pane, ports, 603, 383);
        chooseAction(s, ports, 7000, 3);
    }
}  // the journal is closed without being removed: its lock is free, as after a crash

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

TEST_F(Recovery, YesPutsTheLostSessionOnTheDeskUnsaved) {
    diedWhileRecording(folder(), 3, "/tmp/final.vxs");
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
    EXPECT_TRUE(findOrphanJournals(folder()).empty()) << "the journal was set aside";
    EXPECT_EQ(filesIn(".vxj."), 1) << "under its date, not deleted";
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
