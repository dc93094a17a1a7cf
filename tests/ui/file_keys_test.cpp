// The file commands' usual keys, pressed on the main window, in the short menu before the
// first game and in the full menu after it.
#include "app/new_game_dialog.h"
#include "modal_driver.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::UiFixture;

class FileKeys : public UiFixture {
protected:
    // The window is made active and the test waits for it before the key goes in; queued events
    // then run, so the command's effects can be checked straight away.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, modifiers);
        QApplication::processEvents();
    }
};

// Before any game, Ctrl+N reaches the new-game dialog, which the driver rejects, and Ctrl+O asks
// the prompter for a session to open.
TEST_F(FileKeys, NewAndOpenBeforeTheFirstGame) {
    test::ModalDriver driver;
    bool dialogShown = false;
    driver.then<NewGameDialog>([&](NewGameDialog& d) {
        dialogShown = true;
        d.reject();
    });
    press(Qt::Key_N);
    EXPECT_TRUE(dialogShown) << "Ctrl+N opens the new-game dialog";
    // The driver lists any modal window it had no handler for.
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();

    press(Qt::Key_O);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().kind, "open") << "Ctrl+O asks for the session to open";
}

// Ctrl+Shift+S asks for a path and writes it. Ctrl+S then rewrites the same file without asking,
// so the question count stays 1 while the contents change with the second event.
TEST_F(FileKeys, SaveAsSaveAndTheUnsavedQuestionsOfNewAndOpen) {
    newGame();
    test::TempDir dir;
    const std::string path = dir.path("final.vxs");
    test::arranged(desk).events.append({7, 1, 2, 3, 7000, 3, 165, 105});
    test::arranged(desk).modified = true;

    prompter.files.push_back(path);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().kind, "save");
    const std::string first = test::readFile(path);
    ASSERT_FALSE(first.empty()) << "Ctrl+Shift+S writes the chosen file";
    EXPECT_FALSE(desk.session().modified);

    test::arranged(desk).events.append({9, 1, 4, 5, 7001, 3, 200, 80});
    test::arranged(desk).modified = true;
    press(Qt::Key_S);
    EXPECT_EQ(prompter.asked.size(), 1u) << "Ctrl+S saves to the session's file without asking";
    EXPECT_NE(test::readFile(path), first);
    EXPECT_FALSE(desk.session().modified);

    // With unsaved data both ask first; No keeps the session.
    test::arranged(desk).modified = true;
    // Each key adds one unsaved-data question, and No keeps both events, so three questions are
    // asked in all.
    for (Qt::Key key : {Qt::Key_N, Qt::Key_O}) {
        prompter.answers = {Answer::No};
        press(key);
        EXPECT_EQ(prompter.last().title, "Prestes a perder dados não salvos") << key;
        EXPECT_EQ(desk.session().events.size(), 2u) << key;
    }
    EXPECT_EQ(prompter.asked.size(), 3u);
}

}  // namespace
}  // namespace vexto
