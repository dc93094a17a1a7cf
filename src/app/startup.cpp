#include "app/startup.h"

#include <QFileInfo>

#include <ctime>

#include "app/data_folder.h"
#include "app/desk.h"
#include "app/main_window.h"
#include "files/same_file.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "platform/qt_text.h"

namespace vexto {

QString journalFolder(QString* why) {
    QString reason;
    const auto data = writableDataFolder(&reason);
    if (why) *why = reason;
    return data ? *data + QStringLiteral("/diarios") : QString();
}

std::optional<std::string> offerRecovery(Desk& desk, MainWindow& window, const QString& folder) {
    for (const std::string& path : findOrphanJournals(utf8(folder))) {
        Session recovered;
        EditHistory history;
        RecoveryReport report;
        std::string why;
        if (!recoverJournal(path, recovered, report, why, &history) || !report.worthOffering()) {
            // Nothing in it can be used, or its start is in a file the user saved (or was a
            // new game) and nothing changed since: keep it out of the way, under its date.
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
        // A whole journal goes on as this program's: a second crash offers it again, with the
        // history it holds. A damaged one is set aside, and the desk's journal starts from the
        // recovered session.
        const bool resumed = !report.damaged && desk.resumeJournal(path, report.goodSize, nullptr);
        desk.document().change([&](Session& s, Ports& p) {
            adoptRecoveredSession(s, p, std::move(recovered), std::move(history), resumed);
        });
        window.guardRecoveredFile(report);
        window.createLayout();
        if (!resumed) setJournalAside(path, std::time(nullptr), why);
        return report.sessionFileName;
    }
    return std::nullopt;
}

void startDesk(Desk& desk, MainWindow& window, const QStringList& files, const QString& folder,
               const QString& noFolderReason) {
    QString why = noFolderReason;
    // Without a data folder of its own the program runs without a journal, said once.
    if (folder.isEmpty() || !desk.startJournal(folder, &why))
        desk.prompter().message(MessageIcon::Warning, "Diário de Recuperação",
                                "O diário de recuperação não pôde ser aberto: " + utf8(why) +
                                    ".\nO Vexto funciona, mas o que não for salvo se perde se ele for encerrado.");
    const auto recovered = folder.isEmpty() ? std::nullopt : offerRecovery(desk, window, folder);
    // The recovered session's own file, named again on the command line, is already on the
    // desk with more in it than the file: opening it would only offer to throw that away.
    const bool ownFile = recovered && !files.isEmpty() && !recovered->empty() &&
                         sameFile(utf8(QFileInfo(files.first()).absoluteFilePath()), *recovered);
    if (!files.isEmpty() && !ownFile) window.openSessionFile(files.first());
    // The splash offers a new game or a session; with one already on the desk it would
    // only stand in the way.
    if (!desk.layoutCreated) window.showSplash();
}

}  // namespace vexto
