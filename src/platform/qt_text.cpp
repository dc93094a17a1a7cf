/*
 * Converts session text between CP1252 bytes and Qt strings, passing through UTF-8 both ways.
 */
#include "platform/qt_text.h"

#include "model/cp1252.h"

namespace vexto {

QString fromCp1252(std::string_view bytes) { return qs(cp1252ToUtf8(bytes)); }
std::string toCp1252(const QString& s) { return utf8ToCp1252(s.toStdString()); }

}  // namespace vexto
