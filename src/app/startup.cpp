#include "app/startup.h"

#include <QStandardPaths>

#include <ctime>

#include "app/desk.h"
#include "app/main_window.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "platform/qt_text.h"

namespace vexto {

QString journalFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/diarios");
}

void offerRecovery(Desk& desk, MainWindow& window, const QString& folder) {
    for (const std::string& path : findOrphanJournals(utf8(folder))) {
        Session recovered;
        RecoveryReport report;
        std::string why;
        std::string aside;
        if (!recoverJournal(path, recovered, report, why) || (report.changes == 0 && !report.damaged)) {
            // Nothing in it can be used, or nothing changed since its start (which is in a
            // file or was agreed to be lost): keep it out of the way, under its date.
            setJournalAside(path, std::time(nullptr), why);
            continue;
        }
        const bool yes = desk.prompter().askYesNo(
            "Recuperar Sessão", "O Vexto foi encerrado sem salvar esta sessão:\n" + recoverySummary(report) +
                                    "\n\nDeseja recuperá-la agora ?\n(Não: o diário é guardado à parte e a sessão "
                                    "não é recuperada.)");
        if (!yes) {
            setJournalAside(path, std::time(nullptr), why);
            continue;
        }
        adoptRecoveredSession(desk.session(), desk.ports(), std::move(recovered));
        window.createLayout();
        setJournalAside(path, std::time(nullptr), why);
        return;
    }
}

void startDesk(Desk& desk, MainWindow& window, const QStringList& files, const QString& folder) {
    QString why;
    if (!desk.startJournal(folder, &why))
        desk.prompter().message(MessageIcon::Warning, "Diário de Recuperação",
                                "O diário de recuperação não pôde ser aberto: " + utf8(why) +
                                    ".\nO Vexto funciona, mas o que não for salvo se perde se ele for encerrado.");
    offerRecovery(desk, window, folder);
    if (!files.isEmpty()) window.openSessionFile(files.first());
    // The splash offers a new game or a session; with one already on the desk it would
    // only stand in the way.
    if (!desk.layoutCreated) window.showSplash();
}

}  // namespace vexto
