// "Editar Evento" opened from the sheet, and the position chooser it opens.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "input/edit_event_dialog.h"
#include "input/field_pane_painter.h"
#include "input/position_chooser.h"
#include "input/position_chooser_widget.h"
#include "paint/bitmaps.h"
#include "sheet_fixture.h"

namespace vexto {
namespace {

class EditEventTest : public test::SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        setBodyHeight(158);
        TeamRoster roster;
        const std::vector<Player> players = {{"Ana", 10, {}}, {"Bia", 7, {}}, {"Caio", 1, {}}, {"Duda", 100, {}}};
        for (std::size_t i = 0; i < players.size(); ++i) roster[i] = players[i];
        roster.count = static_cast<std::int32_t>(players.size());
        desk.document().run(setRoster, roster);
        recordMany(5);
        record(10, 100, 50, 7000);  // event 5: player 10, "Passe", correct
    }
    void doubleClickRow(int i) {
        click(row(i), {50, 8});
        QTest::mouseDClick(row(i), Qt::LeftButton, Qt::NoModifier, {50, 8});
    }
    template <typename W>
    static W* child(QWidget* d, const char* name) {
        W* w = d->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void setText(QWidget* d, const char* name, const QString& text) {
        auto* e = child<QLineEdit>(d, name);
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    static QStringList items(QComboBox* list) {
        QStringList t;
        for (int i = 0; i < list->count(); ++i) t << list->itemText(i);
        return t;
    }
    static void press(QWidget* d, const char* button) { QTest::mouseClick(child<QPushButton>(d, button), Qt::LeftButton); }
};

// Double-clicking row 5 opens its event, and OK with nothing changed must leave the event and the
// undo history exactly as they were.
TEST_F(EditEventTest, DoubleClickOpensTheEventAndOkWithoutChangesKeepsIt) {
    const EventRecord before = event(5);
    // The history size is taken first so the test can show that an unchanged OK pushes no undo
    // step.
    const std::size_t history = desk.log().history.size();
    withModal<EditEventDialog>([&] { doubleClickRow(5); }, [&](EditEventDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Editar Evento");
        auto* players = child<QComboBox>(d, "list101");
        // The list is sorted as text, compared character by character, so "100, Duda" comes before
        // "7, Bia" and "1, Caio" comes first.
        EXPECT_EQ(items(players), (QStringList{"1, Caio", "10, Ana", "100, Duda", "7, Bia"})) << "sorted by text";
        EXPECT_EQ(players->currentText(), "10, Ana");
        auto* actions = child<QComboBox>(d, "list102");
        EXPECT_EQ(actions->count(), 9);
        EXPECT_EQ(actions->currentText(), "Passe [7000]");
        // Event 5 was recorded as correct, so this radio button is the one that stands for the
        // correct outcome.
        EXPECT_TRUE(child<QRadioButton>(d, "radio502")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "edit201")->text(), "100");
        EXPECT_EQ(child<QLineEdit>(d, "edit202")->text(), "50");
        EXPECT_EQ(child<QLineEdit>(d, "edit301")->text(), QString::number(before.period));
        EXPECT_EQ(child<QLineEdit>(d, "edit302")->text(), QString::number(before.minutes));
        EXPECT_EQ(child<QLineEdit>(d, "edit303")->text(), QString::number(before.seconds));
        press(d, "button1");
    });
    EXPECT_EQ(selected(), 5);
    EXPECT_EQ(event(5), before);
    EXPECT_EQ(desk.log().history.size(), history) << "nothing changed, nothing to undo";
}

// Each field is edited and confirmed. The expected record shows how the input is taken: 400 is
// kept as typed, "x" becomes 0, minutes 300 is stored as 300 - 256 = 44, and 61 seconds is kept.
TEST_F(EditEventTest, OkWritesEveryFieldThroughTheCoreAndTheRowShowsIt) {
    withModal<EditEventDialog>([&] { doubleClickRow(5); }, [&](EditEventDialog* d) {
        child<QComboBox>(d, "list101")->setCurrentText("7, Bia");
        child<QComboBox>(d, "list102")->setCurrentText("Finalização [7004]");
        QTest::mouseClick(child<QRadioButton>(d, "radio503"), Qt::LeftButton);  // "Errado"
        setText(d, "edit201", "400");  // no range test
        setText(d, "edit202", "x");    // not a number: 0
        setText(d, "edit301", "2");
        setText(d, "edit302", "300");  // kept to a byte: 44
        setText(d, "edit303", "61");
        press(d, "button1");
    });
    // The fields run as player 7, period 2, minutes 44, seconds 61, action 7004, outcome wrong, x
    // 400, y 0.
    EXPECT_EQ(event(5), (EventRecord{7, 2, 44, 61, 7004, kOutcomeWrong, 400, 0}));
    QApplication::processEvents();
    EXPECT_EQ(shownBody(), expectedBody());
    // The selected row's mark is now the wrong one.
    const QImage shown = row(5)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The row's 14 x 14 outcome mark sits one pixel inside the row's border and 64 pixels along,
    // and is compared with its bitmap.
    EXPECT_EQ(shown.copy(1 + 64, 1, 14, 14), bitmap(886).convertToFormat(QImage::Format_RGB32));

    // A single Ctrl+Z restores both the outcome and x, so the whole dialog edit is one undo step.
    pressCtrlZ();  // one step of the edit history
    EXPECT_EQ(event(5).outcome, kOutcomeCorrect);
    EXPECT_EQ(event(5).x, 100u);
}

// A point picked in the chooser fills X and Y in the dialog, but Cancel afterwards leaves the
// stored event untouched.
TEST_F(EditEventTest, TheChooserFillsXAndYAndCancelDropsEverything) {
    const EventRecord before = event(5);
    withModal<EditEventDialog>(
        [&] {  // "Editar este evento" does what a double click does
            click(row(5), {50, 8}, Qt::RightButton);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            menu->findChild<QAction*>("sheet103")->trigger();
        },
        [&](EditEventDialog* d) {
            QPushButton* choose = child<QPushButton>(d, "button203");
            EXPECT_EQ(choose->text(), "Escolher Visualmente");
            QTest::mouseClick(choose, Qt::LeftButton);
            PositionChooser* chooser = d->chooser();
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->objectName(), "ZarnoWd");
            EXPECT_EQ(chooser->windowTitle(), "Seleção de Posição");
            EXPECT_TRUE(chooser->isVisible());
            // 332 x 212 is the 330 x 210 client area plus a one-pixel border on each side, which
            // is why the grab is compared from (1, 1).
            EXPECT_EQ(chooser->size(), QSize(332, 212));
            // The chooser opens with its top-left corner on the button's top-left corner, in
            // global coordinates.
            EXPECT_EQ(chooser->pos(), choose->mapToGlobal(QPoint(0, 0)));
            // The field without attack indication and the mark centred on (100, 50).
            QImage expected(330, 210, QImage::Format_RGB32);
            {
                // The canvas lives in its own scope so it is gone before the image is compared.
                Canvas c(expected);
                paintPositionChooser(c, SportKind::Soccer, {100, 50});
            }
            const QImage shown = chooser->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown.copy(1, 1, 330, 210), expected);

            // Column 0 is the border, not the picture, so the click picks nothing and X keeps 100.
            QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, {0, 5});  // its left border: outside
            EXPECT_TRUE(chooser->isVisible());
            EXPECT_EQ(child<QLineEdit>(d, "edit201")->text(), "100");
            // Widget point (201, 121) is client point (200, 120) once the border is taken off, and
            // at one pixel per stored unit that gives X 200 and Y 120.
            QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, {201, 121});
            // Lets queued events run before the chooser pointer is read again.
            QApplication::processEvents();
            EXPECT_EQ(d->chooser(), nullptr) << "one click inside picks and closes";
            EXPECT_EQ(child<QLineEdit>(d, "edit201")->text(), "200");
            EXPECT_EQ(child<QLineEdit>(d, "edit202")->text(), "120");
            EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
            press(d, "button2");
        });
    EXPECT_EQ(event(5), before);
}

// An event with player 0 and action 9999, neither of which the lists hold, opens with no entry
// selected in either list. OK then keeps the stored player and action and writes only the changed
// X.
TEST_F(EditEventTest, OkWithNothingSelectedInAListKeepsThatValue) {
    record(0, 20, 30, 9999);  // an anonymous event with an action the table lacks
    QApplication::processEvents();
    const std::int64_t k = static_cast<std::int64_t>(count()) - 1;
    // The row on screen is the event index minus the sheet's top index, so the right row is hit
    // wherever the append left the scroll position.
    const int i = static_cast<int>(k - body()->topIndex());
    withModal<EditEventDialog>([&] { doubleClickRow(i); }, [&](EditEventDialog* d) {
        EXPECT_EQ(child<QComboBox>(d, "list101")->currentIndex(), -1);
        EXPECT_EQ(child<QComboBox>(d, "list102")->currentIndex(), -1);
        setText(d, "edit201", "7");
        press(d, "button1");
    });
    const EventRecord& e = event(static_cast<std::size_t>(k));
    EXPECT_EQ(e.player, 0u);
    EXPECT_EQ(e.actionCode, 9999u);
    EXPECT_EQ(e.x, 7u);
}

// For every sport the chooser's client area is 330 by unitsY(sport), so each pixel is one stored
// unit. A click at (w + 1, h + 1) on the widget lands on the client corner (w, h), which must
// still count as a pick.
TEST(PositionChooserWindow, OnePixelIsOneStoredUnitInEverySport) {
    for (SportKind sport : {SportKind::Soccer, SportKind::BeachVolleyball, SportKind::Futsal, SportKind::Basketball}) {
        const PixelSize units = positionChooserClientSize(sport);
        EXPECT_EQ(units.width, 330);
        EXPECT_EQ(units.height, unitsY(sport));
        PositionChooser chooser(sport, {0, 0}, nullptr);
        // The chooser is a stack object, so closing it after the pick must only hide it.
        chooser.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy picked(&chooser, &PositionChooser::pointPicked);
        chooser.show();
        EXPECT_EQ(chooser.clientSize(), QSize(units.width, units.height));
        // The far corner of the field is inside, edges included.
        QTest::mouseClick(&chooser, Qt::LeftButton, Qt::NoModifier, {units.width + 1, units.height + 1});
        ASSERT_EQ(picked.count(), 1) << static_cast<int>(sport);
        EXPECT_EQ(picked.first(), (QVariantList{units.width, units.height}));
        EXPECT_FALSE(chooser.isVisible());
    }
}

}  // namespace
}  // namespace vexto
