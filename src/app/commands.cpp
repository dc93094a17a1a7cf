// The main window's command table: each menu command with its guard and its operation.
#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiArea>
#include <QTimer>
#include <QUrl>

#include "analysis/analysis_marks.h"
#include "analysis/analysis_window.h"
#include "analysis/analysis_wizard.h"
#include "analysis/batch_window.h"
#include "app/about_dialog.h"
#include "app/desk.h"
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/new_game_dialog.h"
#include "app/recover_dialog.h"
#include "app/startup.h"
#include "app/splash_window.h"
#include "editing/marker_dialog.h"
#include "editing/action_editor.h"
#include "editing/team_dialog.h"
#include "input/button_widgets.h"
#include "input/field_pane_widget.h"
#include "files/ascii_export.h"
#include "files/csv_export.h"
#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "journal/set_aside.h"
#include "input/clock_pane_widget.h"
#include "input/comments_widgets.h"
#include "input/event_sheet_widget.h"
#include "input/set_clock_dialog.h"
#include "input/status_pane_widget.h"
#include "numeric_windows/numeric_view_dialog.h"
#include "numeric_windows/report_dialog.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {
// PixelRect's fields are in QRect's constructor order: x, y, width, height.
QRect qrect(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

// Queued, so the command runs from the event loop after the caller returns; newGame relies on this
// to open a team command only after its own dialog has closed and the layout is built.
void MainWindow::postCommand(int id) {
    QMetaObject::invokeMethod(this, [this, id] { runCommand(id); }, Qt::QueuedConnection);
}

// True when nothing is modified or the user agrees; the question's default answer is No, so an
// accidental Enter keeps the data.
bool MainWindow::unsavedDataMayGo() {
    return !desk_.session().modified ||
           desk_.prompter().askYesNoWithDefault("Prestes a perder dados não salvos",
                                                "Existem dados não salvos.\nO comando acionado pode causar a perda "
                                                "desses dados.\nContinuar ?",
                                                false);
}

// Warns and returns false on an empty event list, so both save commands stop before any file
// dialog.
bool MainWindow::sessionHasEvents() {
    if (!desk_.session().events.empty()) return true;
    desk_.prompter().message(MessageIcon::Warning, "Impossível Salvar", "Impossível salvar um arquivo com zero eventos.");
    return false;
}

// Runs inside the document's change(), which hands back saveSession's result; command 103 passes
// false and 104 passes true for askForName.
bool MainWindow::saveGuarded(bool askForName) {
    return desk_.document().change([&](Session& s, Ports& p) { return saveSession(s, p, askForName, fileGuard_); });
}

// `s` refers to the live session, so after any case it shows the session as the command left it,
// which the final follow() relies on.
void MainWindow::runCommand(int id) {
    const Session& s = desk_.session();
    switch (id) {
    case 101:
        if (unsavedDataMayGo()) newGame();
        break;
    case 102:
        if (unsavedDataMayGo()) openSession();
        break;
    case 103:
        if (sessionHasEvents()) saveGuarded(false);
        break;
    case 104:
        if (sessionHasEvents()) saveGuarded(true);
        break;
    case 105:
        // The flag lives on the desk, not in the session, and is inverted on each use of the
        // command.
        desk_.autosaveOn = !desk_.autosaveOn;
        updateChecks();
        break;
    case 106:
        close();
        break;
    case 107:
        showAbout();
        break;
    case kCommandRecoverSession:
        recoverSession();
        break;
    case 108:
        // Commands that go through the document's run() or change() reach the session only that
        // way, never through `s`.
        desk_.document().run(exportAscii);
        break;
    case kCommandExportCsv:
        // Semicolons and decimal commas: what spreadsheets in Portuguese open as columns.
        desk_.document().run(exportCsv, ';');
        break;
    case 109:
        if (unsavedDataMayGo()) desk_.document().run(importEventSequence);
        break;
    case 201:
        editTeamData(desk_, this);
        break;
    case 202:
        desk_.document().run(loadTeamFile);
        break;
    case 203:
        desk_.document().run(saveTeamFile);
        break;
    case 204:
        desk_.document().run(toggleAnonymousPlayerMode);
        break;
    case 206:
        desk_.document().run(removeTeamAndButtons);
        break;
    case 301:
        runAddAnalysisWizard(*this, desk_, [this](QWidget* owner) { editMarker(desk_.program(), owner); });
        break;
    case 304:
        showAnalysisWindow(*this, desk_);  // only when none is open
        break;
    case 307:
        desk_.document().change([&](Session& s, Ports& p) { deleteAllMarks(s, desk_.program(), p); });
        break;
    case 309:
        exportAnalysisWindow(*this, desk_);
        break;
    case 310:
        runBatchOutputCommand(*this, desk_);
        break;
    case 311:
        // Team numbers need events; player and action numbers also need a non-empty roster.
        if (!s.events.empty()) showTeamNumbers(desk_, this);
        break;
    case 312:
        if (!s.events.empty() && s.roster.size() > 0) showPlayerNumbers(desk_, this);
        break;
    case 313:
        if (!s.events.empty() && s.roster.size() > 0) showActionNumbers(desk_, this);
        break;
    case 314:
        // The report dialog has no guard and opens even with no events.
        showReportDialog(desk_, this);
        break;
    case 401:
        desk_.document().run(startClock);
        break;
    case 402:
        desk_.document().run(togglePauseClock);
        break;
    case 403:
        desk_.document().run(resetClock);
        break;
    case 404:
        desk_.document().run(advancePeriod);
        break;
    // Braces give the local dialog its own scope inside the switch, so it is destroyed before the
    // next case label.
    case 405: {
        SetClockDialog dialog(desk_, this);
        dialog.exec();
        break;
    }
    case 503:
        openHelp();
        break;
    case 601:
        desk_.document().run(invertAttackDirection);
        break;
    case 603:
        if (!desk_.sheetShown) openEventSheet();
        break;
    case 604: {
        CommentsDialog dialog(desk_, this);
        dialog.exec();
        break;
    }
    case 605:
        new CommentsWindow(desk_, this);
        break;
    case 606:
        if (!desk_.statusShown) openStatusPane();
        break;
    // Ids 701 to 704 map in order to SportKind 0 to 3; for example 703 gives SportKind 2.
    case 701: case 702: case 703: case 704:
        desk_.document().run(changeSport, static_cast<SportKind>(id - 701), false);
        updateChecks();
        break;
    case 751:
        editActions(desk_, this);
        break;
    default:
        break;  // ids not in the table are ignored
    }
    // A command that put another file name on the session (a change of sport, an import, a
    // recovery) let go of the file this program held.
    fileGuard_.follow(s.sessionFileName);
}

void MainWindow::newGame() {
    NewGameDialog dialog(desk_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    fileGuard_.forget();  // the new game's file is locked when it is first saved
    desk_.document().run(startNewGame, utf8(dialog.fileName()), dialog.attackDirection());
    // The field's trail, highlight and pending erase belong to the old game and are cleared before
    // the layout is rebuilt.
    desk_.field().trail.clear();
    desk_.field().highlightOn = desk_.field().eraseOldPending = false;
    createLayout();
    // Next step 1 queues the team editor (201) and 2 the team loader (202); both open after this
    // method returns, when the new layout exists.
    if (dialog.nextStep() == 1) postCommand(201);
    if (dialog.nextStep() == 2) postCommand(202);
}

// The layout is rebuilt only when loading succeeded; a cancelled or failed load leaves the windows
// as they are.
void MainWindow::openSession() {
    const bool loaded =
        desk_.document().change([&](Session& s, Ports& p) { return loadSession(s, p, fileGuard_); });
    if (loaded) createLayout();
}

void MainWindow::recoverSession() {
    // The set-aside journals lie beside the desk's own journal.
    std::string folder = utf8(journalFolder());
    // Keeps the journal's path up to its last '/': "/a/b/x.jnl" gives "/a/b"; without a journal,
    // journalFolder() stands.
    if (const Journal* own = desk_.journal()) folder = own->path().substr(0, own->path().find_last_of('/'));
    std::vector<SetAsideJournal> journals = listSetAsideJournals(folder);
    if (journals.empty()) {
        desk_.prompter().message(MessageIcon::Information, "Recuperar Sessão", "Não há sessões guardadas para recuperar.");
        return;
    }
    RecoverDialog dialog(std::move(journals), this);
    // The unsaved-data question comes only after a journal is chosen, so cancelling the list asks
    // nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen() || !unsavedDataMayGo()) return;
    Session recovered;
    RecoveryReport report;
    std::string why;
    // Recovery fills a fresh Session first, so a failure leaves the current session untouched.
    if (!recoverJournal(dialog.chosen()->path, recovered, report, why)) {
        desk_.prompter().message(MessageIcon::Error, "Recuperar Sessão", "Não foi possível recuperar a sessão: " + why);
        return;
    }
    desk_.document().change([&](Session& s, Ports& p) { adoptRecoveredSession(s, p, std::move(recovered)); });
    // The guard is set after adoption; createLayout then builds the windows for the recovered
    // session.
    guardRecoveredFile(report);
    createLayout();
}

// Clears the guard, then guards the recovered session's file only when the journal's base was read
// from that same path.
void MainWindow::guardRecoveredFile(const RecoveryReport& report) {
    fileGuard_.forget();
    if (!report.base.hasFile || report.base.path != report.sessionFileName) return;
    // Known by its size and bytes only: whatever the file's place and time, its bytes decide.
    FileStamp then;
    then.size = report.base.size;
    then.crc = report.base.crc;
    fileGuard_.path = report.sessionFileName;
    fileGuard_.stamp = then;
}

bool MainWindow::openSessionFile(const QString& path) {
    if (!unsavedDataMayGo()) return false;
    // False when the user keeps unsaved data or the load fails; the layout is rebuilt only on
    // success.
    if (!desk_.document().run(loadGuardedSessionFile, utf8(path), fileGuard_)) return false;
    createLayout();
    return true;
}

// Adds the sheet to the MDI area at its reopened place below the field, then runs relayout once
// the sheet is part of the area.
void MainWindow::openEventSheet() {
    const QSize c = clientSize();
    sheet_ = new EventSheet(desk_);
    area_->addSubWindow(sheet_);
    // With a field picture 300 high and a client 700 high, the sheet goes to (2, 305) with size
    // 425 x (700 - 305 - 15) = 425 x 380.
    sheet_->setGeometry(qrect(reopenedEventSheetRect(c.height(), desk_.session().sport)));
    sheet_->show();
    sheet_->raise();
    relayout();
}

void MainWindow::openStatusPane() {
    status_ = new StatusPane(desk_);
    area_->addSubWindow(status_);
    // A fixed 170 x 130 at x 430, just below the field picture.
    status_->setGeometry(qrect(reopenedStatusPaneRect(desk_.session().sport)));
    status_->show();
    status_->raise();
    relayout();
}

void MainWindow::openHelp() {
    // A missing help file and a failed open give the same warning; isFile is tested first, so a
    // missing file never reaches openUrl.
    if (!QFileInfo(helpPath_).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(helpPath_)))
        desk_.prompter().message(MessageIcon::Warning, "Erro abrindo a Ajuda",
                                 "Impossível abrir Ajuda. Ou a ajuda não está\npresente ou o seu sistema não sabe "
                                 "mostrar arquivos HTML.");
}

void MainWindow::showAbout() {
    AboutDialog dialog(desk_, this);
    dialog.exec();
}

void MainWindow::showSplash() {
    // A second call while splash_ is set does nothing.
    if (splash_) return;
    splash_ = new SplashWindow(desk_, this);
    // Each command the splash offers runs queued through postCommand, after the splash's own
    // signal handling has finished.
    connect(splash_, &SplashWindow::commandChosen, this, &MainWindow::postCommand);
    splash_->show();
}

}  // namespace vexto
