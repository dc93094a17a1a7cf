#pragma once
// Text across the boundary: the core speaks UTF-8 (texts, paths) and CP1252 (session data).
#include <QString>

#include <string>
#include <string_view>

namespace vexto {

inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string utf8(const QString& s) { return s.toStdString(); }
// Session text (CP1252 bytes) to and from the screen.
QString fromCp1252(std::string_view bytes);
std::string toCp1252(const QString& s);

}  // namespace vexto
