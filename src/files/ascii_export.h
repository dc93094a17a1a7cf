#pragma once
// The ASCII export: roster, action table and events as CP1252 text with CR LF line ends.
#include <string>

namespace vexto {

struct Session;
struct Ports;

std::string formatAsciiExport(const Session& s);
bool writeAsciiExport(const Session& s, const std::string& path, std::string& error);
// "&Exportar como ASCII...". Returns whether the file was written; a failure is shown.
// The session file name and `modified` are never touched.
bool exportAscii(Session& s, Ports& ports);

}  // namespace vexto
