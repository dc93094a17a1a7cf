// The event sheet window: rows, selection and the ring, keys, scrolling, its context menu,
// undo, closing and its caption.
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QSignalSpy>

#include "sheet_fixture.h"

namespace vexto {
namespace {

using test::SheetFixture;

// The row windows are placed at x 35, 16 pixels apart and 17 pixels tall, so neighbouring rows
// share one pixel line; row 0 starts at y 16.
TEST_F(SheetFixture, IsTheSubWindowOfItsWindowClassesAndShowsWhatThePainterDraws) {
    EXPECT_EQ(sheet()->objectName(), "ZarnoWb");
    EXPECT_EQ(sheet()->windowTitle(), "Planilha de Eventos");
    EXPECT_EQ(sheet()->mdiArea(), window.deskArea());
    EXPECT_TRUE(desk.sheetShown);
    EXPECT_EQ(body()->objectName(), "ZarnoWc");
    const auto rows = body()->findChildren<SheetRow*>();
    ASSERT_EQ(rows.size(), 64);
    for (int i : {0, 1, 63}) {
        EXPECT_EQ(row(i)->objectName(), "ZarnoWf");
        EXPECT_EQ(row(i)->geometry(), QRect(35, 16 * (i + 1), 1280, 17)) << i;
    }

    recordMany(3);
    // Three events give a maximum of 4, which is the count plus one.
    EXPECT_EQ(body()->verticalScrollBar()->maximum(), 4) << "the scroll range runs to count + 1";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(body()->rowView(i).event) << i;
    EXPECT_FALSE(body()->rowView(3).event);
    // Rows 0 to 2 filled, the rest empty but numbered 4, 5, ... in the body's column: the
    // window shows exactly the painter's picture of the sheet.
    EXPECT_EQ(shownBody(), expectedBody());
}

// The events come out of recordMany with x = i and y = 2i, so row 2 rings (2, 4) and row 1 rings
// (1, 2).
TEST_F(SheetFixture, AClickSelectsTheRowAndRingsItsEventOnTheField) {
    recordMany(3);
    QSignalSpy fieldRepaints(&desk, &Desk::fieldRepaint);
    const FieldInput& f = desk.field();

    click(row(2), {50, 8});
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(f.highlightOn);
    EXPECT_EQ(f.highlightX, 2u);
    EXPECT_EQ(f.highlightY, 4u);
    // The first selection has no earlier ring to erase.
    EXPECT_FALSE(f.eraseOldPending);
    EXPECT_GE(fieldRepaints.count(), 1);
    QApplication::processEvents();
    EXPECT_EQ(shownBody(), expectedBody()) << "the selected row is navy";

    click(row(1), {50, 8});  // the old ring is erased, the new one drawn
    EXPECT_EQ(selected(), 1);
    // The second click queues the erasure of the old ring at (2, 4) and moves the ring to the new
    // event.
    EXPECT_TRUE(f.eraseOldPending);
    EXPECT_EQ(f.oldX, 2u);
    EXPECT_EQ(f.oldY, 4u);
    EXPECT_EQ(f.highlightX, 1u);
    EXPECT_EQ(f.highlightY, 2u);

    const int before = static_cast<int>(fieldRepaints.count());
    // With three events, row 3 is empty: neither button changes the selection, asks for a field
    // repaint or opens a menu.
    click(row(3), {50, 8});  // past the last event
    click(row(3), {50, 8}, Qt::RightButton);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(fieldRepaints.count(), before);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu past the last event";
}

TEST_F(SheetFixture, KeysScrollThenSelectAndRing) {
    recordMany(40);
    setBodyHeight(158);
    QTest::keyClick(&window, Qt::Key_PageDown);
    // Until player buttons exist, PageDown on the main window does not reach the sheet.
    EXPECT_EQ(selected(), -1) << "without player buttons the main window keeps its keys";
    desk.document().run(rebuildPlayerButtons, {"Ana, 10"});
    QApplication::processEvents();
    // Each case gives the scroll position and selection before the key, the key, whether it is
    // sent through the main window, and the state expected afterwards.
    struct Case {
        std::int64_t top, selected;  // before
        Qt::Key key;
        bool throughMainWindow;
        std::int64_t topAfter, selectedAfter;
    };
    const std::vector<Case> cases = {
        {0, -1, Qt::Key_Down, false, 1, 0},      // nothing selected: the first event
        {0, -1, Qt::Key_Up, true, 0, 39},        // nothing selected: the last event
        {5, 10, Qt::Key_PageUp, false, 0, 0},    // from below 25 it lands on the first
        {0, 0, Qt::Key_PageDown, true, 25, 25},
        {30, 30, Qt::Key_PageDown, false, 38, 39},  // never past the last event
        {3, 0, Qt::Key_Up, true, 2, 0},          // the first stays selected
        {10, 12, Qt::Key_Down, false, 11, 13},
    };
    for (const Case& c : cases) {
        body()->verticalScrollBar()->setValue(static_cast<int>(c.top));
        // Selection goes through the core command; -1 clears it.
        desk.document().run(selectEvent, static_cast<std::int32_t>(c.selected));
        ASSERT_EQ(body()->topIndex(), c.top);
        if (c.throughMainWindow)
            QTest::keyClick(&window, c.key);
        else
            QTest::keyClick(body(), c.key);
        EXPECT_EQ(body()->topIndex(), c.topAfter) << c.key << " from " << c.top;
        EXPECT_EQ(selected(), c.selectedAfter) << c.key << " from " << c.selected;
        EXPECT_EQ(body()->verticalScrollBar()->value(), c.topAfter);
        EXPECT_TRUE(desk.field().highlightOn);
        // After every key the ring sits on the x of the newly selected event.
        EXPECT_EQ(desk.field().highlightX, event(static_cast<std::size_t>(c.selectedAfter)).x);
    }
    QApplication::processEvents();
    EXPECT_EQ(shownBody(), expectedBody());
}

// Counts the paints of the row windows.
class PaintCounter : public QObject {
public:
    // Paint events are counted for each receiving object. The filter returns false, so the paint
    // still happens.
    std::map<QObject*, int> paints;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints[o];
        return false;
    }
};

// A scroll, a key step or a renamed action must repaint each row in view exactly once, so no row
// can be left showing stale text.
TEST_F(SheetFixture, AScrollOrNewActionNamesRepaintEveryRowOnScreen) {
    recordMany(40);
    setBodyHeight(158);
    // The short waits let pending paints finish, so only paints caused by the step under test are
    // counted.
    QTest::qWait(20);
    PaintCounter counter;
    for (int i = 0; i < kSheetRows; ++i) row(i)->installEventFilter(&counter);
    body()->verticalScrollBar()->setValue(10);
    QTest::qWait(20);
    for (int i = 0; i < sheetRowsInView(158); ++i) EXPECT_EQ(counter.paints[row(i)], 1) << "row " << i;
    counter.paints.clear();
    QTest::keyClick(body(), Qt::Key_Down);
    QTest::qWait(20);
    for (int i = 0; i < sheetRowsInView(158); ++i) EXPECT_EQ(counter.paints[row(i)], 1) << "row " << i;
    counter.paints.clear();
    // The changed copy of the action table goes in through a core command, as an edit from the
    // screens would.
    ActionTable renamed = desk.session().actions;
    renamed[0].name = "Toque";  // every row shows the new name
    desk.document().run(applyScreenActions, renamed);
    QTest::qWait(20);
    for (int i = 0; i < sheetRowsInView(158); ++i) EXPECT_EQ(counter.paints[row(i)], 1) << "row " << i;
}

// On an empty sheet the keys select nothing, leave the scroll position at 0 and light no ring.
TEST_F(SheetFixture, KeysOnAnEmptySheetSelectNothing) {
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_PageDown}) QTest::keyClick(body(), key);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(body()->topIndex(), 0);
    EXPECT_FALSE(desk.field().highlightOn);
}

// With 100 events the scroll bar's maximum is 101, yet every action stops the top index at 98,
// which is the count minus 2.
TEST_F(SheetFixture, TheScrollBarKeepsItsLimits) {
    recordMany(100);
    QScrollBar* bar = body()->verticalScrollBar();
    struct Case {
        int from;
        QAbstractSlider::SliderAction action;
        int thumb;  // for a drag of the thumb
        std::int64_t expected;
    };
    // The page step is 25 here, so a page up from 30 lands on 5 and a page down from 90 is held at
    // 98.
    const std::vector<Case> cases = {
        {0, QAbstractSlider::SliderSingleStepSub, 0, 0},
        {5, QAbstractSlider::SliderSingleStepSub, 0, 4},
        {98, QAbstractSlider::SliderSingleStepAdd, 0, 98},  // at most count - 2
        {30, QAbstractSlider::SliderPageStepSub, 0, 5},
        {90, QAbstractSlider::SliderPageStepAdd, 0, 98},
        {10, QAbstractSlider::SliderMove, 101, 98},         // the thumb dragged to the end
        {10, QAbstractSlider::SliderMove, 50, 50},
    };
    for (const Case& c : cases) {
        bar->setValue(c.from);
        ASSERT_EQ(body()->topIndex(), c.from);
        // A thumb drag is simulated with setSliderPosition; every other case goes through the
        // slider's own action.
        if (c.action == QAbstractSlider::SliderMove)
            bar->setSliderPosition(c.thumb);
        else
            bar->triggerAction(c.action);
        EXPECT_EQ(body()->topIndex(), c.expected) << c.action << " from " << c.from;
        EXPECT_EQ(bar->value(), c.expected);
    }
    EXPECT_EQ(bar->maximum(), 101);
    QApplication::processEvents();
    EXPECT_EQ(shownBody(), expectedBody());
}

// At height 128, 7 rows are in view, so 40 appends put the top at 35 and row 4 shows event 39, the
// newest.
TEST_F(SheetFixture, AppendsKeepTheNewestEventsInView) {
    setBodyHeight(128);  // v = 128 / 16 - 1 = 7
    recordMany(40);
    EXPECT_EQ(body()->topIndex(), 35);
    EXPECT_EQ(body()->verticalScrollBar()->value(), 35);
    // The maximum is 41, which is the count plus one.
    EXPECT_EQ(body()->verticalScrollBar()->maximum(), 41);
    EXPECT_TRUE(body()->rowView(4).event);
    EXPECT_EQ(body()->rowView(4).event->x, 39u) << "the newest event is in view";
    EXPECT_EQ(shownBody(), expectedBody());

    // At height 30 the top becomes 39, so only the newest event is left in view.
    setBodyHeight(30);  // made lower, it keeps the newest event in view
    EXPECT_EQ(body()->topIndex(), 39);
    setBodyHeight(158);
    EXPECT_EQ(body()->topIndex(), 40 - 8 + 2);
    // Once the scout has scrolled back, later resizes keep that position instead of jumping to the
    // newest events.
    body()->verticalScrollBar()->setValue(3);  // scrolled back by the scout: it stays there
    setBodyHeight(128);
    EXPECT_EQ(body()->topIndex(), 3);
}

// A right press on row 1 selects it and opens the menu. The first Down highlights the first item
// and the second Down the insert item, which Return triggers. The next event then goes in at index
// 2, pushing the old event 2 (x 2) to index 3, and insert mode ends after that one event.
TEST_F(SheetFixture, InsertModeFromTheContextMenuPutsTheNextEventAfterTheRow) {
    recordMany(5);
    click(row(1), {50, 8}, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, body()->contextMenu());
    EXPECT_EQ(selected(), 1) << "the right press selects the row";
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Editar este evento", "Inserir novo evento após este", "Deletar este evento"}));
    EXPECT_EQ(menu->defaultAction(), menu->actions().first()) << "the first item is the bold default";

    QTest::keyClick(menu, Qt::Key_Down);  // "Editar este evento"
    QTest::keyClick(menu, Qt::Key_Down);  // "Inserir novo evento após este"
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(desk.session().recording.insertMode);

    record(99, 300, 200);
    ASSERT_EQ(count(), 6u);
    EXPECT_EQ(event(2).player, 99u) << "inserted after the selected row";
    EXPECT_EQ(event(2).x, 300u);
    EXPECT_EQ(event(3).x, 2u);
    EXPECT_FALSE(desk.session().recording.insertMode);
    EXPECT_EQ(body()->topIndex(), 0);
    QApplication::processEvents();
    EXPECT_EQ(shownBody(), expectedBody());
}

TEST_F(SheetFixture, DeleteFromTheContextMenuAndTheFirstRowRefused) {
    recordMany(5);
    const auto deleteRow = [&](int i) {
        click(row(i), {50, 8}, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // "sheet102" is the delete item of the row's menu.
        menu->findChild<QAction*>("sheet102")->trigger();
        EXPECT_FALSE(menu->isVisible());
    };

    // Deleting the selected last event moves the selection, and with it the ring, to the new last
    // event, x 3.
    deleteRow(4);  // the selected last event: the selection moves to the new last one
    ASSERT_EQ(count(), 4u);
    EXPECT_EQ(selected(), 3);
    EXPECT_TRUE(prompter.asked.empty()) << "no confirmation";
    EXPECT_EQ(desk.field().highlightX, 3u) << "the ring follows the selection";

    // Deleting the first row is refused with an error message, and event 0 is kept.
    deleteRow(0);
    EXPECT_EQ(count(), 4u);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().kind, "message");
    EXPECT_EQ(prompter.last().icon, MessageIcon::Error);
    EXPECT_EQ(prompter.last().title, "Impossível Deletar");
    EXPECT_EQ(prompter.last().text, "A aplicação não permite que o primeiro evento seja deletado.");
    EXPECT_EQ(event(0).x, 0u);
    QApplication::processEvents();
    EXPECT_EQ(shownBody(), expectedBody());
}

// Undoing a delete puts event 37 back at its index, selects it and scrolls it into view, even
// though the bar was moved to 0 in between.
TEST_F(SheetFixture, UndoOfADeleteBringsTheRowBackSelectedAndInView) {
    setBodyHeight(128);
    recordMany(40);
    ASSERT_EQ(body()->topIndex(), 35);
    // With the top at 35, row 2 shows event 37.
    click(row(2), {50, 8}, Qt::RightButton);  // event 37
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>("sheet102")->trigger();
    ASSERT_EQ(count(), 39u);
    body()->verticalScrollBar()->setValue(0);  // the scout scrolls away

    pressCtrlZ();
    ASSERT_EQ(count(), 40u);
    EXPECT_EQ(event(37).x, 37u);
    EXPECT_EQ(selected(), 37);
    const std::int64_t top = body()->topIndex();
    EXPECT_TRUE(top <= 37 && 37 < top + sheetRowsInView(128)) << "first row " << top;
    EXPECT_EQ(desk.field().highlightX, 37u);
    QApplication::processEvents();
    EXPECT_EQ(shownBody(), expectedBody());
}

TEST_F(SheetFixture, ClosingHidesTheRingAndTheMenuOpensItWithNothingSelected) {
    recordMany(3);
    click(row(1), {50, 8});
    ASSERT_TRUE(desk.field().highlightOn);
    QSignalSpy fieldRepaints(&desk, &Desk::fieldRepaint);
    sheet()->close();
    // Runs the queued deferred deletes now, so the closed sheet is gone before eventSheet() is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.eventSheet(), nullptr);
    EXPECT_FALSE(desk.sheetShown);
    EXPECT_FALSE(desk.field().highlightOn);
    EXPECT_GE(fieldRepaints.count(), 1);

    recordMany(40);  // nothing shows them: no harm
    trigger(603);
    QApplication::processEvents();
    ASSERT_NE(window.eventSheet(), nullptr);
    EXPECT_TRUE(desk.sheetShown);
    EXPECT_EQ(selected(), -1);
    EXPECT_FALSE(desk.field().highlightOn);
    // Three earlier events plus 40 more make 43, and the reopened sheet starts at the top index an
    // append of the 43rd event would give.
    EXPECT_EQ(body()->topIndex(), topIndexAfterAppend(43, body()->clientHeight())) << "it opens on the newest events";
    EXPECT_EQ(shownBody(), expectedBody());
}

// A new game empties the rows, resets the top to 0, clears the selection and puts out the ring.
TEST_F(SheetFixture, ANewGameEmptiesTheSheetAndPutsOutTheRing) {
    recordMany(30);
    click(row(1), {50, 8});
    desk.document().run(startNewGame, {}, 0);
    QApplication::processEvents();
    EXPECT_EQ(body()->topIndex(), 0);
    EXPECT_EQ(selected(), -1);
    EXPECT_FALSE(desk.field().highlightOn);
    EXPECT_FALSE(body()->rowView(0).event);
    EXPECT_EQ(shownBody(), expectedBody());
}

// The sheet's grab must look the same whether the sheet or the status pane is the active
// subwindow.
TEST_F(SheetFixture, TheCaptionLooksActiveWhileAnotherSubWindowIsActive) {
    QMdiArea* area = window.deskArea();
    area->setActiveSubWindow(sheet());
    QApplication::processEvents();
    const QImage active = sheet()->grab().toImage();
    QMdiSubWindow* status = window.statusPane();
    ASSERT_NE(status, nullptr);
    area->setActiveSubWindow(status);
    QApplication::processEvents();
    ASSERT_EQ(area->activeSubWindow(), status);
    EXPECT_FALSE(sheet()->windowState() & Qt::WindowActive);
    EXPECT_EQ(sheet()->grab().toImage(), active);
}

}  // namespace
}  // namespace vexto
