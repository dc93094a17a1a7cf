/*
 * Checks HOME, asks Qt for the application's data folder, creates it and confirms it is a writable
 * directory. It returns the folder's path, or nothing with the reason of the first check that
 * failed.
 */
#include "app/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexto {

std::optional<QString> writableDataFolder(QString* why) {
    // Writes the reason only when the caller gave a place for it, and gives the empty result.
    auto fail = [why](const QString& reason) -> std::optional<QString> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return fail(QStringLiteral("a variável HOME não está definida"));
    if (QDir::isRelativePath(home))
        return fail(QStringLiteral("a variável HOME (\"%1\") não é um caminho absoluto").arg(home));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return fail(QStringLiteral("não há pasta de dados do usuário"));
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("não foi possível criar a pasta \"%1\"").arg(folder));
    const QFileInfo info(folder);
    // mkpath also succeeds on a folder that already exists, so the path is still checked to be a
    // directory that can be written.
    if (!info.isDir() || !info.isWritable())
        return fail(QStringLiteral("a pasta \"%1\" não permite gravação").arg(folder));
    return folder;
}

}  // namespace vexto
