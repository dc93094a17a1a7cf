#pragma once
// The user's data folder of the program, where the journals live. Without a home folder
// Qt would name one under the root of the file system ("/.local/share/Vexto"), which is no
// one's: the program then runs without a journal instead.
#include <QString>

#include <optional>

namespace vexto {

// The data folder, made when missing; nothing, with the reason (Portuguese, a clause without
// a final period) in `why`, when HOME is unset, empty or relative, or when the folder cannot
// be made or written.
std::optional<QString> writableDataFolder(QString* why);

}  // namespace vexto
