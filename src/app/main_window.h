#pragma once
// The main window (ZarnoW1): a dark desk holding the panes, the menus and their commands,
// the keys of live recording and the unsaved-data question on closing.
#include <QMainWindow>
#include <QPointer>

#include <map>
#include <vector>

#include "app/splash_window.h"
#include "files/session_file.h"
#include "input/button_widgets.h"
#include "input/clock_pane_widget.h"
#include "input/event_sheet_widget.h"
#include "input/field_pane_widget.h"
#include "input/status_pane_widget.h"

class QAction;
class QMdiArea;
class QMenu;

namespace vexto {

struct RecoveryReport;

class Desk;
class FieldPane;
class ClockPane;
class EventSheet;
class StatusPane;
class ActionButtonWidget;
class PlayerButtonWidget;
class SplashWindow;

// Commands beyond the old menu's numbers.
constexpr int kCommandExportCsv = 110;        // "Exportar como CS&V..."
constexpr int kCommandRecoverSession = 111;  // "Recuperar Sessão..."

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Desk& desk, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The command table: menu items, posted commands, splash buttons.
    void runCommand(int id);
    // Posts a command to run once the current one has returned.
    void postCommand(int id);
    // The action of a menu command (objectName "cmd<id>"), or null.
    QAction* commandAction(int id) const;

    // The working layout: panes, columns and the full menu; made the first time only.
    void createLayout();
    // Places everything for the client area as it is now.
    void relayout();
    QMdiArea* deskArea() const { return area_; }
    // The client area W x H of the layout arithmetic.
    QSize clientSize() const;

    // Opens a session file as "&Abrir Sessão..." does after its dialog.
    bool openSessionFile(const QString& path);
    // A recovered session goes on in its file as its journal last knew it: a save notices
    // what another program wrote there since.
    void guardRecoveredFile(const RecoveryReport& report);
    void showSplash();

    FieldPane* fieldPane() const { return field_; }
    ClockPane* clockPane() const { return clock_; }
    EventSheet* eventSheet() const { return sheet_; }
    StatusPane* statusPane() const { return status_; }
    const std::vector<ActionButtonWidget*>& actionButtons() const { return actionButtons_; }
    const std::vector<PlayerButtonWidget*>& playerButtons() const { return playerButtons_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildShortMenu();
    void buildFullMenu();
    QAction* addCommand(QMenu* menu, int id, const QString& text, bool enabled = true);
    void updateChecks();
    void updateHistoryItems();
    void rebuildActionButtons();
    void rebuildPlayerButtons();
    bool unsavedDataMayGo();
    bool sessionHasEvents();
    // "&Salvar Sessão" and "Salvar Sessão &Como..." through the session file's guard.
    bool saveGuarded(bool askForName);
    void newGame();
    void openSession();
    void recoverSession();
    void openEventSheet();
    void openStatusPane();
    void openHelp();
    void showAbout();

    Desk& desk_;
    QMdiArea* area_ = nullptr;
    std::map<int, QAction*> commands_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QPointer<FieldPane> field_;
    QPointer<ClockPane> clock_;
    QPointer<EventSheet> sheet_;
    QPointer<StatusPane> status_;
    QPointer<SplashWindow> splash_;
    std::vector<ActionButtonWidget*> actionButtons_;
    std::vector<PlayerButtonWidget*> playerButtons_;
    QString helpPath_;
    QString startDirectory_;
    // The lock on the session's file and what the file was when read or written here; the
    // autosave shares it.
    SessionFileGuard fileGuard_;
};

}  // namespace vexto
