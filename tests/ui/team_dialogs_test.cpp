// "Dados do Time", "Dados do Time (Botões)" and "Marcadores", driven through menu 201.
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "editing/marker_dialog.h"
#include "editing/player_buttons_dialog.h"
#include "editing/team_dialog.h"
#include "model/cp1252.h"
#include "modal_driver.h"
#include "platform/qt_text.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::ModalDriver;
using test::press;

// Each test starts from a new game, so the roster, the buttons and the undo history begin from
// that game's defaults. The helpers find widgets by object name: "edit", "radio" and "list"
// followed by a number id. In the team dialog, 100 plus the row is the name field and 200 plus the
// row is the number field.
class TeamDialogs : public test::UiFixture {
protected:
    // The base SetUp shows the window and sizes its client area to 1024 x 700 first, so newGame
    // builds its layout in a window that is already shown and sized.
    void SetUp() override {
        UiFixture::SetUp();
        newGame();
    }
    // A roster set through the core, as a loaded team file gives it.
    void giveRoster(std::initializer_list<Player> players) {
        // Each player is written at the current count, which is then incremented, so players keep
        // their order in slots 0 to n-1 and count ends at n.
        TeamRoster r;
        for (const Player& p : players) r[static_cast<std::size_t>(r.count++)] = p;
        // The roster goes in through the document, the same route a command takes, and none of the
        // dialogs is involved.
        desk.document().run(setRoster, r);
    }
    // This uses EXPECT rather than ASSERT because gtest's ASSERT macros only compile in functions
    // that return void. The id is streamed so that a failure names the missing field.
    static QLineEdit* field(QWidget& d, int id) {
        auto* e = d.findChild<QLineEdit*>(QStringLiteral("edit%1").arg(id));
        EXPECT_NE(e, nullptr) << id;
        return e;
    }
    // Selecting all and pressing Delete empties the field first, so the typed text replaces any
    // prefilled value instead of being appended to it.
    static void type(QWidget& d, int id, const QString& text) {
        QLineEdit* e = field(d, id);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        test::typeText(e, text);
    }
    // A real mouse click, rather than setting the checked state directly, lets the dialog's own
    // handling run as it would for a user.
    static void check(QWidget& d, int id) {
        auto* r = d.findChild<QRadioButton*>(QStringLiteral("radio%1").arg(id));
        ASSERT_NE(r, nullptr) << id;
        QTest::mouseClick(r, Qt::LeftButton);
    }
    // A missing list yields an empty QStringList, so the comparison fails with a readable message
    // instead of dereferencing null.
    static QStringList lines(QWidget& d, int id) {
        QStringList t;
        auto* list = d.findChild<QListWidget*>(QStringLiteral("list%1").arg(id));
        for (int i = 0; list && i < list->count(); ++i) t << list->item(i)->text();
        return t;
    }
    // These accessors read the session live, so each check after a trigger sees the state the
    // dialogs left behind.
    const TeamRoster& roster() { return desk.session().roster; }
    const std::vector<PlayerButton>& buttons() { return desk.session().buttons.buttons; }
};

// The third row's number is empty, zero, letters or only spaces. Every one of these ends the
// roster there, even though rows 4 and 5 carry valid numbers 14 and 15.
TEST_F(TeamDialogs, TheRosterEndsAtTheFirstRowWithoutAUsableNumber) {
    // Rows 1-5 filled; row 3's number is what varies. Rows 4 and 5 are dropped with it.
    for (const char* third : {"", "0", "abc", "  "}) {
        // A fresh driver for each value: its handlers run in the order the modal dialogs open, and
        // done() is checked afterwards.
        ModalDriver driver;
        driver.then<TeamDialog>([&](TeamDialog& d) {
            const char* names[] = {"Goleiro", "Zagueiro", "Lateral", "Volante", "Meia"};
            for (int r = 1; r <= 5; ++r) {
                type(d, 100 + r, QString::fromUtf8(names[r - 1]));
                type(d, 200 + r, r == 3 ? QString::fromLatin1(third) : QString::number(r + 10));
            }
            // OK in the team dialog opens the buttons dialog next. Cancelling that one leaves only
            // the roster change in place.
            press(d, "button1");
        });
        driver.then<PlayerButtonsDialog>([](PlayerButtonsDialog& d) { press(d, "button2"); });
        trigger(201);
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
        // Row r gets number r + 10, so the two rows that survive hold 11 and 12.
        ASSERT_EQ(roster().count, 2) << '"' << third << '"';
        EXPECT_EQ(roster()[0].name, "Goleiro");
        EXPECT_EQ(roster()[0].number, 11);
        EXPECT_EQ(roster()[1].name, "Zagueiro");
        EXPECT_EQ(roster()[1].number, 12);
    }
}

// The name typed into row 1 has 52 characters, and only the first 39 are kept. The number "  9" is
// read as 9 despite its leading spaces. Row 2 has a number but no name and is still kept, with an
// empty name.
TEST_F(TeamDialogs, NamesAreCutTo39CharactersAndANumberWithoutANameIsTaken) {
    const QString longName = QStringLiteral("Jogador com um nome muito comprido demais de verdade");  // 52
    ModalDriver driver;
    driver.then<TeamDialog>([&](TeamDialog& d) {
        type(d, 101, longName);
        type(d, 201, QStringLiteral("  9"));
        type(d, 202, QStringLiteral("10"));
        // Return pressed in a line edit acts as the dialog's OK, so no button is pressed here.
        QTest::keyClick(field(d, 202), Qt::Key_Return);  // Enter in a field is OK
    });
    // Escape closes the buttons dialog the way Cancel does.
    driver.then<PlayerButtonsDialog>([](PlayerButtonsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    trigger(201);
    ASSERT_TRUE(driver.done());
    ASSERT_EQ(roster().count, 2);
    // The name is ASCII, so cutting the QString to 39 characters and converting it gives the same
    // bytes as a cut stored name.
    EXPECT_EQ(roster()[0].name, utf8(longName.left(39)));
    EXPECT_EQ(roster()[0].number, 9);
    EXPECT_EQ(roster()[1].name, "");
    EXPECT_EQ(roster()[1].number, 10);
}

// The dialog must show the stored roster: a cp1252 name comes back as Unicode, a negative number
// appears as "-4", and row 5 is blank. OK without edits must leave the slots as they were and push
// no undo step.
TEST_F(TeamDialogs, OpensOnTheRosterAndOkWithoutChangesKeepsItWithoutAStepToUndo) {
    const Marker star{kShapeStar, 0xFF0000};
    // Rui's number -4 does not end the roster here. All four rows survive, and count stays at 4.
    giveRoster({{cp("João"), 7, star}, {"Pedro", 8, {}}, {"Caio", 9, {}}, {"Rui", -4, {}}});
    const TeamRoster before = roster();
    // The push count is taken after giveRoster, so only the dialog's own effect is measured
    // against it.
    const std::size_t steps = desk.log().history.pushes();
    ModalDriver driver;
    driver.then<TeamDialog>([&](TeamDialog& d) {
        EXPECT_EQ(field(d, 101)->text(), QStringLiteral("João"));
        EXPECT_EQ(field(d, 201)->text(), "7");
        EXPECT_EQ(field(d, 204)->text(), "-4");
        EXPECT_EQ(field(d, 105)->text(), "");
        EXPECT_EQ(field(d, 205)->text(), "");
        press(d, "button1");
    });
    driver.then<PlayerButtonsDialog>([](PlayerButtonsDialog& d) { press(d, "button2"); });
    trigger(201);
    ASSERT_TRUE(driver.done());
    EXPECT_EQ(roster().count, before.count);
    // Comparing whole slots also checks that João's star marker survives the round trip through
    // the dialog.
    EXPECT_EQ(roster().slots, before.slots);
    EXPECT_EQ(desk.log().history.pushes(), steps);
}

// button302 is the marker button of row 2. The analysis marker is set to kUseRosterMarkers and
// 0x123456, and each case checks that it is restored afterwards.
TEST_F(TeamDialogs, ARowsMarkerIsLentTheCurrentMarkerAndCancelKeepsIt) {
    giveRoster({{"Goleiro", 1, {}}, {"Zagueiro", 2, {kShapeSquare, 0x00FFFF}}});
    desk.program().analysis.markerShape = kUseRosterMarkers;
    desk.program().analysis.markerColour = 0x123456;
    const AnalysisDef analysis = desk.program().analysis;

    // Radio 106 and radio 205 give the values the third case expects after both OKs.
    auto chooseStarBlue = [](MarkerDialog& m) {
        check(m, 106);
        check(m, 205);
        press(m, "button1");
    };
    // Cancel in the markers dialog: the row keeps its square.
    // Star and blue, then Cancel in the team dialog: player 2 keeps the square.
    // Star and blue, then OK: player 2 gets them.
    struct Case {
        bool markerOk, teamOk;
        Marker expected;
    } cases[] = {
        {false, true, {kShapeSquare, 0x00FFFF}},
        {true, false, {kShapeSquare, 0x00FFFF}},
        {true, true, {kShapeStar, 0xFF0000}},
    };
    // Each case runs menu 201 from the start: first the marker dialog, then OK or Cancel in the
    // team dialog.
    for (const Case& c : cases) {
        ModalDriver driver;
        driver.then<TeamDialog>([&](TeamDialog& d) {
            press(d, "button302");
            press(d, c.teamOk ? "button1" : "button2");
        });
        driver.then<MarkerDialog>([&](MarkerDialog& m) {
            // The dialog opens on the row's square and 0x00FFFF, not on the analysis marker.
            EXPECT_TRUE(m.findChild<QRadioButton*>("radio103")->isChecked()) << "the row's own marker is shown";
            EXPECT_TRUE(m.findChild<QRadioButton*>("radio203")->isChecked());
            if (c.markerOk) {
                chooseStarBlue(m);
            } else {
                check(m, 106);
                press(m, "button2");
            }
        });
        // The buttons dialog only follows when the team dialog closes with OK.
        if (c.teamOk) driver.then<PlayerButtonsDialog>([](PlayerButtonsDialog& d) { press(d, "button2"); });
        trigger(201);
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
        EXPECT_EQ(roster()[1].marker, c.expected) << c.markerOk << c.teamOk;
        EXPECT_EQ(roster()[0].marker, Marker{}) << "the other rows keep theirs";
        EXPECT_EQ(desk.program().analysis, analysis) << "the analysis marker is only lent";
        // After a case that changed row 2, the starting roster is given again, so the next case
        // begins from the square.
        if (roster()[1].marker != Marker{kShapeSquare, 0x00FFFF}) giveRoster({{"Goleiro", 1, {}}, {"Zagueiro", 2, {kShapeSquare, 0x00FFFF}}});
    }
}

// editMarker is called directly here. kUseRosterMarkers and kShapeNothing both show radio 109, and
// OK turns either into kShapePlayerNumber. The colour 0x123456 has no button, so no colour is
// checked, yet OK keeps it.
TEST_F(TeamDialogs, TheMarkersDialogShowsValuesOutsideItsButtonsAndKeepsAnUnknownColour) {
    const struct {
        Marker current;
        const char* shapeShown;
        const char* colourShown;  // none when null
        Marker afterOk;           // OK without touching anything
    } cases[] = {
        {{kShapeCircle, 0x0000FF}, "radio104", "radio204", {kShapeCircle, 0x0000FF}},
        {{kUseRosterMarkers, 0xFFFFFF}, "radio109", "radio202", {kShapePlayerNumber, 0xFFFFFF}},
        {{kShapeNothing, 0x123456}, "radio109", nullptr, {kShapePlayerNumber, 0x123456}},
    };
    for (const auto& c : cases) {
        desk.program().analysis.markerShape = c.current.shape;
        desk.program().analysis.markerColour = c.current.colour;
        ModalDriver driver;
        driver.then<MarkerDialog>([&](MarkerDialog& m) {
            EXPECT_EQ(m.windowTitle(), "Marcadores");
            EXPECT_TRUE(m.findChild<QRadioButton*>(c.shapeShown)->isChecked());
            // Colours 201 to 205 are checked one by one: exactly the expected one is on, or none
            // when colourShown is null.
            for (int id = 201; id <= 205; ++id)
                EXPECT_EQ(m.findChild<QRadioButton*>(QStringLiteral("radio%1").arg(id))->isChecked(),
                          c.colourShown && QStringLiteral("radio%1").arg(id) == c.colourShown)
                    << id;
            QTest::keyClick(&m, Qt::Key_Return);
        });
        EXPECT_TRUE(editMarker(desk.program(), &window));
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(desk.program().currentMarker(), c.afterOk);

        // The second pass picks other buttons and then presses Escape. editMarker returns false
        // and the marker keeps the value the OK pass left.
        ModalDriver cancelling;
        cancelling.then<MarkerDialog>([&](MarkerDialog& m) {
            check(m, 101);
            check(m, 201);
            QTest::keyClick(&m, Qt::Key_Escape);
        });
        EXPECT_FALSE(editMarker(desk.program(), &window));
        EXPECT_EQ(desk.program().currentMarker(), c.afterOk) << "Escape changes nothing";
    }
}

// The marker starts as the square (radio 103) with 0x00FFFF (radio 203). Down moves to radio 104,
// Tab lands on radio 203, and Down moves to radio 204. This gives the circle and 0x0000FF, the
// same mapping as the first case of the previous test.
TEST_F(TeamDialogs, TheMarkersDialogIsUsedWithTheKeyboard) {
    // Focus starts on the checked shape; the arrows move the check; Tab enters the colours at
    // the checked one; Enter is OK.
    desk.program().analysis.markerShape = kShapeSquare;
    desk.program().analysis.markerColour = 0x00FFFF;
    ModalDriver driver;
    driver.then<MarkerDialog>([](MarkerDialog& m) {
        EXPECT_EQ(QApplication::focusWidget(), m.findChild<QRadioButton*>("radio103"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), m.findChild<QRadioButton*>("radio203"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(editMarker(desk.program(), &window));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(desk.program().currentMarker(), (Marker{kShapeCircle, 0x0000FF}));
}

// Home then Shift+End selects all eight team lines, and two adds make 16 screen lines. Removing
// the first "A" and the first "H" leaves 14. Adding "C" once more makes 15, and OK keeps only the
// first twelve.
TEST_F(TeamDialogs, FifteenChosenLinesGiveTwelveButtonsTheFirstTwelve) {
    giveRoster({{"A", 1, {}}, {"B", 2, {}}, {"C", 3, {}}, {"D", 4, {}}, {"E", 5, {}}, {"F", 6, {}}, {"G", 7, {}},
                {"H", 8, {}}});
    ModalDriver driver;
    driver.then<TeamDialog>([](TeamDialog& d) { press(d, "button1"); });
    driver.then<PlayerButtonsDialog>([&](PlayerButtonsDialog& d) {
        EXPECT_EQ(lines(d, 101), (QStringList{"A, 1", "B, 2", "C, 3", "D, 4", "E, 5", "F, 6", "G, 7", "H, 8"}));
        EXPECT_TRUE(lines(d, 102).isEmpty());
        auto* team = d.findChild<QListWidget*>("list101");
        // All eight, twice: the lines stay on the left and may be added again.
        team->setFocus();
        QTest::keyClick(team, Qt::Key_Home);
        QTest::keyClick(team, Qt::Key_End, Qt::ShiftModifier);
        press(d, "button201");
        press(d, "button201");
        ASSERT_EQ(lines(d, 102).size(), 16);
        // Take out the first "A" and the first "H", then add "C" once more: 15 lines.
        auto* screen = d.findChild<QListWidget*>("list102");
        // Item 0 is the first "A". Item 7 is the first "H", since the second pass starts at item
        // 8.
        QTest::mouseClick(screen->viewport(), Qt::LeftButton, {}, screen->visualItemRect(screen->item(0)).center());
        QTest::mouseClick(screen->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          screen->visualItemRect(screen->item(7)).center());
        press(d, "button202");
        EXPECT_EQ(lines(d, 102).size(), 14);
        // A plain click replaces the earlier Home-to-End selection with the single line "C, 3".
        QTest::mouseClick(team->viewport(), Qt::LeftButton, {}, team->visualItemRect(team->item(2)).center());
        EXPECT_EQ(team->selectedItems().size(), 1) << "a plain click selects one line only";
        press(d, "button201");
        EXPECT_EQ(lines(d, 102),
                  (QStringList{"B, 2", "C, 3", "D, 4", "E, 5", "F, 6", "G, 7", "A, 1", "B, 2", "C, 3", "D, 4", "E, 5",
                               "F, 6", "G, 7", "H, 8", "C, 3"}));
        press(d, "button1");
    });
    trigger(201);
    ASSERT_TRUE(driver.done());
    // The last three lines, "G, 7", "H, 8" and "C, 3", fall past twelve and make no buttons.
    ASSERT_EQ(buttons().size(), 12u);
    const char* names[] = {"B", "C", "D", "E", "F", "G", "A", "B", "C", "D", "E", "F"};
    const int numbers[] = {2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(buttons()[i].nameText(), names[i]) << i;
        EXPECT_EQ(buttons()[i].number, numbers[i]) << i;
    }
    // Processing events lets the main window rebuild its button widgets before they are counted.
    QApplication::processEvents();
    EXPECT_EQ(window.playerButtons().size(), 12u);
}

// Two buttons exist beforehand, yet the screen list opens empty. Cancel after adding a line must
// keep those two buttons, and OK with the list empty must remove them all.
TEST_F(TeamDialogs, TheButtonsListStartsEmptyAndOkWithNothingRemovesEveryButton) {
    giveRoster({{"Goleiro", 1, {}}, {"Zagueiro", 2, {}}});
    desk.document().run(rebuildPlayerButtons, {"Goleiro, 1", "Zagueiro, 2"});
    const auto before = buttons();

    ModalDriver cancelling;
    cancelling.then<TeamDialog>([](TeamDialog& d) { press(d, "button1"); });
    cancelling.then<PlayerButtonsDialog>([&](PlayerButtonsDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dados do Time (Botões)"));
        EXPECT_TRUE(lines(d, 102).isEmpty()) << "whatever buttons exist";
        auto* team = d.findChild<QListWidget*>("list101");
        QTest::mouseClick(team->viewport(), Qt::LeftButton, {}, team->visualItemRect(team->item(1)).center());
        press(d, "button201");
        press(d, "button2");
    });
    trigger(201);
    ASSERT_TRUE(cancelling.done());
    EXPECT_EQ(buttons(), before);

    ModalDriver emptying;
    emptying.then<TeamDialog>([](TeamDialog& d) { press(d, "button1"); });
    emptying.then<PlayerButtonsDialog>([](PlayerButtonsDialog& d) { press(d, "button1"); });
    trigger(201);
    ASSERT_TRUE(emptying.done());
    EXPECT_TRUE(buttons().empty());
}

// Escape typed in a field cancels the team dialog with edits pending. No buttons dialog may
// follow, and the roster, the buttons, the undo count and the modified flag all stay as they were.
TEST_F(TeamDialogs, CancelInTheTeamDialogChangesNothingAndShowsNoButtonsDialog) {
    giveRoster({{"Goleiro", 1, {}}});
    desk.document().run(rebuildPlayerButtons, {"Goleiro, 1"});
    const auto buttonsBefore = buttons();
    const std::size_t steps = desk.log().history.pushes();
    const bool modified = desk.session().modified;
    ModalDriver driver;
    driver.then<TeamDialog>([](TeamDialog& d) {
        type(d, 101, QStringLiteral("Outro"));
        type(d, 102, QStringLiteral("Mais um"));
        type(d, 202, QStringLiteral("5"));
        QTest::keyClick(field(d, 202), Qt::Key_Escape);
    });
    trigger(201);
    ASSERT_TRUE(driver.done());
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
    EXPECT_EQ(roster().count, 1);
    EXPECT_EQ(roster()[0].name, "Goleiro");
    EXPECT_EQ(buttons(), buttonsBefore);
    EXPECT_EQ(desk.log().history.pushes(), steps);
    EXPECT_EQ(desk.session().modified, modified);
}

// The dialog both renames row 1 and adds a row 2, yet a single Ctrl+Z reverts both changes. The
// window is activated and waited on first so that the shortcut reaches it.
TEST_F(TeamDialogs, CtrlZTakesATeamChangeBack) {
    giveRoster({{"Goleiro", 1, {}}});
    ModalDriver driver;
    driver.then<TeamDialog>([](TeamDialog& d) {
        type(d, 101, QStringLiteral("Novo Goleiro"));
        type(d, 202, QStringLiteral("2"));
        press(d, "button1");
    });
    driver.then<PlayerButtonsDialog>([](PlayerButtonsDialog& d) { press(d, "button2"); });
    trigger(201);
    ASSERT_TRUE(driver.done());
    ASSERT_EQ(roster().count, 2);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(roster().count, 1);
    EXPECT_EQ(roster()[0].name, "Goleiro");
}

}  // namespace
}  // namespace vexto
