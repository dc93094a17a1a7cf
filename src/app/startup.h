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

// The folder of the journals: the user's data folder of the program.
QString journalFolder();
// Asks about each journal left by a program that died, oldest first, while it holds more
// than a saved file. Yes puts its session on the desk (unsaved) with its edit history, and
// the journal goes on as the desk's; No sets it aside. After one recovery the rest wait for
// the next start. Gives the recovered session's file name (empty for none) after a recovery.
std::optional<std::string> offerRecovery(Desk& desk, MainWindow& window, const QString& folder);
// The whole start: journal, recovery, the session of the command line, splash.
void startDesk(Desk& desk, MainWindow& window, const QStringList& files, const QString& folder = journalFolder());

}  // namespace vexto
