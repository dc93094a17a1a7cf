// The add-analysis wizard: page to page with real clicks and keys, each page's save rules,
// the limits of the stored lists, and the analysis it adds.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/analysis_wizard.h"
#include "analysis/marked_events.h"
#include "analysis_fixture.h"

namespace vexto {
namespace {

using test::AnalysisFixture;
using test::clickButton;
using test::clickRow;
using test::shown;
using test::typeText;
using test::ModalScript;
using test::part;

// Titles the modal script matches to tell which wizard page is open.
const QString kPage1 = QStringLiteral("Adicionar Análise - Restrição de tempo");
const QString kPage2 = QStringLiteral("Adicionar Análise - Filtros de Evento");
const QString kPage3 = QStringLiteral("Adicionar Análise - Marcadores");
const QString kPage4 = QStringLiteral("Adicionar Análise - Toques Finais");

// Clears the named edit before typing, so stored text does not prefix the new; a missing edit is
// skipped.
void typeInto(QDialog* d, const char* name, const QString& text) {
    if (auto* e = part<QLineEdit>(d, name)) {
        e->clear();
        typeText(e, text);
    }
}

// Texts of the selected rows, top to bottom.
QStringList selectedRows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) rows << list->item(i)->text();
    return rows;
}

TEST_F(AnalysisFixture, AWizardRunAddsTheAnalysisAndOpensTheWindow) {
    ModalScript script;
    // The handlers run in the order given, each on the dialog whose title it names; seen records
    // the titles met.
    script
        .on(kPage1,
            [&](QDialog* d) {
                // Turns the time filter on and sets 1 0 0 to 1 45 0, stored below as from {1,0,0}
                // and to {1,45,0}.
                clickButton(d, "check101");
                typeInto(d, "edit102", "1");
                typeInto(d, "edit103", "0");
                typeInto(d, "edit104", "0");
                typeInto(d, "edit201", "1");
                typeInto(d, "edit202", "45");
                typeInto(d, "edit203", "0");
                clickButton(d, "button3");
            })
        .on(kPage2,
            [&](QDialog* d) {
                auto* players = part<QListWidget>(d, "list102");
                EXPECT_EQ(players->count(), 3);
                EXPECT_EQ(players->item(0)->text(), "7, Ana");
                EXPECT_EQ(part<QListWidget>(d, "list202")->item(4)->text(), "Finalização");
                clickButton(d, "check101");
                clickRow(players, 0);
                clickButton(d, "check201");
                // Selects every action row; together with Corretos only, the stored mask becomes
                // 3.
                clickButton(d, "button203");  // Todos
                clickButton(d, "check205");   // Corretos only
                clickButton(d, "button3");
            })
        .on(kPage3,
            [&](QDialog* d) {
                clickButton(d, "radio101");  // the roster's own markers
                // Goes on by keyboard rather than by a click.
                QTest::keyClick(d, Qt::Key_Return);  // "&Próximo >" is the default
            })
        .on(kPage4, [&](QDialog* d) {
            clickButton(d, "radio103");  // trace carries
            QTest::keyClick(d, Qt::Key_Return);  // "&Adicionar esta análise"
        });
    // Runs the whole wizard; the script answers each modal page as it opens.
    trigger(301);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.seen, (QStringList{kPage1, kPage2, kPage3, kPage4}));

    AnalysisDef want;
    want.timeFilterEnabled = true;
    want.from = {1, 0, 0};
    want.to = {1, 45, 0};
    want.playerFilterEnabled = true;
    want.playerCount = 1;
    want.playerNumbers[0] = 7;
    want.actionFilterEnabled = true;
    // Nine codes in the list's row order, not numeric order, with the unused tenth slot left 0.
    want.actionCount = 9;
    want.actionCodes = {7000, 7001, 7002, 7003, 7004, 7005, 7008, 7007, 7006, 0};
    want.outcomeMask = 3;
    want.markerShape = kUseRosterMarkers;
    want.relations = kRelationsTraceCarries;
    EXPECT_EQ(desk.program().analysis, want);

    MarkedEventList marks;
    // Running the stored analysis again on fresh marks must give exactly what the wizard added.
    ASSERT_EQ(addAnalysis(marks, want, desk.session().events, desk.session().roster, true), 5u)
        << "Ana's correct events of the first period, the carry among them";
    EXPECT_EQ(desk.program().marks, marks);
    EXPECT_FALSE(marks[0].linkToNext);
    // Ana's correct first-period events are at 5:00, 30:00, 30:02, 30:04 and 30:06; the last four
    // are linked in sequence, so marks 1 to 3 link forward and mark 4 ends the chain.
    EXPECT_TRUE(marks[1].linkToNext && marks[2].linkToNext && marks[3].linkToNext) << "the carry's lines";
    EXPECT_FALSE(marks[4].linkToNext);
    EXPECT_EQ(marks[0].marker, (Marker{kShapeSquare, 0x0000FF}));

    AnalysisWindow* w = analysisWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "ZarnoW8");
    EXPECT_EQ(w->windowTitle(), "Análise");
    EXPECT_TRUE(window.deskArea()->subWindowList().contains(w));
    QApplication::processEvents();
    EXPECT_EQ(shown(w->view()), expectedPicture(w->view()->size()));
    // Nothing was asked of the user along the way.
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(AnalysisFixture, PagesOpenOnTheStoredSettingsAndCancelAddsNothing) {
    // Stored settings for every page, so each page can be checked for opening on them.
    AnalysisDef& def = desk.program().analysis;
    def.timeFilterEnabled = true;
    def.from = {2, 10, 5};
    def.to = {2, 20, 0};
    def.playerFilterEnabled = true;
    def.playerCount = 1;
    def.playerNumbers[0] = 10;
    def.actionFilterEnabled = true;
    def.actionCount = 2;
    def.actionCodes[0] = 7001;
    def.actionCodes[1] = 7002;
    def.outcomeMask = 4;
    def.markerShape = kUseRosterMarkers;
    def.relations = kRelationsTraceCarries;
    const AnalysisDef before = def;

    ModalScript script;
    script
        .on(kPage1,
            [&](QDialog* d) {
                EXPECT_TRUE(part<QCheckBox>(d, "check101")->isChecked());
                QStringList shownTimes;
                for (const char* e : {"edit102", "edit103", "edit104", "edit201", "edit202", "edit203"})
                    shownTimes << part<QLineEdit>(d, e)->text();
                // The six edits show from {2,10,5} and then to {2,20,0}, field by field.
                EXPECT_EQ(shownTimes, (QStringList{"2", "10", "5", "2", "20", "0"}));
                clickButton(d, "button3");
            })
        .on(kPage2,
            [&](QDialog* d) {
                EXPECT_EQ(selectedRows(part<QListWidget>(d, "list102")), QStringList{"10, Bia"});
                EXPECT_EQ(selectedRows(part<QListWidget>(d, "list202")), (QStringList{"Cruzamento", "Drible"}));
                // Mask 4 checks only check206, not check205.
                EXPECT_FALSE(part<QCheckBox>(d, "check205")->isChecked());
                EXPECT_TRUE(part<QCheckBox>(d, "check206")->isChecked());
                clickButton(d, "button3");
            })
        .on(kPage3,
            [&](QDialog* d) {
                EXPECT_TRUE(part<QRadioButton>(d, "radio101")->isChecked());
                clickButton(d, "button3");
            })
        .on(kPage4, [&](QDialog* d) {
            EXPECT_TRUE(part<QRadioButton>(d, "radio103")->isChecked());
            clickButton(d, "radio101");
            clickButton(d, "button2");  // Cancelar
        });
    trigger(301);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(def, before) << "Cancelar drops the page's choice too";
    EXPECT_TRUE(desk.program().marks.empty());
    // Cancel also opens no window.
    EXPECT_EQ(analysisWindow(), nullptr);
}

TEST_F(AnalysisFixture, FecharKeepsWhatWasEnteredSoFarAndAnteriorGoesBack) {
    ModalScript script;
    script
        .on(kPage1,
            [&](QDialog* d) {
                clickButton(d, "check101");
                typeInto(d, "edit102", "300");  // one byte: 44
                typeInto(d, "edit103", "x");    // not a number: 0
                typeInto(d, "edit104", "7");
                // edit201 and edit203 stay empty and are stored as 0.
                typeInto(d, "edit202", "45");
                clickButton(d, "button3");
            })
        .on(kPage2,
            [&](QDialog* d) {
                clickButton(d, "check101");
                // Row 1 is "10, Bia"; this choice must survive going back and coming forward
                // again.
                clickRow(part<QListWidget>(d, "list102"), 1);
                clickButton(d, "button4");  // back to page 1, storing page 2
            })
        .on(kPage1,
            [&](QDialog* d) {
                EXPECT_EQ(part<QLineEdit>(d, "edit102")->text(), "44");
                EXPECT_EQ(part<QLineEdit>(d, "edit103")->text(), "0");
                EXPECT_EQ(part<QLineEdit>(d, "edit201")->text(), "0") << "an empty edit reads 0";
                clickButton(d, "button3");
            })
        .on(kPage2, [&](QDialog* d) {
            EXPECT_EQ(selectedRows(part<QListWidget>(d, "list102")), QStringList{"10, Bia"});
            // Fechar stores what has been entered but adds no marks and opens no window.
            clickButton(d, "button1");  // Fechar
        });
    trigger(301);
    EXPECT_TRUE(script.finished());
    const AnalysisDef& def = desk.program().analysis;
    EXPECT_TRUE(def.timeFilterEnabled);
    // From the edits: 300 kept as one byte, 300 - 256 = 44; "x" read as 0; 7 as typed.
    EXPECT_EQ(def.from, (GameTime{44, 0, 7}));
    EXPECT_EQ(def.to, (GameTime{0, 45, 0}));
    EXPECT_TRUE(def.playerFilterEnabled);
    EXPECT_EQ(def.playerCount, 1u);
    EXPECT_EQ(def.playerNumbers[0], 10u);
    EXPECT_TRUE(desk.program().marks.empty());
    EXPECT_EQ(analysisWindow(), nullptr);
}

TEST_F(AnalysisFixture, OutcomeTogglesShowTheStoredMask) {
    struct Case {
        // codes is the stored code count; these cases map the mask to the two boxes: 3 checks
        // check205, 4 checks check206, 7 checks both, 0 neither.
        std::uint32_t codes, mask;
        bool correct, wrong;
    } cases[] = {
        {1, 0, false, false}, {1, 3, true, false}, {1, 4, false, true}, {1, 7, true, true},
        {0, 7, false, false},  // no code stored: the toggles are not read
    };
    for (const Case& c : cases) {
        AnalysisDef& def = desk.program().analysis;
        def.actionFilterEnabled = true;
        def.actionCount = c.codes;
        def.actionCodes[0] = 7000;
        def.outcomeMask = c.mask;
        // A fresh page per case, so each reads the definition just set.
        EventFilterPage page(desk, &window);
        EXPECT_EQ(part<QCheckBox>(&page, "check205")->isChecked(), c.correct) << c.codes << " " << c.mask;
        EXPECT_EQ(part<QCheckBox>(&page, "check206")->isChecked(), c.wrong) << c.codes << " " << c.mask;
    }
}

TEST_F(AnalysisFixture, ACodeNoActionHasAnyMoreSelectsNoRow) {
    AnalysisDef& def = desk.program().analysis;
    def.actionFilterEnabled = true;
    def.actionCount = 2;
    // 9999 matches no action row and is ignored; 7004 still selects its row.
    def.actionCodes[0] = 9999;
    def.actionCodes[1] = 7004;
    def.outcomeMask = 7;
    EventFilterPage page(desk, &window);
    EXPECT_EQ(selectedRows(part<QListWidget>(&page, "list202")), QStringList{"Finalização"});
}

// More rows than the stored lists hold: the page says so and stays; at the limit it goes on.
TEST_F(AnalysisFixture, TooManyPlayersOrActionsAreRefusedOnTheirPage) {
    TeamRoster big;
    big.count = 17;
    // Players numbered 20 to 36, so row 14 is number 34.
    for (int i = 0; i < 17; ++i) big[static_cast<std::size_t>(i)] = {"J" + std::to_string(i), 20 + i, {}};
    desk.document().run(setRoster, big);
    ActionTable many;
    // Actions coded 8000 to 8011.
    for (std::uint32_t k = 0; k < 12; ++k) many.push_back({"F" + std::to_string(k), 8000 + k});
    desk.document().run(applyScreenActions, many);

    struct Case {
        const char *check, *list, *all;
        int rows, limit;
        std::string refusal;
    } cases[] = {
        {"check101", "list102", "button103", 17, 15,
         "Escolha no máximo 15 jogadores para o filtro.\nHá 17 selecionados."},
        {"check201", "list202", "button203", 12, 10,
         "Escolha no máximo 10 fundamentos para o filtro.\nHá 12 selecionados."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Each case starts with no questions asked and a default definition.
        prompter.asked.clear();
        desk.program().analysis = {};
        EventFilterPage page(desk, &window);
        page.open();
        auto* list = part<QListWidget>(&page, c.list);
        // Turns the filter on and selects all rows, more than the limit.
        clickButton(&page, c.check);
        clickButton(&page, c.all);
        clickButton(&page, "button3");
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.last().text, c.refusal);
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(desk.program().analysis, AnalysisDef{}) << "nothing stored";

        // Ctrl-click drops row 0, leaving 16 players or 11 actions, still over the limit; Fechar
        // is then refused the same way.
        clickRow(list, 0, Qt::ControlModifier);  // one less: still too many
        clickButton(&page, "button1");
        EXPECT_EQ(prompter.asked.size(), 2u);
        EXPECT_TRUE(page.isVisible());

        // A plain click on row 0, then Shift on row limit - 1, selects exactly rows 0 to 14, or 0
        // to 9.
        clickRow(list, 0);
        clickRow(list, c.limit - 1, Qt::ShiftModifier);  // exactly the limit
        clickButton(&page, "button3");
        EXPECT_EQ(prompter.asked.size(), 2u);
        EXPECT_FALSE(page.isVisible());
        // Going on ends the page with result 3 and stores the choice.
        EXPECT_EQ(page.result(), 3);
        const AnalysisDef& def = desk.program().analysis;
        // Row 14 is player 20 + 14 = 34; for actions, row 9 is code 8000 + 9 = 8009.
        if (c.rows == 17) {
            ASSERT_EQ(def.playerCount, 15u);
            EXPECT_EQ(def.playerNumbers[14], 34u);
        } else {
            ASSERT_EQ(def.actionCount, 10u);
            EXPECT_EQ(def.actionCodes[9], 8009u);
        }
    }
}

// Escape and the close box: nothing on the first two pages, "&Fechar" on the third (which
// stores), "&Cancelar" on the fourth.
TEST_F(AnalysisFixture, EscapeDoesWhatEachPageAllows) {
    {
        // Built and opened alone, outside the wizard, so each page's own Escape and close handling
        // is tested.
        TimeRestrictionPage page(desk, &window);
        page.open();
        clickButton(&page, "check101");
        QTest::keyClick(&page, Qt::Key_Escape);
        // The close box is ignored as well, and nothing is stored.
        page.close();
        EXPECT_TRUE(page.isVisible());
        EXPECT_FALSE(desk.program().analysis.timeFilterEnabled);
    }
    {
        EventFilterPage page(desk, &window);
        page.open();
        QTest::keyClick(&page, Qt::Key_Escape);
        EXPECT_TRUE(page.isVisible());
    }
    {
        desk.program().analysis.markerShape = kUseRosterMarkers;
        desk.program().analysis.markerColour = 0xFFFFFF;
        // Built with no marker editor; here Escape stores the radio choice and ends the page with
        // result 2.
        MarkerChoicePage page(desk, &window, {});
        page.open();
        EXPECT_FALSE(part<QPushButton>(&page, "button103")->isEnabled()) << "no marker editor given";
        clickButton(&page, "radio102");
        QTest::keyClick(&page, Qt::Key_Escape);
        EXPECT_FALSE(page.isVisible());
        EXPECT_EQ(page.result(), 2);
        EXPECT_EQ(desk.program().currentMarker(), (Marker{kShapeCross, 0})) << "a black cross until one is chosen";
    }
    {
        // Escape here cancels: result 2, and the trace choice is not stored.
        FinalTouchesPage page(desk, &window);
        page.open();
        clickButton(&page, "radio103");
        QTest::keyClick(&page, Qt::Key_Escape);
        EXPECT_FALSE(page.isVisible());
        EXPECT_EQ(page.result(), 2);
        EXPECT_EQ(desk.program().analysis.relations, kRelationsNone);
    }
}

TEST_F(AnalysisFixture, AMarkerChosenWithEscolherIsKeptUnlessTheRosterIsChecked) {
    // Marker editor that sets shape and colour directly, checking that it is given an owner
    // widget.
    MarkerEditor paintItBlue = [&](QWidget* owner) {
        EXPECT_NE(owner, nullptr);
        desk.program().analysis.markerShape = kShapeTriangle;
        desk.program().analysis.markerColour = 0xFF0000;
    };
    // Without the roster box the edited shape is stored; with it, the shape becomes
    // kUseRosterMarkers while the edited colour is kept.
    for (const bool rosterChecked : {false, true}) {
        // Reset on each pass so the first pass's result cannot carry into the second.
        desk.program().analysis.markerShape = kShapeCross;
        MarkerChoicePage page(desk, &window, paintItBlue);
        page.open();
        clickButton(&page, "button103");
        if (rosterChecked) clickButton(&page, "radio101");
        clickButton(&page, "button3");
        EXPECT_EQ(desk.program().analysis.markerShape, rosterChecked ? kUseRosterMarkers : kShapeTriangle);
        EXPECT_EQ(desk.program().analysis.markerColour, 0xFF0000u);
    }
}

}  // namespace
}  // namespace vexto
