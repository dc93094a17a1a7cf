/*
 * Builds the main window as an MDI area. The field pane, the clock pane and the two button columns
 * are plain children of its viewport, while the event sheet and the status pane are MDI
 * sub-windows. The window opens with a short menu. createLayout runs once per desk: it makes the
 * panes, switches to the full menu and builds both button columns, and each build ends in
 * relayout. relayout also runs on every viewport resize (through the event filter) and on sport
 * changes, passing the client size and the session's counts to layoutMainWindow. Desk signals keep
 * the title, the menu checks, the undo/redo items and the columns up to date, and every menu
 * command goes through runCommand by its id.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "app/desk.h"
#include "app/main_layout.h"
#include "app/splash_window.h"
#include "input/button_widgets.h"
#include "input/clock_pane_widget.h"
#include "input/comments_widgets.h"
#include "input/event_sheet_widget.h"
#include "input/field_pane_widget.h"
#include "input/status_pane_widget.h"
#include "model/change_log.h"
#include "paint/bitmaps.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

// Converts a layout rectangle into Qt's x, y, width, height form without changing any value.
QRect qrect(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// A rebuilt column's old button may be the one whose click caused the rebuild (a
// substitution): it goes once its event has returned.
void retire(QWidget* button) {
    // Hiding takes the button off screen at once, and deleteLater waits for the event loop, so a
    // button still inside its own click handler is not destroyed under it.
    button->hide();
    button->deleteLater();
}

// The keys desktop programs give these file commands; the menus show them beside the items.
QKeySequence commandKeys(int id) {
    // Ids with no key listed get an empty sequence, which leaves the menu item with no shortcut.
    switch (id) {
    case 101:
        return QKeySequence(Qt::CTRL | Qt::Key_N);
    case 102:
        return QKeySequence(Qt::CTRL | Qt::Key_O);
    case 103:
        return QKeySequence(Qt::CTRL | Qt::Key_S);
    case 104:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    default:
        return {};
    }
}

}  // namespace

// The window keeps a reference to the desk, so the desk must outlive it.
MainWindow::MainWindow(Desk& desk, QWidget* parent) : QMainWindow(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoW1"));
    setWindowTitle(desk_.title());
    // The program's emblem for every window it opens (sub-windows take the program's icon).
    const QIcon emblem(QPixmap::fromImage(bitmap(925)));
    QApplication::setWindowIcon(emblem);
    setWindowIcon(emblem);
    // The help path is fixed from the directory current at construction, so a later change of the
    // current directory does not move it.
    startDirectory_ = QDir::currentPath();
    helpPath_ = startDirectory_ + QStringLiteral("/help_contents.html");

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("desk"));
    area_->setBackground(QColor(64, 64, 64));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter sits on the viewport rather than the window because clientSize, the size the
    // layout arithmetic uses, is the viewport's; its resize events drive relayout.
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);
    buildShortMenu();

    connect(&desk_, &Desk::titleChanged, this, &QWidget::setWindowTitle);
    connect(&desk_, &Desk::actionButtonsRebuilt, this, &MainWindow::rebuildActionButtons);
    connect(&desk_, &Desk::playerButtonsRebuilt, this, &MainWindow::rebuildPlayerButtons);
    // The layout depends on the sport, so a sport change moves everything as well as updating the
    // sport checks.
    connect(&desk_, &Desk::sportChanged, this, [this] {
        updateChecks();
        relayout();
    });
    connect(&desk_, &Desk::anonymousModeChanged, this, &MainWindow::updateChecks);
    connect(&desk_, &Desk::historyChanged, this, &MainWindow::updateHistoryItems);
    connect(&desk_, &Desk::commentsLoaded, this, [this] { new CommentsWindow(desk_, this); });
    // The autosave shares this window's file guard; the destructor resets the pointer so the desk
    // does not keep the address of a guard that is gone.
    desk_.autosave.guard = &fileGuard_;
}

MainWindow::~MainWindow() { desk_.autosave.guard = nullptr; }

QSize MainWindow::clientSize() const { return area_->viewport()->size(); }

// Returns null for any id the current menu lacks, for example the sport items while the short menu
// is shown; updateChecks relies on that.
QAction* MainWindow::commandAction(int id) const {
    auto it = commands_.find(id);
    return it == commands_.end() ? nullptr : it->second;
}

// Each item is named cmd<id> and triggers runCommand(id). A repeated id replaces the table entry,
// so the last item added with that id is the one found.
QAction* MainWindow::addCommand(QMenu* menu, int id, const QString& text, bool enabled) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    a->setEnabled(enabled);
    a->setShortcut(commandKeys(id));
    connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
    commands_[id] = a;
    return a;
}

void MainWindow::buildShortMenu() {
    // The menu bar and the command table are cleared together so the table holds only the items on
    // screen. undo_ and redo_ are nulled because the short menu has neither, which turns
    // updateHistoryItems into a no-op.
    menuBar()->clear();
    commands_.clear();
    undo_ = redo_ = nullptr;
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    addCommand(file, 101, QStringLiteral("&Novo Jogo..."));
    file->addSeparator();
    addCommand(file, 102, QStringLiteral("&Abrir Sessão..."));
    addCommand(file, kCommandRecoverSession, QStringLiteral("Recu&perar Sessão..."));
    // Saving, exporting, importing and autosave are listed but disabled until a game is on the
    // desk.
    addCommand(file, 103, QStringLiteral("&Salvar Sessão"), false);
    addCommand(file, 104, QStringLiteral("Salvar Sessão &Como..."), false);
    file->addSeparator();
    addCommand(file, 108, QStringLiteral("&Exportar como ASCII..."), false);
    addCommand(file, 109, QStringLiteral("&Importar eventos de outras versões..."), false);
    file->addSeparator();
    addCommand(file, 105, QStringLiteral("A&utosalvar a cada 5 minutos"), false);
    file->addSeparator();
    addCommand(file, 106, QStringLiteral("Sai&r"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("Aj&uda"));
    addCommand(help, 503, QStringLiteral("&Conteúdo da Ajuda"));
    help->addSeparator();
    addCommand(help, 107, QStringLiteral("So&bre o Vexto..."));
}

void MainWindow::buildFullMenu() {
    menuBar()->clear();
    commands_.clear();
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    addCommand(file, 101, QStringLiteral("&Novo Jogo..."));
    file->addSeparator();
    addCommand(file, 102, QStringLiteral("&Abrir Sessão..."));
    addCommand(file, kCommandRecoverSession, QStringLiteral("Recu&perar Sessão..."));
    addCommand(file, 103, QStringLiteral("&Salvar Sessão"));
    addCommand(file, 104, QStringLiteral("Salvar Sessão &Como..."));
    file->addSeparator();
    addCommand(file, 108, QStringLiteral("&Exportar como ASCII..."));
    addCommand(file, kCommandExportCsv, QStringLiteral("Exportar como CS&V..."));
    addCommand(file, 109, QStringLiteral("&Importar eventos de outras versões..."));
    file->addSeparator();
    addCommand(file, 105, QStringLiteral("A&utosalvar a cada 5 minutos"))->setCheckable(true);
    file->addSeparator();
    addCommand(file, 106, QStringLiteral("Sai&r"));

    QMenu* sport = menuBar()->addMenu(QStringLiteral("&Esporte"));
    const char* const sports[] = {"&Futebol", "&Volei de Praia", "F&utsal", "Bas&quete (FIBA)"};
    // The sport items get ids 701 to 704 in menu order; updateChecks matches item k with
    // sportIndex k.
    for (int k = 0; k < 4; ++k) addCommand(sport, 701 + k, QString::fromUtf8(sports[k]))->setCheckable(true);
    sport->addSeparator();
    addCommand(sport, 751, QStringLiteral("&Editar Fundamentos..."));

    QMenu* team = menuBar()->addMenu(QStringLiteral("&Time"));
    addCommand(team, 201, QStringLiteral("&Dados do Time..."));
    team->addSeparator();
    addCommand(team, 206, QStringLiteral("&Apagar Time e Botões!"));
    team->addSeparator();
    addCommand(team, 202, QStringLiteral("&Carregar dados de time..."));
    addCommand(team, 203, QStringLiteral("&Salvar dados de time..."));
    team->addSeparator();
    addCommand(team, 204, QStringLiteral("&Modo Jogador Anônimo"))->setCheckable(true);

    QMenu* data = menuBar()->addMenu(QStringLiteral("&Dados"));
    // Undo and redo are not in the command table. They run the document's step directly and then
    // point the file guard at the session's file name as it stands after that step.
    undo_ = data->addAction(QStringLiteral("&Desfazer"));
    undo_->setObjectName(QStringLiteral("undo"));
    undo_->setShortcut(QKeySequence::Undo);
    connect(undo_, &QAction::triggered, this, [this] {
        desk_.document().run(undo);
        fileGuard_.follow(desk_.session().sessionFileName);
    });
    redo_ = data->addAction(QStringLiteral("&Refazer"));
    redo_->setObjectName(QStringLiteral("redo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo_, &QAction::triggered, this, [this] {
        desk_.document().run(redo);
        fileGuard_.follow(desk_.session().sessionFileName);
    });
    data->addSeparator();
    addCommand(data, 603, QStringLiteral("&Mostrar Planilha de Eventos"));
    addCommand(data, 606, QStringLiteral("M&ostrar Janela de Status"));
    addCommand(data, 604, QStringLiteral("&Editar comentários da sessão..."));
    addCommand(data, 605, QStringLiteral("&Ver janela de comentários"));
    data->addSeparator();
    addCommand(data, 601, QStringLiteral("&Inverter direção de Ataque/Defesa"));

    QMenu* analysis = menuBar()->addMenu(QStringLiteral("A&nálise"));
    addCommand(analysis, 301, QStringLiteral("&Adicionar nova análise..."));
    addCommand(analysis, 304, QStringLiteral("&Mostrar janela de análise"));
    analysis->addSeparator();
    addCommand(analysis, 307, QStringLiteral("&Deletar todos os marcadores!"));
    analysis->addSeparator();
    addCommand(analysis, 309, QStringLiteral("E&xportar para GIF..."));
    analysis->addSeparator();
    addCommand(analysis, 310, QStringLiteral("&Saída GIF em lote..."));
    analysis->addSeparator();
    addCommand(analysis, 311, QStringLiteral("Numérica: &Time"));
    addCommand(analysis, 312, QStringLiteral("Numérica: &Jogadores"));
    addCommand(analysis, 313, QStringLiteral("Numérica: &Fundamentos"));
    analysis->addSeparator();
    addCommand(analysis, 314, QStringLiteral("Numérica: &Gerar Relatório"));

    QMenu* clock = menuBar()->addMenu(QStringLiteral("&Relógio"));
    addCommand(clock, 401, QStringLiteral("&Acionar"));
    addCommand(clock, 402, QStringLiteral("&Pausar"));
    clock->addSeparator();
    addCommand(clock, 403, QStringLiteral("&Reset!"));
    addCommand(clock, 404, QStringLiteral("A&vançar Período"));
    clock->addSeparator();
    addCommand(clock, 405, QStringLiteral("A&certar relógio..."));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Aj&uda"));
    addCommand(help, 503, QStringLiteral("&Conteúdo da Ajuda"));
    help->addSeparator();
    addCommand(help, 107, QStringLiteral("So&bre o Vexto..."));
    // New actions start unchecked and with default text, so the checks and the undo/redo texts are
    // set as soon as the menu is built.
    updateChecks();
    updateHistoryItems();
}

void MainWindow::updateChecks() {
    const Session& s = desk_.session();
    for (int k = 0; k < 4; ++k)
        if (QAction* a = commandAction(701 + k)) a->setChecked(sportIndex(s.sport) == static_cast<std::uint32_t>(k));
    if (QAction* a = commandAction(105)) a->setChecked(desk_.autosaveOn);
    if (QAction* a = commandAction(204)) a->setChecked(s.recording.anonymousPlayerMode);
}

void MainWindow::updateHistoryItems() {
    // Both are null until the full menu exists.
    if (!undo_ || !redo_) return;
    const EditHistory& h = desk_.log().history;
    undo_->setText(qs(undoText(h)));
    redo_->setText(qs(redoText(h)));
    undo_->setEnabled(h.canUndo());
    redo_->setEnabled(h.canRedo());
}

// Guarded by the desk's flag, so any later call does nothing. Setting the flag before the rebuilds
// below matters: they return early while it is false.
void MainWindow::createLayout() {
    if (desk_.layoutCreated) return;
    desk_.layoutCreated = true;
    // With a game on the desk the splash's offers are done; it would only cover the field.
    if (splash_) splash_->close();
    // These first rectangles last only until the relayout at the end of the button rebuilds moves
    // them.
    const QSize c = clientSize();
    const InitialLayout first = createLayoutRects(c.width(), c.height(), desk_.session().sport);
    QWidget* vp = area_->viewport();
    field_ = new FieldPane(desk_, vp);
    field_->setGeometry(qrect(first.fieldPane));
    field_->show();
    clock_ = new ClockPane(desk_, vp);
    clock_->setGeometry(qrect(first.clockPane));
    clock_->show();
    if (!desk_.sheetShown) {
        sheet_ = new EventSheet(desk_);
        area_->addSubWindow(sheet_);
        sheet_->setGeometry(qrect(first.eventSheet));
        sheet_->show();
        sheet_->raise();
    }
    status_ = new StatusPane(desk_);
    area_->addSubWindow(status_);
    status_->setGeometry(qrect(first.statusPane));
    status_->show();
    status_->raise();
    // The full menu replaces the short one before the columns are built; each rebuild ends in
    // relayout, which places every pane again.
    buildFullMenu();
    rebuildActionButtons();
    rebuildPlayerButtons();
}

void MainWindow::relayout() {
    if (!desk_.layoutCreated) return;
    const Session& s = desk_.session();
    const QSize c = clientSize();
    // All actions are counted, hidden ones included, so the layout returns one rectangle per
    // action-table entry; the visible count is passed separately for the spacing.
    const MainWindowLayout l = layoutMainWindow(c.width(), c.height(), s.sport, s.actions.size(),
                                                visibleActionButtons(s.actions, s.sport),
                                                static_cast<int>(s.buttons.buttons.size()));
    // Both loops stop at the shorter of the widget list and the layout list, so a column out of
    // step with the session gets positions only for the indices both have.
    for (std::size_t i = 0; i < actionButtons_.size() && i < l.actionButtons.size(); ++i)
        actionButtons_[i]->setGeometry(qrect(l.actionButtons[i]));
    for (std::size_t i = 0; i < playerButtons_.size() && i < l.playerButtons.size(); ++i)
        playerButtons_[i]->setGeometry(qrect(l.playerButtons[i]));
    desk_.clockPaneShown = l.clockPaneShown;
    if (clock_) {
        clock_->setGeometry(qrect(l.clockPane));
        clock_->setVisible(l.clockPaneShown);
        // When the pane is shown the title is rebuilt from the file name; when it is hidden the
        // clock's display is refreshed instead, and per the layout's note the clock then goes into
        // the title.
        if (l.clockPaneShown)
            desk_.setTitle(qs(composeTitle(s.sessionFileName)));
        else
            clock_->updateDisplay();
    }
    // The trail is emptied and the field repainted before the pane moves, so no point from the old
    // placement is drawn.
    desk_.field().trail.clear();  // its points are window pixels
    Q_EMIT desk_.fieldRepaint();
    if (field_) field_->setGeometry(qrect(l.fieldPane));
    // The sheet and the status pane move only while the desk marks them shown; a closed one keeps
    // its last rectangle.
    if (sheet_ && desk_.sheetShown) sheet_->setGeometry(qrect(l.eventSheet));
    if (status_ && desk_.statusShown) status_->setGeometry(qrect(l.statusPane));
}

void MainWindow::rebuildActionButtons() {
    // Old buttons are retired even before the layout exists. Then one widget per action is made,
    // hidden ones included, so widget i always matches action i and layout rectangle i.
    for (ActionButtonWidget* b : actionButtons_) retire(b);
    actionButtons_.clear();
    if (!desk_.layoutCreated) return;
    const Session& s = desk_.session();
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
        auto* b = new ActionButtonWidget(desk_, i, area_->viewport());
        b->setVisible(!actionButtonHidden(s.actions[i], s.sport));
        actionButtons_.push_back(b);
    }
    relayout();
}

void MainWindow::rebuildPlayerButtons() {
    for (PlayerButtonWidget* b : playerButtons_) retire(b);
    playerButtons_.clear();
    if (!desk_.layoutCreated) return;
    const Session& s = desk_.session();
    for (std::size_t i = 0; i < s.buttons.buttons.size(); ++i) {
        auto* b = new PlayerButtonWidget(desk_, i, area_->viewport());
        playerButtons_.push_back(b);
    }
    relayout();
    // Player buttons are shown only after relayout has placed them, so they do not appear first at
    // the viewport's origin.
    for (PlayerButtonWidget* b : playerButtons_) b->show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Calls the base filter afterwards so the resize still reaches the viewport.
    if (watched == area_->viewport() && event->type() == QEvent::Resize) relayout();
    return QMainWindow::eventFilter(watched, event);
}

// With no player buttons every key goes to the base handler. F1 to F12 press buttons 0 to 11, so
// F3 presses the third button, index 2. The press is a synthetic left press and release at the
// button's centre, so the button handles it exactly as a click, with a beep between the two.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    const auto& buttons = playerButtons_;
    if (buttons.empty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        const auto k = static_cast<std::size_t>(key - Qt::Key_F1);
        if (k < buttons.size()) {  // a key without a button presses nothing
            PlayerButtonWidget* b = buttons[k];
            const QPointF at(b->width() / 2.0, b->height() / 2.0);
            QMouseEvent down(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(b, &down);
            QApplication::beep();
            QMouseEvent up(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(b, &up);
        }
    } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (sheet_ && desk_.sheetShown) sheet_->forwardKey(event);
    }
    // Accepted even when nothing was done, so the key does not travel on to a parent.
    event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The question is asked only when the session is modified; a No answer ignores the event and
    // the window stays open.
    if (desk_.session().modified &&
        !desk_.prompter().askYesNo("Confirmação",
                                   "Existem dados não salvos. Você realmente deseja\nsair do Vexto e perder esses dados ?")) {
        event->ignore();
        return;
    }
    desk_.endJournal();  // nothing unsaved, or the scout agreed to lose it
    if (splash_) splash_->close();
    event->accept();
}

}  // namespace vexto
