// Live recording through the real widgets: player buttons, the field pane, the action buttons,
// the function keys, the substitution dialog, and undo of what they recorded.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "files/session_file.h"
#include "input/button_painter.h"
#include "input/buttons.h"
#include "input/field_pane.h"
#include "input/field_pane_painter.h"
#include "input/pane_pixels.h"
#include "input/event_sheet_widget.h"
#include "input/sheet_body_widget.h"
#include "input/substitution_dialog.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "model/event_list.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::at;
using test::kOrange;

// Every test starts from a new game with the clock offer disarmed and four player buttons: Ana 7,
// Bia 9, Caio 10 and Duda 11.
class LiveInput : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        newGame();
        // The offer to start the clock after a new game is the recording tests' business.
        s().recording.clockPromptArmed = false;
        withButtons({"Ana, 7", "Bia, 9", "Caio, 10", "Duda, 11"});
    }
    void withButtons(const std::vector<std::string>& texts) {
        desk.document().run(rebuildPlayerButtons, texts);
        QApplication::processEvents();
    }
    // The arranged session is writable, so tests can set recording flags directly.
    Session& s() { return vexto::test::arranged(desk); }
    FieldPane* field() { return window.fieldPane(); }
    PlayerButtonWidget* player(std::size_t i) { return window.playerButtons().at(i); }
    ActionButtonWidget* action(std::size_t i) { return window.actionButtons().at(i); }
    // Client point of the field pane to the widget's own (past its border).
    static QPoint onField(QPoint client) { return client + QPoint(1, 1); }
    void clickField(QPoint client) { click(field(), onField(client)); }
    // A press and release on one half of an action button: x is a widget point.
    void pressAction(std::size_t i, int x) { QTest::mousePress(action(i), Qt::LeftButton, Qt::NoModifier, {x, 10}); }
    void releaseAction(std::size_t i, int x) { QTest::mouseRelease(action(i), Qt::LeftButton, Qt::NoModifier, {x, 10}); }
    void clickRightHalf(std::size_t i) {
        pressAction(i, action(i)->width() - 5);
        releaseAction(i, action(i)->width() - 5);
    }
    // Client points are turned into stored coordinates the way the core does it, using the client
    // size, the sport and the attack direction, so expectations follow any of these.
    FieldPoint stored(QPoint client) {
        const QSize c = field()->clientSize();
        return windowToField(client.x(), client.y(), c.width(), c.height(), s().sport, s().attackDirection);
    }
    // The clock is started first and the fake time advanced afterwards, so events stamped now read
    // that many seconds of play.
    void runClock(std::int64_t seconds) {
        startClock(s(), desk.ports());
        time.t += seconds;
    }
};

// With 65 seconds run, the stamp is period 1, 1 minute, 5 seconds. Button 2 is "Caio, 10", so the
// player is 10.
TEST_F(LiveInput, PlayerFieldAndRightHalfRecordOneEventStampedWithTheClock) {
    runClock(65);
    click(player(2), {20, 10});
    const QPoint spot(300, 200);
    clickField(spot);
    EXPECT_EQ(at(field()->picture(), spot.x(), spot.y()), rgb(0, 0, 0)) << "the click shows as a trail dot";

    const ActionDef a = s().actions[1];
    const int x = action(1)->width() - 5;
    pressAction(1, x);
    // The event is committed at the press, not at the release.
    ASSERT_EQ(s().events.size(), 1u) << "the event goes in at the press";
    const QImage pressed = action(1)->grab().toImage();
    // While the button is held, the pressed right half shows the lit correct colour and the left
    // half its normal wrong colour.
    EXPECT_EQ(at(pressed, x, 3), actionHalfColour(kOutcomeCorrect, true, desk.screenDepth));
    EXPECT_EQ(at(pressed, 5, 3), actionHalfColour(kOutcomeWrong, false, desk.screenDepth));
    releaseAction(1, x);
    EXPECT_EQ(at(action(1)->grab().toImage(), x, 3), actionHalfColour(kOutcomeCorrect, false, desk.screenDepth));

    ASSERT_EQ(s().events.size(), 1u);
    const EventRecord& e = s().events[0];
    EXPECT_EQ(e.player, 10u);
    EXPECT_EQ(e.actionCode, a.code);
    EXPECT_EQ(e.outcome, kOutcomeCorrect);
    EXPECT_EQ(e.x, static_cast<std::uint32_t>(stored(spot).x));
    EXPECT_EQ(e.y, static_cast<std::uint32_t>(stored(spot).y));
    EXPECT_EQ(std::tuple(e.period, e.minutes, e.seconds), std::tuple(1, 1, 5));
    EXPECT_TRUE(prompter.asked.empty()) << "the clock runs: no question at the release";
    // After the commit all three given flags are cleared for the next event.
    EXPECT_FALSE(s().recording.playerGiven || s().recording.positionGiven || s().recording.actionGiven);
}

// Ten events a second by mouse, each a player, a field point and an action 30 ms apart: every
// one is in the sheet, in the journal and in the saved file.
TEST_F(LiveInput, TenEventsASecondByMouseAreAllRecorded) {
    test::TempDir dir;
    ASSERT_TRUE(desk.startJournal(QString::fromStdString(dir.path("diarios")), nullptr));
    // Trigger 603 opens the event sheet if it is not already open.
    if (!window.eventSheet()) trigger(603);  // "Planilha de Eventos" open while recording
    QApplication::processEvents();
    runClock(10);
    constexpr int kEvents = 40;
    // Event i uses button i % 4, field point (40 + 13i, 60 + 7i) and the right half of action i %
    // 3; the last one, i = 39, clicks (547, 333).
    for (int i = 0; i < kEvents; ++i) {
        click(player(static_cast<std::size_t>(i % 4)), {20, 10});
        QTest::qWait(30);
        clickField(QPoint(40 + 13 * i, 60 + 7 * i));
        QTest::qWait(30);
        clickRightHalf(static_cast<std::size_t>(i % 3));
        QTest::qWait(30);
    }
    ASSERT_EQ(s().events.size(), static_cast<std::size_t>(kEvents));
    for (int i = 0; i < kEvents; ++i) {
        const FieldPoint p = stored(QPoint(40 + 13 * i, 60 + 7 * i));
        ASSERT_EQ(s().events[static_cast<std::size_t>(i)].x, static_cast<std::uint32_t>(p.x)) << i;
    }

    // The sheet follows the appends: its last filled row shows the last event.
    ASSERT_NE(window.eventSheet(), nullptr);
    SheetBody* body = window.eventSheet()->body();
    std::int64_t last = -1;
    // All 64 rows are scanned for the highest event index shown, whatever the scroll position.
    for (int r = 0; r < 64; ++r)
        if (auto k = body->rowEventAt(r)) last = std::max(last, *k);
    EXPECT_EQ(last, kEvents - 1);

    Session back;
    RecoveryReport report;
    std::string why;
    // Replaying the journal into an empty session must give all 40 events and report no damage.
    ASSERT_TRUE(recoverJournal(desk.journal()->path(), back, report, why)) << why;
    EXPECT_EQ(back.events.size(), static_cast<std::size_t>(kEvents));
    EXPECT_FALSE(report.damaged);

    const std::string file = dir.path("rapido.vxs");
    prompter.files.push_back(file);
    ASSERT_TRUE(saveSession(s(), desk.ports(), true));
    SessionData saved;
    ASSERT_TRUE(readSessionFile(file, saved, why)) << why;
    EXPECT_EQ(saved.events.size(), static_cast<std::size_t>(kEvents));
    desk.endJournal();
}

// The field's arrow and the status pane say the same: the side the team attacks, after a
// new game, an inversion, its undo and redo, and a period change that changes sides.
TEST_F(LiveInput, TheFieldsAttackArrowFollowsTheSessionsDirection) {
    auto picture = [&] {
        QApplication::processEvents();
        return field()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto drawn = [&](std::uint32_t indication) {
        const QSize c = field()->clientSize();
        QImage expected(c, QImage::Format_RGB32);
        Canvas canvas(expected);
        paintFieldPane(canvas, fieldPaneView(s(), desk.field(), indication));
        return expected;
    };
    auto shows = [&](std::uint32_t indication) {
        const QSize c = field()->clientSize();
        // Only the client area is compared, so the one-pixel border is skipped.
        return picture().copy(1, 1, c.width(), c.height()) == drawn(indication);
    };
    ASSERT_EQ(s().attackDirection, 0u);
    // Attack direction 0 is drawn with indication 1.
    EXPECT_TRUE(shows(1)) << "left to right: the arrow points right";
    desk.document().run(invertAttackDirection);
    EXPECT_TRUE(shows(0));
    desk.document().run(undo);
    EXPECT_EQ(s().attackDirection, 0u);
    EXPECT_TRUE(shows(1));
    desk.document().run(redo);
    EXPECT_TRUE(shows(0));
    prompter.answers = {Answer::Yes};  // the period changes sides too
    desk.document().run(advancePeriod);
    // After the redo the direction is inverted, and the period change turns it back to 0.
    EXPECT_EQ(s().attackDirection, 0u);
    EXPECT_TRUE(shows(1));
}

// The split lies at w / 2: with w = 100, x 49 records wrong and x 50 records correct.
TEST_F(LiveInput, TheLeftHalfIsWrongUpToTheMiddle) {
    const int w = action(0)->width();
    struct Case {
        int x;
        std::uint8_t outcome;
    };
    for (Case c : {Case{0, kOutcomeWrong}, Case{w / 2 - 1, kOutcomeWrong}, Case{w / 2, kOutcomeCorrect},
                   Case{w - 1, kOutcomeCorrect}}) {
        const std::size_t before = s().events.size();
        click(player(0), {20, 10});
        clickField({100, 100});
        pressAction(0, c.x);
        const QImage pressed = action(0)->grab().toImage();
        releaseAction(0, c.x);
        ASSERT_EQ(s().events.size(), before + 1) << c.x;
        EXPECT_EQ(s().events[before].outcome, c.outcome) << c.x;
        // The lit half is sampled 5 pixels in from its outer edge.
        const int litX = c.outcome == kOutcomeWrong ? 5 : w - 5;
        EXPECT_EQ(at(pressed, litX, 3), actionHalfColour(c.outcome, true, desk.screenDepth)) << c.x;
    }
}

// A drag from x 100 to 200 keeps a point every 12 pixels: 100, 112, ... 196, which makes 9. The
// first action press waits; the second commits the chain, with the first action at the start,
// conduction for the 7 points between and the second action at 196.
TEST_F(LiveInput, ACarryDragWithTwoActionPressesRecordsTheChain) {
    click(player(1), {20, 10});
    QTest::mousePress(field(), Qt::LeftButton, Qt::NoModifier, onField({100, 100}));
    // The cursor's centre pixel is transparent while the button is held, which is the open
    // cross-hair.
    EXPECT_EQ(field()->cursor().pixmap().toImage().pixelColor(15, 15).alpha(), 0) << "open cross-hair while pressed";
    for (int x = 101; x <= 200; ++x) QTest::mouseMove(field(), onField({x, 100}));
    ASSERT_EQ(desk.field().dragPath.size(), 9u) << "the press point and one every 12 pixels";
    EXPECT_EQ(at(field()->picture(), 150, 100), kOrange) << "the path shows while it is dragged";
    QTest::mouseRelease(field(), Qt::LeftButton, Qt::NoModifier, onField({200, 100}));
    EXPECT_NE(field()->cursor().pixmap().toImage().pixelColor(15, 15).alpha(), 0) << "closed cross-hair again";
    EXPECT_TRUE(desk.field().trail.empty()) << "a drag empties the trail";
    EXPECT_EQ(at(field()->picture(), 150, 100), kOrange) << "and stays while its actions are awaited";

    clickRightHalf(0);
    EXPECT_TRUE(s().events.empty()) << "the first action waits for the second";
    // x 2 is on the left half, so the last event of the chain is wrong.
    pressAction(3, 2);
    releaseAction(3, 2);
    ASSERT_EQ(s().events.size(), 9u);
    EXPECT_EQ(s().events[0].actionCode, s().actions[0].code);
    EXPECT_EQ(s().events[0].outcome, kOutcomeCorrect);
    EXPECT_EQ(s().events[0].x, static_cast<std::uint32_t>(stored({100, 100}).x));
    for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(s().events[i].actionCode, kConductionCode) << i;
    EXPECT_EQ(s().events[8].actionCode, s().actions[3].code);
    EXPECT_EQ(s().events[8].outcome, kOutcomeWrong);
    EXPECT_EQ(s().events[8].x, static_cast<std::uint32_t>(stored({196, 100}).x));
    // Button 1 is "Bia, 9", so every event in the chain carries player 9.
    for (const EventRecord& e : s().events) EXPECT_EQ(e.player, 9u);
    EXPECT_NE(at(field()->picture(), 150, 100), kOrange) << "the committed path is no longer drawn";
}

// Moves with Shift and no button held do not extend the path, so no carry starts and the press
// point stays the pending position.
TEST_F(LiveInput, OnlyAPlainLeftDragExtendsThePath) {
    click(player(0), {20, 10});
    QTest::mousePress(field(), Qt::LeftButton, Qt::NoModifier, onField({100, 100}));
    for (int x = 110; x <= 200; x += 10) QTest::mouseEvent(QTest::MouseMove, field(), Qt::NoButton, Qt::ShiftModifier, onField({x, 100}));
    QTest::mouseRelease(field(), Qt::LeftButton, Qt::NoModifier, onField({200, 100}));
    EXPECT_FALSE(s().recording.carry.has_value());
    EXPECT_EQ(s().recording.pendingX, stored({100, 100}).x) << "the position is the press point";
}

// A release whose press was not seen, on the field, an action or a player button, records nothing
// and does not use up the clock offer.
TEST_F(LiveInput, AReleaseWithoutAPressSeenIsIgnored) {
    s().recording.clockPromptArmed = true;  // as after a new game
    QTest::mouseRelease(field(), Qt::LeftButton, Qt::NoModifier, onField({50, 50}));
    EXPECT_FALSE(s().recording.positionGiven);

    QTest::mousePress(field(), Qt::LeftButton, Qt::NoModifier, onField({50, 50}));
    desk.field().pressSeen = false;  // a file dialog opened: its release is not this press's
    QTest::mouseRelease(field(), Qt::LeftButton, Qt::NoModifier, onField({50, 50}));
    EXPECT_FALSE(s().recording.positionGiven);

    releaseAction(0, 5);
    QTest::mouseRelease(player(0), Qt::LeftButton, Qt::NoModifier, {20, 10});
    EXPECT_TRUE(prompter.asked.empty()) << "no clock question from a release without a press";
    EXPECT_TRUE(s().recording.clockPromptArmed);
    EXPECT_TRUE(s().events.empty());
}

TEST_F(LiveInput, AnonymousModeTakesTheFieldClickAsThePlayerAndBadgesEveryButton) {
    // Trigger 204 switches anonymous mode on here and off again further down; while it is on,
    // every button shows the badge.
    trigger(204);
    QApplication::processEvents();
    for (PlayerButtonWidget* b : window.playerButtons())
        EXPECT_TRUE(test::showsBitmap(b->grab().toImage(), 0, 0, kAnonymousBadgeBitmap));
    clickField({200, 150});
    EXPECT_TRUE(s().recording.playerGiven);
    clickRightHalf(2);
    ASSERT_EQ(s().events.size(), 1u);
    EXPECT_EQ(s().events[0].player, 0u);

    click(player(3), {20, 10});  // a player button names no one in this mode
    clickField({200, 150});
    clickRightHalf(2);
    ASSERT_EQ(s().events.size(), 2u);
    EXPECT_EQ(s().events[1].player, 0u);

    trigger(204);
    QApplication::processEvents();
    EXPECT_FALSE(test::showsBitmap(player(0)->grab().toImage(), 0, 0, kAnonymousBadgeBitmap));
}

// F3 presses the third button, "Caio, 10". The pending player is checked after F5 to show that the
// keys reach only existing buttons.
TEST_F(LiveInput, FunctionKeysPressTheButtonOfTheirPlace) {
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_TRUE(s().recording.playerGiven);
    EXPECT_EQ(s().recording.pendingPlayer, 10);
    EXPECT_FALSE(player(2)->isPressed()) << "pressed and released";

    s().recording.clearSelection();
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_FALSE(s().recording.playerGiven) << "four buttons: F5 has none";
    // clearSelection cleared the given flag but left the pending player at 10, and F5 finds no
    // fifth button to change it.
    EXPECT_EQ(s().recording.pendingPlayer, 10);
}

TEST_F(LiveInput, APlayerButtonLooksSunkenWhileHeld) {
    QTest::mousePress(player(1), Qt::LeftButton, Qt::NoModifier, {20, 10});
    EXPECT_TRUE(s().recording.playerGiven);
    // While held, the button's left edge at (0, 5) is grey; after the release it is white again.
    EXPECT_EQ(at(player(1)->grab().toImage(), 0, 5), test::kGrey);
    QTest::mouseRelease(player(1), Qt::LeftButton, Qt::NoModifier, {20, 10});
    EXPECT_EQ(at(player(1)->grab().toImage(), 0, 5), test::kWhite);
}

// In insert mode the picture carries the insert badge at (5, 5) and an orange ring 4 pixels left
// of the highlight's centre. The grab's corners and edges show the black border; committing an
// event clears the badge, but the trail dot stays.
TEST_F(LiveInput, TheFieldShowsWhatItsPainterDrawsInsideABlackBorder) {
    startInsertMode(s(), desk.ports());  // the sheet's "Inserir novo evento após este"
    clickField({40, 60});
    desk.field().highlightOn = true;
    desk.field().highlightX = 200;
    desk.field().highlightY = 100;
    desk.repaintField();
    const QImage shown = field()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize c = field()->clientSize();
    QImage expected(c, QImage::Format_RGB32);
    {
        Canvas canvas(expected);
        paintFieldPane(canvas, fieldPaneView(s(), desk.field(), liveAttackIndication(s())));
    }
    EXPECT_EQ(shown.copy(1, 1, c.width(), c.height()), expected);
    EXPECT_TRUE(test::showsBitmap(expected, 5, 5, 335)) << "the insert badge";
    const PixelPoint ring = highlightPixel(c.width(), c.height(), s().sport, 200, 100);
    EXPECT_EQ(at(expected, ring.x - 4, ring.y), kOrange);
    for (QPoint p : {QPoint(0, 0), QPoint(shown.width() - 1, 7), QPoint(9, shown.height() - 1)})
        EXPECT_EQ(at(shown, p.x(), p.y()), rgb(0, 0, 0)) << p.x() << "," << p.y();

    click(player(0), {20, 10});
    clickRightHalf(0);
    ASSERT_EQ(s().events.size(), 1u);
    EXPECT_FALSE(test::showsBitmap(field()->picture(), 5, 5, 335)) << "the commit ends insert mode";
    EXPECT_EQ(at(field()->picture(), 40, 60), rgb(0, 0, 0)) << "the trail dot stays until it ages";
}

TEST_F(LiveInput, AResizeOfTheDeskWipesTheTrailFromThePicture) {
    clickField({300, 200});
    ASSERT_EQ(at(field()->picture(), 300, 200), rgb(0, 0, 0));
    const QRect pane = field()->geometry();
    setClientSize(1024, 720);
    // The taller desk leaves the field's geometry unchanged, yet the trail is still wiped.
    ASSERT_EQ(field()->geometry(), pane) << "a taller desk leaves the field as it is";
    EXPECT_TRUE(desk.field().trail.empty());
    EXPECT_NE(at(field()->picture(), 300, 200), rgb(0, 0, 0));
}

TEST_F(LiveInput, AnAgedTrailPointAndAMovedRingLeaveThePicture) {
    clickField({300, 200});
    // Advancing the fake time by kTrailSeconds makes the trail point old enough to be removed.
    time.t += kTrailSeconds;
    ASSERT_TRUE(ageClickTrail(desk.field(), desk.ports()));  // as the clock's tick does it
    EXPECT_NE(at(field()->picture(), 300, 200), rgb(0, 0, 0));

    const QSize c = field()->clientSize();
    FieldInput& f = desk.field();
    f.highlightOn = true;
    f.highlightX = 100;
    f.highlightY = 50;
    desk.repaintField();
    const PixelPoint first = highlightPixel(c.width(), c.height(), s().sport, 100, 50);
    EXPECT_EQ(at(field()->picture(), first.x - 4, first.y), kOrange);
    // Setting eraseOldPending with the old position makes the next repaint remove the first ring
    // and then clear the flag.
    f.eraseOldPending = true;
    f.oldX = f.highlightX;
    f.oldY = f.highlightY;
    f.highlightX = 250;
    f.highlightY = 150;
    desk.repaintField();
    const PixelPoint second = highlightPixel(c.width(), c.height(), s().sport, 250, 150);
    EXPECT_EQ(at(field()->picture(), second.x - 4, second.y), kOrange);
    EXPECT_NE(at(field()->picture(), first.x - 4, first.y), kOrange);
    EXPECT_FALSE(f.eraseOldPending);
}

// Runs `act` once the modal dialog it opens is up, then lets `inDialog` work in it.
template <typename Act, typename InDialog>
void withModalDialog(Act act, InDialog inDialog) {
    // seen is set only inside the timer, so the test fails if no dialog came up.
    bool seen = false;
    // A zero timer runs once the event loop turns, which happens inside the dialog's modal loop
    // while act() is still blocked.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<SubstitutionDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        inDialog(d);
        // The dialog is rejected if inDialog left it open, so act() can return.
        if (d->isVisible()) d->reject();
    });
    act();
    EXPECT_TRUE(seen);
}

// The roster has six players but only four are on buttons, so the substitution for Bia offers João
// 4 and Leo 10, not Caio 10, who is already on a button. Choosing Leo rewrites button 1, while the
// event already recorded keeps player 7.
TEST_F(LiveInput, SubstitutionOffersOnlyPlayersOnNoButton) {
    TeamRoster r;
    const std::vector<Player> players{{"Ana", 7, {}}, {"Jo\xE3o", 4, {}}, {"Bia", 9, {}}, {"Leo", 10, {}},
                                      {"Caio", 10, {}}, {"Duda", 11, {}}};
    // Each player goes into the next free slot, and the count grows with them.
    for (const Player& p : players) r.slots[static_cast<std::size_t>(r.count++)] = p;
    setRoster(s(), desk.ports(), r);
    QApplication::processEvents();
    runClock(1);
    click(player(0), {20, 10});
    clickField({100, 100});
    clickRightHalf(0);
    ASSERT_EQ(s().events.size(), 1u);

    withModalDialog([&] { click(player(1), {20, 10}, Qt::RightButton); },
                    [](SubstitutionDialog* d) {
                        EXPECT_EQ(d->windowTitle(), "Substituição");
                        EXPECT_EQ(d->findChild<QLabel*>("static101")->text(), "Bia");
                        QListWidget* list = d->findChild<QListWidget*>("list102");
                        QStringList lines;
                        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
                        EXPECT_EQ(lines, (QStringList{"João, 4", "Leo, 10"}));
                        list->setCurrentRow(1);
                        QTest::mouseClick(d->findChild<QPushButton*>("button1"), Qt::LeftButton);
                    });
    QApplication::processEvents();
    const PlayerButton& b = s().buttons.buttons[1];
    EXPECT_EQ(b.nameText(), "Leo");
    EXPECT_EQ(b.numberTextText(), "10");
    EXPECT_EQ(b.number, 10);
    EXPECT_EQ(s().events[0].player, 7u) << "recorded events keep their player";
    EXPECT_EQ(s().roster.count, 6);

    // Cancel, and OK with no line chosen, change nothing.
    const auto buttons = s().buttons.buttons;
    withModalDialog([&] { click(player(1), {20, 10}, Qt::RightButton); },
                    [](SubstitutionDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    withModalDialog([&] { click(player(1), {20, 10}, Qt::RightButton); },
                    [](SubstitutionDialog* d) {
                        d->findChild<QListWidget*>("list102")->clearSelection();
                        QTest::mouseClick(d->findChild<QPushButton*>("button1"), Qt::LeftButton);
                    });
    QApplication::processEvents();
    EXPECT_EQ(s().buttons.buttons, buttons);

    click(player(1), {20, 10});
    clickField({100, 100});
    clickRightHalf(0);
    ASSERT_EQ(s().events.size(), 2u);
    // Button 1 now holds Leo, so the new event carries player 10.
    EXPECT_EQ(s().events[1].player, 10u) << "later events carry the new number";
}

// Ctrl+Z on the main window removes the committed event, and Ctrl+Y restores a record equal to the
// original.
TEST_F(LiveInput, CtrlZTakesBackTheCommittedEventAndCtrlYBringsItBack) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    click(player(0), {20, 10});
    clickField({120, 80});
    clickRightHalf(0);
    ASSERT_EQ(s().events.size(), 1u);
    const EventRecord recorded = s().events[0];
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s().events.size(), 0u);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(s().events.size(), 1u);
    EXPECT_EQ(s().events[0], recorded);
}

}  // namespace
}  // namespace vexto
