// The status pane: the watch menu and the counts it keeps as events come and go, the two
// layouts, the direction pictures, its caption, and closing and reopening.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

#include <functional>

#include "input/status_pane.h"
#include "input/status_pane_painter.h"
#include "model/change_log.h"
#include "model/field_input.h"
#include "model/recording.h"
#include "pane_pictures.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

// The action codes the tests record as Passe and Cruzamento.
constexpr int kPasse = 7000, kCruzamento = 7001;

// Fixture for the status pane. It records events into the arranged session and compares the pane's
// grabbed body with a fresh painting.
class StatusPaneTest : public test::UiFixture {
protected:
    Session& s() { return vexto::test::arranged(desk); }
    Ports& p() { return desk.ports(); }
    StatusPane* pane() { return window.statusPane(); }
    QWidget* body() { return pane()->body(); }

    // One event through the recording road: player, field, action.
    void record(std::uint32_t code, std::uint8_t outcome) {
        choosePlayer(s(), p(), 7);
        releasePlayer(s(), p());
        fieldPress(s(), field_, p(), 100, 100, 603, 383);
        fieldRelease(s(), field_, p(), 603, 383);
        chooseAction(s(), p(), code, outcome);
    }
    // The picture the pane should show, its counts taken afresh over every event.
    QImage expected() {
        return test::paintedPicture(body()->size(),
                                    [&](Canvas& c) { paintStatusPane(c, statusView(s()), pane()->watchMenuOpen()); });
    }
    // Text in the form "correct / wrong (total)", for example "3 / 1 (4)".
    QString countsShown() {
        const OutcomeCounts c = pane()->watchedCounts();
        return QString::fromStdString(watchCountsText(c.correct, c.wrong));
    }
    // Clicks the pane's body at `at`; when the watch menu opens, `inMenu` runs on it and the
    // menu is closed afterwards. Returns whether a menu opened.
    bool clickBody(QPoint at, const std::function<void(QMenu*)>& inMenu = {}) {
        bool opened = false;
        // The zero-delay timer fires inside the event loop that the popup menu runs, so it can act
        // on the open menu. When no popup is active it does nothing.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            opened = true;
            if (inMenu) inMenu(menu);
            // The menu is closed if it is still open, so that click() returns.
            if (menu->isVisible()) menu->close();
        });
        click(body(), at);
        QApplication::processEvents();  // the check runs even when no menu opened
        return opened;
    }
    // Chooses `item` in the watch menu; `items` and `bold` receive its texts and default item.
    void choose(const QString& item, QStringList* items = nullptr, QString* bold = nullptr) {
        // In the layout below a width of 371, (20, 45) lies on the watch button.
        const bool opened = clickBody(QPoint(20, 45), [&](QMenu* menu) {
            EXPECT_TRUE(pane()->watchMenuOpen());
            EXPECT_EQ(test::shownPicture(body()), expected()) << "the button is drawn pressed";
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (items) *items << a->text();
                if (a->text() == item) chosen = a;
            }
            // The menu's default action is the bold item, which is the currently watched action.
            if (bold && menu->defaultAction()) *bold = menu->defaultAction()->text();
            ASSERT_NE(chosen, nullptr) << item.toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        });
        EXPECT_TRUE(opened);
        // Once the choice is made, the pane no longer reports the menu as open.
        EXPECT_FALSE(pane()->watchMenuOpen());
    }

private:
    FieldInput field_;
};

TEST_F(StatusPaneTest, TheWatchMenuChoosesTheActionWhoseCountsTheBlockShows) {
    newGame();
    ASSERT_TRUE(desk.statusShown);
    EXPECT_EQ(pane()->objectName(), "ZarnoWg");
    EXPECT_EQ(pane()->windowTitle(), "Status");
    // Outcome 3 counts as correct and 4 as wrong: Passe with 3, 4, 3, 3 later shows "3 / 1 (4)",
    // and the one Cruzamento with 4 shows "0 / 1 (1)".
    for (std::uint8_t o : {3, 4, 3, 3}) record(kPasse, o);
    record(kCruzamento, 4);
    EXPECT_EQ(test::shownPicture(body()), expected()) << "Nenhum";

    QStringList items;
    QString bold;
    choose("Passe", &items, &bold);
    QStringList names;
    for (const ActionDef& a : s().actions) names << QString::fromLatin1(a.name.c_str());
    names << "Nenhum";
    // The menu lists every action in table order, then Nenhum.
    EXPECT_EQ(items, names) << "every action of the table, the hidden carry too, then Nenhum";
    EXPECT_EQ(bold, "Nenhum");
    // watchedAction holds 1 for Passe, 2 for Cruzamento and 0 for Nenhum.
    EXPECT_EQ(s().watchedAction, 1);
    EXPECT_EQ(countsShown(), "3 / 1 (4)");
    EXPECT_EQ(test::shownPicture(body()), expected());

    bold.clear();
    choose("Cruzamento", nullptr, &bold);
    EXPECT_EQ(bold, "Passe") << "the watched action is the bold item";
    EXPECT_EQ(s().watchedAction, 2);
    EXPECT_EQ(countsShown(), "0 / 1 (1)");
    choose("Nenhum");
    EXPECT_EQ(s().watchedAction, 0);
    EXPECT_EQ(test::shownPicture(body()), expected());

    // Closing the menu without a choice changes nothing.
    EXPECT_TRUE(clickBody(QPoint(20, 45)));
    // A menu that closes without a choice leaves the watched action at 0.
    EXPECT_EQ(s().watchedAction, 0);
}

TEST_F(StatusPaneTest, CountsFollowCommitsEditsDeletesUndoAndANewGame) {
    newGame();
    setWatchedAction(s(), p(), 1);
    EXPECT_EQ(test::shownPicture(body()), expected()) << "no events: the name alone";
    record(kPasse, 3);
    record(kPasse, 4);
    record(kCruzamento, 3);
    record(kPasse, 3);
    // The Passe events are 3, 4 and 3, which gives 2 / 1 (3).
    EXPECT_EQ(countsShown(), "2 / 1 (3)");
    EventRecord e = s().events[2];
    e.actionCode = kPasse;
    e.outcome = 4;
    // Event 2 changes from a correct Cruzamento to a wrong Passe, giving 2 / 2 (4). Deleting event
    // 1 (a wrong Passe) then gives 2 / 1 (3).
    editEventAt(s(), p(), 2, e);
    EXPECT_EQ(countsShown(), "2 / 2 (4)");
    deleteEventAt(s(), p(), 1);
    EXPECT_EQ(countsShown(), "2 / 1 (3)");
    // The first undo restores the deletion (2 / 2), the second undoes the edit (2 / 1), and redo
    // reapplies the edit (2 / 2).
    undo(s(), p());
    EXPECT_EQ(countsShown(), "2 / 2 (4)");
    undo(s(), p());
    EXPECT_EQ(countsShown(), "2 / 1 (3)");
    redo(s(), p());
    EXPECT_EQ(countsShown(), "2 / 2 (4)");
    EXPECT_EQ(test::shownPicture(body()), expected());

    // Another action table: the watched entry names another code now.
    applyScreenActions(s(), p(), {{"Chute", kCruzamento}, {"Passe", kPasse}});
    EXPECT_EQ(countsShown(), "0 / 0 (0)");
    EXPECT_EQ(test::shownPicture(body()), expected());
    // A new game resets the watched action to 0.
    startNewGame(s(), p(), {}, 0);
    EXPECT_EQ(s().watchedAction, 0);
    EXPECT_EQ(test::shownPicture(body()), expected());
}

// Below a width of 371 the button answers at (4, 36) and (51, 58) but not at (3, 40) or (180, 10).
// At 371 it answers at (171, 3) and (217, 25), and (20, 45) no longer hits it.
TEST_F(StatusPaneTest, TheWatchBlockMovesRightOfThePicturesFromAWidthOf371) {
    newGame();
    setWatchedAction(s(), p(), 1);
    record(kPasse, 3);
    ASSERT_LT(body()->width(), 371);
    EXPECT_TRUE(clickBody(QPoint(4, 36)));
    EXPECT_TRUE(clickBody(QPoint(51, 58)));
    EXPECT_FALSE(clickBody(QPoint(3, 40))) << "beside the button";
    EXPECT_FALSE(clickBody(QPoint(180, 10)));
    EXPECT_EQ(test::shownPicture(body()), expected());
    const QImage narrow = test::shownPicture(body());

    // Widening the pane by the body's shortfall makes the body exactly 371 pixels wide.
    pane()->resize(pane()->width() + 371 - body()->width(), pane()->height());
    QApplication::processEvents();
    ASSERT_EQ(body()->width(), 371);
    EXPECT_TRUE(clickBody(QPoint(171, 3)));
    EXPECT_TRUE(clickBody(QPoint(217, 25)));
    EXPECT_FALSE(clickBody(QPoint(20, 45)));
    EXPECT_EQ(test::shownPicture(body()), expected());
    // Only the top-left 331 x 60 area is compared, because the narrow grab is no larger than that.
    EXPECT_NE(test::shownPicture(body()).copy(0, 0, 331, 60), narrow.copy(0, 0, 331, 60));
}

TEST_F(StatusPaneTest, DirectionPicturesFollowTheAttack) {
    newGame();
    const QImage leftToRight = test::shownPicture(body());
    EXPECT_EQ(leftToRight, expected());
    // Command 601 sets attackDirection to 1, and the direction pictures must change with it.
    trigger(601);
    ASSERT_EQ(s().attackDirection, 1u);
    EXPECT_EQ(test::shownPicture(body()), expected());
    EXPECT_NE(test::shownPicture(body()), leftToRight);
}

TEST_F(StatusPaneTest, TheCaptionLooksActiveWhateverWindowIsActive) {
    newGame();
    QMdiArea* area = window.deskArea();
    // Only the top 20 pixels of each grab are compared as the caption.
    auto caption = [](QWidget* w) { return w->grab().toImage().copy(0, 0, w->width(), 20); };
    area->setActiveSubWindow(pane());
    QApplication::processEvents();
    const QImage active = caption(pane());

    // An ordinary sub-window looks different once another is active; the status pane not.
    auto* other = area->addSubWindow(new QWidget);
    other->setWindowTitle("Status");
    other->setGeometry(pane()->geometry().translated(0, -200));
    other->show();
    area->setActiveSubWindow(other);
    QApplication::processEvents();
    const QImage otherActive = caption(other);
    area->setActiveSubWindow(pane());
    QApplication::processEvents();
    // This check shows that an ordinary caption does change when another window becomes active, so
    // the equality below has force.
    ASSERT_NE(caption(other), otherActive);
    area->setActiveSubWindow(other);
    QApplication::processEvents();
    EXPECT_EQ(caption(pane()), active);
    delete other;
}

TEST_F(StatusPaneTest, ClosedAndReopenedFromTheMenuTheWatchedActionStays) {
    newGame();
    setWatchedAction(s(), p(), 2);
    QPointer<StatusPane> first = pane();
    EXPECT_TRUE(first->close());
    // Closing deletes the pane later, so the QPointer reads null only after the deferred deletes
    // are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(desk.statusShown);
    // The event is recorded while no pane exists. The reopened pane still counts it, showing "1 /
    // 0 (1)".
    record(kCruzamento, 3);  // while no pane counts

    trigger(606);
    ASSERT_TRUE(desk.statusShown);
    ASSERT_NE(pane(), nullptr);
    // The pane reopens at this fixed geometry, and the watched action set before closing is kept.
    EXPECT_EQ(pane()->geometry(), QRect(496, 530, 331, 160));
    EXPECT_EQ(s().watchedAction, 2);
    EXPECT_EQ(countsShown(), "1 / 0 (1)");
    EXPECT_EQ(test::shownPicture(body()), expected());
}

}  // namespace
}  // namespace vexto
