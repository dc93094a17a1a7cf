// "Editar Fundamentos" and "Novo Fundamento", driven through menu 751.
#include <QLineEdit>
#include <QListWidget>

#include "editing/action_editor.h"
#include "editing/new_action_dialog.h"
#include "model/cp1252.h"
#include "modal_driver.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::ModalDriver;
using test::press;

// Each test starts from a new game and reads the editor's lists by object name. The first test's
// expected contents show list101 holds the available actions and list105 the screen actions.
class ActionEditorTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        newGame();
    }
    // A list missing from the dialog is reported with its id.
    static QListWidget* list(QWidget& d, int id) {
        auto* l = d.findChild<QListWidget*>(QStringLiteral("list%1").arg(id));
        EXPECT_NE(l, nullptr) << id;
        return l;
    }
    static QStringList lines(QWidget& d, int id) {
        QStringList t;
        QListWidget* l = list(d, id);
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
        return t;
    }
    // `occurrence` picks among equal texts: 0 is the first match, 1 the second. The post-decrement
    // reaches zero only on the wanted item. The item is scrolled into view first, so its rectangle
    // is on screen when clicked.
    static void select(QWidget& d, int id, const QString& text, int occurrence = 0) {
        QListWidget* l = list(d, id);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == text && occurrence-- == 0) {
                l->scrollToItem(l->item(i));
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
                ASSERT_TRUE(l->item(i)->isSelected());
                return;
            }
        FAIL() << text.toStdString();
    }
    // Runs the editor: `act` works in it and closes it; `newAction` answers the one "Novo
    // Fundamento" it opens. Any other dialog fails the test.
    void edit(std::function<void(ActionEditor&)> act, std::function<void(NewActionDialog&)> newAction = {}) {
        // Handlers answer modal dialogs in the order queued: the editor first, then the optional
        // new-action dialog. After trigger returns, done() tells whether each queued handler ran,
        // and `unexpected` names any other dialog that appeared.
        ModalDriver driver;
        driver.then<ActionEditor>(std::move(act));
        if (newAction) driver.then<NewActionDialog>(std::move(newAction));
        trigger(751);
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
    }
    // Fills the dialog from the keyboard: the name, Tab, the code into whichever widget now has
    // focus, then Return.
    static std::function<void(NewActionDialog&)> typeNew(const QString& name, const QString& code) {
        return [name, code](NewActionDialog& n) {
            test::typeText(n.findChild<QLineEdit*>("edit101"), name);
            QTest::keyClick(n.findChild<QLineEdit*>("edit101"), Qt::Key_Tab);
            test::typeText(QApplication::focusWidget(), code);  // Tab leads to the code
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
    }
    // Reads the session's action table directly through arranged(), not through the window.
    ActionTable& actions() { return vexto::test::arranged(desk).actions; }
    // processEvents lets pending visibility changes reach the buttons. Names are converted from
    // the table's CP1252 bytes to compare with UTF-8 strings.
    QStringList visibleButtonNames() {
        QApplication::processEvents();
        QStringList names;
        for (ActionButtonWidget* b : window.actionButtons())
            if (b->isVisible()) names << fromCp1252(actions()[b->index()].name);
        return names;
    }
    static QString fromCp1252(const std::string& s) { return QString::fromStdString(cp1252ToUtf8(s)); }
};

// The available list is sorted by name, while the screen list follows the table's button order.
// button2 closes the editor.
TEST_F(ActionEditorTest, OpensWithTheAvailableListSortedAndTheScreenListInButtonOrder) {
    edit([](ActionEditor& d) {
        EXPECT_EQ(d.windowTitle(), "Editar Fundamentos");
        EXPECT_EQ(lines(d, 101), (QStringList{"Condução", "Cruzamento", "Desarme", "Drible", "Falta", "Finalização",
                                               "Gol", "Passe", "Recepção"}));
        EXPECT_EQ(lines(d, 105), (QStringList{"Passe", "Cruzamento", "Drible", "Desarme", "Finalização", "Falta",
                                               "Recepção", "Gol", "Condução"}));
        press(d, "button2");
    });
}

// With 701 the carry action, code 7006, stays the final entry with a hidden button, so the new
// action lands just before it. With 702 the new action is the final entry.
TEST_F(ActionEditorTest, ANewActionCopiedLastBecomesTheLastVisibleButtonWithTheCarryStillLast) {
    // Soccer hides its carry button; beach volleyball has no carry action at all.
    for (int sport : {701, 702}) {
        trigger(sport);
        const std::size_t before = actions().size();
        edit([](ActionEditor& d) {
            // button102 opens "Novo Fundamento", which typeNew answers; button104 then copies the
            // selected action to the end of the screen list.
            press(d, "button102");
            EXPECT_TRUE(lines(d, 101).contains(QStringLiteral("Lançamento")));
            select(d, 101, QStringLiteral("Lançamento"));
            press(d, "button104");
            EXPECT_EQ(lines(d, 105).last(), QStringLiteral("Lançamento"));
            press(d, "button1");
        }, typeNew(QStringLiteral("Lançamento"), QStringLiteral("8001")));
        ASSERT_EQ(actions().size(), before + 1) << sport;
        EXPECT_EQ(visibleButtonNames().last(), QStringLiteral("Lançamento")) << sport;
        EXPECT_EQ(window.actionButtons().size(), before + 1);
        if (sport == 701) {
            EXPECT_EQ(actions().back(), (ActionDef{cp("Condução"), 7006}));
            EXPECT_EQ(actions()[before - 1], (ActionDef{cp("Lançamento"), 8001}));
            EXPECT_FALSE(window.actionButtons().back()->isVisible());
        } else {
            EXPECT_EQ(actions().back(), (ActionDef{cp("Lançamento"), 8001}));
        }
    }
}

// With 18 screen actions, creating and copying are both refused with an error message, and no
// dialog opens.
TEST_F(ActionEditorTest, TheTwoLimitsAreReportedAndOpenNothing) {
    ActionTable full;
    for (std::uint32_t i = 0; i < 18; ++i) full.push_back({"Acao " + std::to_string(i + 10), 9000 + i});
    desk.document().run(applyScreenActions, full);
    edit([&](ActionEditor& d) {  // a "Novo Fundamento" would be unexpected
        press(d, "button102");
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.last().title, "Erro");
        EXPECT_EQ(prompter.last().text, "Impossível criar mais ações. Delete algumas.");
        EXPECT_EQ(prompter.last().icon, MessageIcon::Error);
        EXPECT_TRUE(list(d, 101)->selectedItems().isEmpty());
        press(d, "button104");  // nothing selected: the limit is still reported
        ASSERT_EQ(prompter.asked.size(), 2u);
        EXPECT_EQ(prompter.last().text, "Impossível copiar mais ações. Delete algumas.");
        // One free place on each side: "Novo" and ">> Copiar >>" work again.
        select(d, 101, "Acao 10");
        // button103 deletes from the available list and button106 removes from the screen list,
        // leaving 17 in each. One copy then fits; a second is refused as the third message.
        press(d, "button103");
        select(d, 105, "Acao 11");
        press(d, "button106");
        EXPECT_EQ(lines(d, 101).size(), 17);
        EXPECT_EQ(lines(d, 105).size(), 17);
        select(d, 101, "Acao 12");
        press(d, "button104");
        EXPECT_EQ(lines(d, 105).last(), "Acao 12");
        press(d, "button104");
        EXPECT_EQ(prompter.asked.size(), 3u);
        press(d, "button1");
    });
    // Acao 11 was removed from the screen. Acao 10 stays first, the copied Acao 12 is now at index
    // 1, and it is also the final entry.
    ASSERT_EQ(actions().size(), 18u);
    EXPECT_EQ(actions()[0].name, "Acao 10") << "deleting from the available list leaves the buttons alone";
    EXPECT_EQ(actions()[1].name, "Acao 12");
    EXPECT_EQ(actions()[17].name, "Acao 12");
}

// The 23-character name keeps its first 19 characters, and a code typed as letters becomes 0
// rather than being refused. The carry entry stays last.
TEST_F(ActionEditorTest, NewNamesAreCutTo19CharactersAndAnyCodeIsTaken) {
    edit(
        [](ActionEditor& d) {
            press(d, "button102");
            select(d, 101, QStringLiteral("Lançamento longo de"));
            press(d, "button104");
            press(d, "button1");
        },
        typeNew(QStringLiteral("Lançamento longo demais"), QStringLiteral("abc")));
    EXPECT_EQ(actions().back(), (ActionDef{cp("Condução"), 7006}));
    EXPECT_EQ(actions()[actions().size() - 2], (ActionDef{cp("Lançamento longo de"), 0}));
}

// Removing the second "Chute" line (occurrence 1) removes the first action with that name, code
// 9001. The 9002 entry is kept and now follows Passe.
TEST_F(ActionEditorTest, ScreenLinesStandForTheFirstActionOfTheirName) {
    desk.document().run(applyScreenActions, {{"Chute", 9001}, {"Passe", 7000}, {"Chute", 9002}});
    edit([](ActionEditor& d) {
        select(d, 105, "Chute", 1);
        press(d, "button106");
        EXPECT_EQ(lines(d, 105), (QStringList{"Chute", "Passe"}));
        press(d, "button1");
    });
    EXPECT_EQ(actions(), (ActionTable{{"Passe", 7000}, {"Chute", 9002}}));
    EXPECT_EQ(visibleButtonNames(), (QStringList{"Passe", "Chute"}));
}

// Removing three of nine screen actions leaves five visible buttons plus the hidden carry button,
// six in all.
TEST_F(ActionEditorTest, RemovedScreenActionsLeaveExactlyTheOtherButtons) {
    edit([](ActionEditor& d) {
        for (const char* name : {"Drible", "Falta", "Gol"}) {
            select(d, 105, QString::fromUtf8(name));
            press(d, "button106");
        }
        press(d, "button1");
    });
    EXPECT_EQ(visibleButtonNames(),
              (QStringList{"Passe", "Cruzamento", "Desarme", "Finalização", "Recepção"}));
    EXPECT_EQ(window.actionButtons().size(), 6u);
    EXPECT_EQ(actions().back().code, 7006u);
}

// Both exits, the Cancel button and Escape, are tried after a removal, a deletion and a new copied
// action. Neither may change the table or the history's pushes() count.
TEST_F(ActionEditorTest, CancelAfterAnyChangesLeavesTheTableAndTheHistory) {
    const ActionTable before = actions();
    const std::size_t steps = desk.log().history.pushes();
    for (bool escape : {false, true}) {
        edit([escape](ActionEditor& d) {
            select(d, 105, "Passe");
            press(d, "button106");
            select(d, 101, "Gol");
            press(d, "button103");
            press(d, "button102");
            select(d, 101, "Novo");
            press(d, "button104");
            if (escape)
                QTest::keyClick(list(d, 105), Qt::Key_Escape);
            else
                press(d, "button2");
        }, typeNew(QStringLiteral("Novo"), QStringLiteral("9000")));
        EXPECT_EQ(actions(), before);
        EXPECT_EQ(desk.log().history.pushes(), steps);
    }
    // And OK on an untouched table is no change either.
    edit([](ActionEditor& d) { QTest::keyClick(list(d, 101), Qt::Key_Return); });
    EXPECT_EQ(actions(), before);
    EXPECT_EQ(desk.log().history.pushes(), steps);
}

// Cancelling the new-action dialog leaves the available list at its nine entries; the editor is
// then closed with button2.
TEST_F(ActionEditorTest, CancelInNewActionAddsNothing) {
    edit(
        [](ActionEditor& d) {
            press(d, "button102");
            EXPECT_EQ(lines(d, 101).size(), 9);
            press(d, "button2");
        },
        [](NewActionDialog& n) {
            test::typeText(n.findChild<QLineEdit*>("edit101"), "Nada");
            press(n, "button2");
        });
}

}  // namespace
}  // namespace vexto
