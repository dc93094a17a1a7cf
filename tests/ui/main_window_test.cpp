// The main window: its menus, the layout of the desk, the keys and closing.
#include <QAction>
#include <QMenuBar>

#include "ui_fixture.h"

namespace vexto {
namespace {

using test::UiFixture;

// Joins the top-level menu texts in menu-bar order, with their '&' mnemonics kept, so that a whole
// menu bar can be compared in one assertion.
QStringList menuTexts(QMenuBar* bar) {
    QStringList t;
    for (QAction* a : bar->actions()) t << a->text();
    return t;
}

QStringList itemTexts(QMenu* menu) {
    QStringList t;
    // A separator has no text of its own, so it becomes "|". This lets the expected lists below
    // show where each separator falls between the items.
    for (QAction* a : menu->actions()) t << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return t;
}

// Finds a top-level menu by its exact text, '&' included, and returns nullptr when no entry
// matches.
QMenu* menuNamed(QMenuBar* bar, const QString& text) {
    for (QAction* a : bar->actions())
        if (a->text() == text) return a->menu();
    return nullptr;
}

// Before any game, only the file and help menus exist. The first new game brings in the full menu
// bar and the full items of each menu.
TEST_F(UiFixture, StartsWithTheShortMenuAndTheFullOneComesWithTheFirstGame) {
    EXPECT_EQ(window.objectName(), "ZarnoW1");
    EXPECT_EQ(window.windowTitle(), "Vexto 1.0 ");
    EXPECT_EQ(menuTexts(window.menuBar()), (QStringList{"&Arquivo", "Aj&uda"}));
    // Each command id is streamed after its assertion, so a failure names the id that broke.
    for (int greyed : {103, 104, 108, 109, 105}) EXPECT_FALSE(window.commandAction(greyed)->isEnabled()) << greyed;
    for (int usable : {101, 102, kCommandRecoverSession, 106, 503, 107}) EXPECT_TRUE(window.commandAction(usable)->isEnabled()) << usable;

    newGame();
    EXPECT_EQ(menuTexts(window.menuBar()),
              (QStringList{"&Arquivo", "&Esporte", "&Time", "&Dados", "A&nálise", "&Relógio", "Aj&uda"}));
    EXPECT_EQ(itemTexts(menuNamed(window.menuBar(), "&Arquivo")),
              (QStringList{"&Novo Jogo...", "|", "&Abrir Sessão...", "Recu&perar Sessão...", "&Salvar Sessão", "Salvar Sessão &Como...", "|",
                           "&Exportar como ASCII...", "Exportar como CS&V...",
                           "&Importar eventos de outras versões...", "|",
                           "A&utosalvar a cada 5 minutos", "|", "Sai&r"}));
    EXPECT_EQ(itemTexts(menuNamed(window.menuBar(), "&Time")),
              (QStringList{"&Dados do Time...", "|", "&Apagar Time e Botões!", "|", "&Carregar dados de time...",
                           "&Salvar dados de time...", "|", "&Modo Jogador Anônimo"}));
    EXPECT_EQ(itemTexts(menuNamed(window.menuBar(), "&Dados")),
              (QStringList{"&Desfazer", "&Refazer", "|", "&Mostrar Planilha de Eventos", "M&ostrar Janela de Status",
                           "&Editar comentários da sessão...", "&Ver janela de comentários", "|",
                           "&Inverter direção de Ataque/Defesa"}));
    EXPECT_EQ(itemTexts(menuNamed(window.menuBar(), "&Relógio")),
              (QStringList{"&Acionar", "&Pausar", "|", "&Reset!", "A&vançar Período", "|", "A&certar relógio..."}));
    // After the first game, 701 is the only one of 701 to 704 that is checked.
    EXPECT_TRUE(window.commandAction(701)->isChecked());
    for (int k = 702; k <= 704; ++k) EXPECT_FALSE(window.commandAction(k)->isChecked());
}

// The desk figures are the exact pixel rectangles for a 1024×700 client area.
TEST_F(UiFixture, LayoutFiguresForASoccerDeskOf1024By700) {
    newGame();
    setClientSize(1024, 700);
    // The field pane ends at x 828. This leaves the strip from 829 to 1023 for the action buttons,
    // whose first one starts at 1024 − 72 = 952.
    EXPECT_EQ(window.fieldPane()->geometry(), QRect(0, 0, 829, 527));
    // The event sheet and the status pane share the strip below the field: both start at y 530 and
    // are 160 pixels tall.
    EXPECT_EQ(window.eventSheet()->geometry(), QRect(3, 530, 479, 160));
    EXPECT_EQ(window.statusPane()->geometry(), QRect(496, 530, 331, 160));
    ASSERT_EQ(window.actionButtons().size(), 9u);
    EXPECT_EQ(window.actionButtons()[0]->geometry(), QRect(1024 - 72, 0, 71, 51));
    EXPECT_TRUE(window.clockPane()->isVisible());
    // The clock is anchored to the bottom-right corner: 1024 − 165 = 859 and 700 − 31 = 669.
    EXPECT_EQ(window.clockPane()->geometry(), QRect(1024 - 165, 700 - 31, 164, 30));
    EXPECT_FALSE(window.actionButtons()[8]->isVisible()) << "the carry button is never shown in soccer";
}

TEST_F(UiFixture, ClosingWithUnsavedDataAnsweredNoKeepsEverything) {
    newGame();
    // One event plus the modified flag gives the window unsaved data, which makes closing ask for
    // confirmation.
    vexto::test::arranged(desk).events.append({});
    vexto::test::arranged(desk).modified = true;
    // The prompter gives its queued answers in order, so this single No answers the one
    // confirmation that closing asks.
    prompter.answers = {Answer::No};
    // QWidget::close() returns false when the close was refused. The window must stay visible and
    // the session must still hold its one event.
    EXPECT_FALSE(window.close());
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().title, "Confirmação");
    EXPECT_EQ(prompter.last().text, "Existem dados não salvos. Você realmente deseja\nsair do Vexto e perder esses dados ?");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(desk.session().events.size(), 1u);
}

}  // namespace
}  // namespace vexto

namespace vexto {
namespace {

TEST_F(UiFixture, CsvExportFromTheFileMenuWritesSemicolonsForPortugueseSpreadsheets) {
    newGame();
    vexto::test::arranged(desk).events.append({7, 1, 2, 3, 7000, 3, 165, 105});
    test::TempDir dir;
    const std::string out = dir.path("jogo.csv");
    // The file dialog's answer is queued before the command runs, because the save dialog takes
    // its path from this queue.
    prompter.files.push_back(out);
    trigger(kCommandExportCsv);
    ASSERT_EQ(prompter.last().kind, "save");
    EXPECT_EQ(prompter.last().title, "Exportar como CSV");
    const std::string csv = test::readFile(out);
    ASSERT_FALSE(csv.empty());
    // The assertions check only for a semicolon and the action text somewhere in the file, not the
    // exact layout of the CSV.
    EXPECT_NE(csv.find(';'), std::string::npos);
    EXPECT_NE(csv.find("Passe"), std::string::npos);
}

}  // namespace
}  // namespace vexto

namespace vexto {
namespace {

TEST_F(UiFixture, AnExportOntoTheOpenSessionFileIsRefusedAndTheFileKept) {
    newGame();
    test::TempDir dir;
    const std::string session = dir.path("jogo.vxs");
    vexto::test::arranged(desk).events.append({7, 1, 2, 3, 7000, 3, 165, 105});
    prompter.files.push_back(session);
    // Saving under the path makes it the open session's file. Its bytes are kept so the later
    // comparison can prove that the exports left it unchanged.
    trigger(104);  // Salvar Sessão Como...
    const std::string saved = test::readFile(session);
    ASSERT_FALSE(saved.empty());
    // Both exports are pointed at the session's own path. Each must show an "Impossível Exportar"
    // message instead of a save, and the file must stay byte for byte the same.
    for (int command : {108, kCommandExportCsv}) {
        prompter.files.push_back(session);
        trigger(command);
        EXPECT_EQ(prompter.last().kind, "message") << command;
        EXPECT_EQ(prompter.last().title, "Impossível Exportar") << command;
        EXPECT_EQ(test::readFile(session), saved) << command;
    }
}

}  // namespace
}  // namespace vexto
