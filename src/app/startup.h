#pragma once
// Start-up of the desktop program: the journal, the offer to recover what a program that
// died left behind, and a session named on the command line.
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace vexto {

class Desk;
class MainWindow;

// The folder of the journals in the user's data folder of the program; empty, with the
// reason in `why`, when there is no such folder to write in (no home folder).
QString journalFolder(QString* why = nullptr);
// Asks about each journal left by a program that died, oldest first, while it holds more
// than a saved file. Yes puts its session on the desk (unsaved) with its edit history, and
// the journal goes on as the desk's; No sets it aside. After one recovery the rest wait for
// the next start. Gives the recovered session's file name (empty for none) after a recovery.
std::optional<std::string> offerRecovery(Desk& desk, MainWindow& window, const QString& folder);
// The whole start: journal, recovery, the session of the command line, splash.
// An empty `folder` runs without a journal, after one warning giving `noFolderReason`.
void startDesk(Desk& desk, MainWindow& window, const QStringList& files, const QString& folder,
               const QString& noFolderReason = {});

}  // namespace vexto
