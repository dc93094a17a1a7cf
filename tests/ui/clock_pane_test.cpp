// The clock pane: its buttons, its display and the title while it is hidden, the one-second
// timer (autosave, click trail, an open dialog), and the set-clock dialog.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "input/clock_pane.h"
#include "input/clock_pane_painter.h"
#include "input/set_clock_dialog.h"
#include "pane_pictures.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

// Drives the window's clock pane by mouse and by direct tick() calls, with time moved forward
// through time.t instead of real waits.
class ClockPaneTest : public test::UiFixture {
protected:
    Session& s() { return vexto::test::arranged(desk); }
    Ports& p() { return desk.ports(); }
    const GameClock& clock() { return desk.session().clock; }
    ClockPane* pane() { return window.clockPane(); }
    // Mouse at point (x, y) of the pane's client area, inside its one-pixel border.
    void press(int x, int y) { QTest::mousePress(pane(), Qt::LeftButton, Qt::NoModifier, QPoint(x + 1, y + 1)); }
    // Same offset as press, so both land on the same client point.
    void release(int x, int y) { QTest::mouseRelease(pane(), Qt::LeftButton, Qt::NoModifier, QPoint(x + 1, y + 1)); }
    // Presses and releases 8 pixels into button b and 12 pixels down, a point inside the band the
    // hit test accepts.
    void clickButton(int b) {
        press(clockButtonX(b) + 8, 12);
        release(clockButtonX(b) + 8, 12);
    }
    // The pane as it should look: paintClockPane on a canvas of the pane's size inside a one-pixel
    // border, with held as the button drawn pressed, or -1 for none.
    QImage expected(int held) {
        return test::borderedPicture(pane()->size(), [&](Canvas& c) { paintClockPane(c, clock(), held); });
    }
    // Calls tick directly, so each call stands for one firing of the timer without waiting for it.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) pane()->tick();
    }
    // Runs `check` on the dialog the next command opens, then makes sure it is closed.
    static void onDialog(std::function<void(QDialog*)> check) {
        // A zero-delay shot runs once the command's dialog is up and its loop is running.
        // Rejecting a dialog the check left open lets the command return. A fatal assert inside
        // only ends the lambda.
        QTimer::singleShot(0, [check] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            check(d);
            if (d->isVisible()) d->reject();
        });
    }
};

TEST_F(ClockPaneTest, APressHoldsTheButtonUnderItAndAReleaseElsewhereOnlyLetsItUp) {
    newGame();
    // Each case gives a client point and the button it should hold. The edges: x 22 is still start
    // and x 23 is pause; x 1 and 83, and y 4 and 23, miss, so only x 2..82 with y 5..22 holds a
    // button.
    struct Press {
        int x, y, held;
    };
    // x = 2 is the start button (integer division truncates toward zero); 82 the last.
    for (const Press& c : {Press{2, 10, kClockStart}, Press{22, 5, kClockStart}, Press{23, 22, kClockPause},
                           Press{62, 10, kClockReset}, Press{82, 22, kClockAdvance}, Press{1, 10, -1},
                           Press{83, 10, -1}, Press{40, 4, -1}, Press{40, 23, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        press(c.x, c.y);
        EXPECT_EQ(pane()->heldButton(), c.held);
        EXPECT_EQ(test::shownPicture(pane()), expected(c.held)) << "the held button is drawn pressed";
        release(200, 200);  // outside: nothing acts
        EXPECT_EQ(pane()->heldButton(), -1);
    }
    // A press and a release over different buttons acts on neither: the clock neither starts nor
    // pauses, nothing is asked, and nothing enters the undo history.
    press(5, 10);  // start ...
    release(30, 10);  // ... released over pause
    EXPECT_EQ(test::shownPicture(pane()), expected(-1));
    EXPECT_FALSE(clock().running);
    EXPECT_FALSE(clock().paused);
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_FALSE(desk.log().history.canUndo());
}

TEST_F(ClockPaneTest, StartPauseAndResetWithItsQuestion) {
    newGame();
    clickButton(kClockStart);
    EXPECT_TRUE(clock().running);
    // 65 seconds later the tick shows 01:05, one minute and five seconds.
    time.t += 65;
    pane()->tick();
    EXPECT_EQ(clockTimeText(clock().minutes, clock().seconds), "01:05");
    EXPECT_EQ(test::shownPicture(pane()), expected(-1));

    clickButton(kClockPause);
    EXPECT_TRUE(clock().paused);
    // These 100 seconds pass while paused and are not counted: after resuming, two more give
    // 01:07, not 02:47.
    time.t += 100;
    pane()->tick();
    EXPECT_EQ(clockTimeText(clock().minutes, clock().seconds), "01:05") << "a paused clock stands";
    // A second click on pause resumes.
    clickButton(kClockPause);
    time.t += 2;
    pane()->tick();
    EXPECT_EQ(clockTimeText(clock().minutes, clock().seconds), "01:07");

    // The answer is queued before the click; No leaves the clock running as it was.
    prompter.answers = {Answer::No};
    clickButton(kClockReset);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().kind, "yesno");
    EXPECT_EQ(prompter.last().title, "Confirmação");
    EXPECT_EQ(prompter.last().text, "Você deseja resetar o relógio ?");
    EXPECT_TRUE(clock().running);
    prompter.answers = {Answer::Yes};
    clickButton(kClockReset);
    // Yes puts the clock back to its default state.
    EXPECT_EQ(clock(), GameClock{});
    EXPECT_EQ(test::shownPicture(pane()), expected(-1));
}

TEST_F(ClockPaneTest, AdvancePeriodAsksWhetherTheAttackTurnsToo) {
    newGame();
    struct Case {
        Answer answer;
        std::uint32_t period, direction;
        const char* time;
    };
    // Yes and No both move to period 2 and restart at 00:00, and only Yes flips the attack
    // direction; Cancel keeps period 1 and the 125 seconds, shown as 02:05.
    for (const Case& c : {Case{Answer::Yes, 2, 1, "00:00"}, Case{Answer::No, 2, 0, "00:00"},
                          Case{Answer::Cancel, 1, 0, "02:05"}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // A new game for each case, so each starts from period 1 and direction 0.
        startNewGame(s(), p(), {}, 0);
        prompter.asked.clear();
        clickButton(kClockStart);
        time.t += 125;
        prompter.answers = {c.answer};
        clickButton(kClockAdvance);
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.last().kind, "yesnocancel");
        EXPECT_EQ(prompter.last().title, "Avanço de Período");
        EXPECT_EQ(prompter.last().text, "Você deseja trocar a direção de ataque ?");
        // The tick comes after the advance, so Yes and No show 00:00: the new period counts from
        // the moment of the advance.
        pane()->tick();
        EXPECT_EQ(clock().period, c.period);
        EXPECT_EQ(s().attackDirection, c.direction);
        EXPECT_EQ(clockTimeText(clock().minutes, clock().seconds), c.time);
        EXPECT_TRUE(clock().running) << "the clock runs on";
    }
}

TEST_F(ClockPaneTest, AHiddenPaneShowsTheClockInTheTitle) {
    newGame();
    startClock(s(), p());
    setClock(s(), p(), 2, 7, 5);
    // While the pane is shown, the title carries no clock.
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0 ");
    setClientSize(1024, 470);  // the action column leaves the pane no room
    ASSERT_FALSE(desk.clockPaneShown);
    EXPECT_FALSE(pane()->isVisible());
    EXPECT_TRUE(window.windowTitle().endsWith(" - [ <2> 07:05 (relógio ativado) ]")) << window.windowTitle().toStdString();
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0  - [ <2> 07:05 (relógio ativado) ]");
    // While hidden, the title follows each tick: one more second reads 07:06.
    time.t += 1;
    pane()->tick();
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0  - [ <2> 07:06 (relógio ativado) ]");
    // The title follows the commands too: first paused, then stopped at period 1 and 00:00.
    trigger(402);
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0  - [ <2> 07:06 (relógio pausado) ]");
    trigger(403);
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0  - [ <1> 00:00 (relógio parado) ]");

    // With room again the pane shows and the suffix goes at once; a tick does not bring it back.
    setClientSize(1024, 700);
    EXPECT_TRUE(desk.clockPaneShown);
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0 ");
    pane()->tick();
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0 ") << "a shown pane leaves the title alone";
}

TEST_F(ClockPaneTest, AutosaveEveryThreeHundredTicksWhenTheSessionHasAFile) {
    test::TempDir dir;
    const std::string path = dir.path("auto.vxs");
    startNewGame(s(), p(), path, 0);
    window.createLayout();
    // Turns autosave on, which the next assert checks.
    trigger(105);
    ASSERT_TRUE(desk.autosaveOn);
    // The pane's timer fires each second, so 300 ticks are five minutes.
    EXPECT_EQ(pane()->timer().interval(), 1000);
    EXPECT_TRUE(pane()->timer().isActive());
    setComments(s(), p(), "mudou");
    ASSERT_TRUE(s().modified);
    // 299 ticks are one short; the 300th writes the file, clears modified and puts the file's
    // title back.
    ticks(299);
    EXPECT_FALSE(std::filesystem::exists(path));
    ticks(1);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(s().modified);
    EXPECT_EQ(window.windowTitle(), QString::fromStdString(composeTitle(path)));

    // Without a file name nothing is written and nobody is asked.
    startNewGame(s(), p(), {}, 0);
    setComments(s(), p(), "de novo");
    // Two full rounds of 300 ticks pass with no write and no question when the session has no file
    // name.
    ticks(600);
    EXPECT_TRUE(s().modified);
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(ClockPaneTest, AnOpenDialogHoldsTheAutosaveAndTheClickTrail) {
    test::TempDir dir;
    const std::string path = dir.path("auto.vxs");
    startNewGame(s(), p(), path, 0);
    window.createLayout();
    trigger(105);
    setComments(s(), p(), "mudou");
    // A trail point stamped with the current time.
    desk.field().trail = {{10, 10, time.t}};
    // 290 ticks leave ten before the save falls due.
    ticks(290);

    QDialog question(&window);
    question.open();
    ASSERT_EQ(QApplication::activeModalWidget(), &question);
    time.t += 30;  // the trail point is old now, and the save falls due meanwhile
    // 290 + 20 = 310 ticks pass the 300 mark, yet with a modal dialog open neither the save nor
    // the trimming of the trail happens.
    ticks(20);
    EXPECT_EQ(desk.field().trail.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(s().modified);
    question.reject();
    QApplication::processEvents();

    // The first tick with no dialog open trims the trail point, now 30 seconds old, and makes the
    // save that fell due.
    pane()->tick();
    EXPECT_TRUE(desk.field().trail.empty());
    EXPECT_TRUE(std::filesystem::exists(path)) << "the save that fell due comes with the first free tick";
    EXPECT_FALSE(s().modified);
}

TEST_F(ClockPaneTest, SetClockDialogShowsTheClockAndSetsIt) {
    newGame();
    startClock(s(), p());
    setClock(s(), p(), 2, 7, 5);
    // Ten seconds on, so the dialog should show 7 and 15 rather than the 7 and 5 set.
    time.t += 10;
    onDialog([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Acertar Relógio");
        QStringList labels;
        for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
        EXPECT_EQ(labels, (QStringList{"Período", "Minutos", "Segundos"}));
        auto* period = d->findChild<QLineEdit*>("edit101");
        auto* minutes = d->findChild<QLineEdit*>("edit102");
        auto* seconds = d->findChild<QLineEdit*>("edit103");
        ASSERT_TRUE(period && minutes && seconds);
        EXPECT_EQ(period->text(), "2");
        EXPECT_EQ(minutes->text(), "7");
        EXPECT_EQ(seconds->text(), "15") << "the clock as it stands now";
        auto* ok = d->findChild<QPushButton*>("button1");
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->text(), "&OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(d->findChild<QPushButton*>("button2")->text(), "&Cancelar");
        period->setText("3");
        minutes->setText("4");
        // Seconds past 59 are carried over: 4 minutes plus 75 seconds gives 05:15.
        seconds->setText("75");
        QTest::keyClick(seconds, Qt::Key_Return);  // the default button
        EXPECT_FALSE(d->isVisible());
    });
    trigger(405);
    EXPECT_EQ(clock().period, 3u);
    EXPECT_EQ(clockTimeText(clock().minutes, clock().seconds), "05:15") << "75 seconds are a minute and 15";
    EXPECT_TRUE(clock().running);
    EXPECT_EQ(test::shownPicture(pane()), expected(-1));
    time.t += 1;
    pane()->tick();
    EXPECT_EQ(clockTimeText(clock().minutes, clock().seconds), "05:16");

    // key 0 stands for clicking button2; the other pass presses Escape in the period field.
    for (int key : {0, int(Qt::Key_Escape)}) {
        onDialog([key](QDialog* d) {
            d->findChild<QLineEdit*>("edit101")->setText("9");
            if (key)
                QTest::keyClick(d->findChild<QLineEdit*>("edit101"), static_cast<Qt::Key>(key));
            else
                QTest::mouseClick(d->findChild<QPushButton*>("button2"), Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        trigger(405);
        EXPECT_EQ(clock().period, 3u) << "Cancel changes nothing";
    }
}

// From the cases: spaces around the digits and leading zeros are allowed, and the top is
// 4294967295. A sign, trailing letters, an inner space, a digit outside ASCII, an empty field or
// one past that top all read as zero.
TEST(SetClockFields, AnythingButAnUnsignedNumberReadsAsZero) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"12", 12}, {" 7 ", 7}, {"0075", 75}, {"4294967295", 4294967295u}, {"", 0}, {"abc", 0},
        {"12abc", 0}, {"-3", 0}, {"+3", 0}, {"4294967296", 0}, {"1 2", 0}, {"٣", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(unsignedField(QString::fromUtf8(text)), value) << text;
}

}  // namespace
}  // namespace vexto
