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
        if (!recoverJournal(path, recovered, report, why)) {
            // Nothing in it can be used (a program that died before its first change): keep
            // it out of the way, under its date.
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
    window.showSplash();
}

}  // namespace vexto
