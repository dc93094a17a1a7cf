// "Recuperar Sessão...": the journals set aside at earlier starts, listed, one picked by a
// click and its session put on the desk.
#include <QRegularExpression>
#include <QTreeWidget>

#include <ctime>

#include "app/recover_dialog.h"
#include "journal/journal_file.h"
#include "modal_driver.h"
#include "support/journal_files.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::ModalDriver;

// Each test starts with a journal running in a folder inside an in-memory temp dir. TearDown ends
// that journal before the base fixture tears down.
class RecoverSession : public test::UiFixture {
protected:
    test::TempDir data{test::TempDir::Memory};
    std::string folder() const { return data.path("diarios"); }

    void SetUp() override {
        UiFixture::SetUp();
        QString why;
        // startJournal fills `why` on failure, and the assertion prints it.
        ASSERT_TRUE(desk.startJournal(QString::fromStdString(folder()), &why)) << why.toStdString();
    }
    void TearDown() override {
        desk.endJournal();
        UiFixture::TearDown();
    }
    // Writes a journal as if a program had died after `events` events under `fileName`, then sets
    // it aside at `changeTime + 60`. An empty path from setJournalAside fails the test with its
    // reason.
    void setAside(int events, const std::string& fileName, std::int64_t changeTime) {
        std::string why;
        ASSERT_FALSE(setJournalAside(test::diedWithJournal(folder(), events, fileName, changeTime), changeTime + 60, why)
                         .empty())
            << why;
    }
};

// Formats seconds since the epoch in local time as dd/mm/YYYY HH:MM:SS, the form expected in the
// dialog's third column.
std::string localTime(std::int64_t t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &tm);
    return text;
}

TEST_F(RecoverSession, APickedJournalPutsItsSessionOnTheDeskUnsaved) {
    // Two journals are set aside: an unnamed one with 2 events at ...100, and final.vxs with 3
    // events at ...300.
    setAside(2, "", 1'700'000'100);
    setAside(3, "/tmp/final.vxs", 1'700'000'300);
    newGame();
    // Marking the arranged session modified makes the recovery ask before the current work is
    // dropped.
    vexto::test::arranged(desk).modified = true;
    prompter.answers = {Answer::Yes};  // the unsaved work may go

    QStringList rows;
    ModalDriver driver;
    driver.then<RecoverDialog>([&](RecoverDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Recuperar Sessão");
        QTreeWidget* list = d.list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            rows << item->text(0) + " | " + item->text(1) + " | " + item->text(2);
        }
        // Rows come newest change first, so final.vxs (...300) is row 0 and the unnamed journal
        // (...100) is row 1.
        QTreeWidgetItem* unnamed = list->topLevelItem(1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(unnamed).center());
        // The click on row 1 selects the unnamed journal, and "button1" then confirms that pick.
        QTest::mouseClick(d.findChild<QPushButton*>("button1"), Qt::LeftButton);
    });
    trigger(kCommandRecoverSession);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();

    // Each row reads name | event count | last change. An empty file name shows as "sessão sem
    // nome", and a path shows only its file name.
    EXPECT_EQ(rows, (QStringList{QString::fromStdString("final.vxs | 3 | " + localTime(1'700'000'300)),
                                 QString::fromStdString("sessão sem nome | 2 | " + localTime(1'700'000'100))}));
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().title, "Prestes a perder dados não salvos");
    // Enter in the unsaved-data question answers No, so an accidental Enter keeps the current
    // work.
    EXPECT_EQ(prompter.last().enterGives, Answer::No);
    ASSERT_EQ(desk.session().events.size(), 2u);
    EXPECT_EQ(desk.session().events[1].player, 11u);
    // The recovered session has no file name and is marked modified, so it still has to be saved
    // somewhere.
    EXPECT_TRUE(desk.session().sessionFileName.empty());
    EXPECT_TRUE(desk.session().modified);
    EXPECT_TRUE(desk.layoutCreated);
}

// With no journal set aside, a message is all the user gets: no dialog opens and no layout is
// created.
TEST_F(RecoverSession, NothingSetAsideIsSaidWithoutADialog) {
    ModalDriver driver;
    trigger(kCommandRecoverSession);
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().kind, "message");
    EXPECT_EQ(prompter.last().title, "Recuperar Sessão");
    EXPECT_EQ(prompter.last().text, "Não há sessões guardadas para recuperar.");
    EXPECT_FALSE(desk.layoutCreated);
}

}  // namespace
}  // namespace vexto
