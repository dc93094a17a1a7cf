#pragma once
// Reading a session for a command: the same reader and the same apply step as the desktop,
// with ports that never ask anything.
#include <string>

#include "model/ports.h"
#include "model/session.h"

namespace vexto::cli {

// Reads SESSION.vxs into `session`; on failure prints one line and returns false.
bool loadSessionForCommand(const std::string& path, Session& session);
// Writes bytes safely; on failure prints one line and returns false.
bool writeOutput(const std::string& path, const std::string& bytes);
// Parses a whole decimal number (optionally signed).
bool parseNumber(const std::string& text, long long& value);

}  // namespace vexto::cli
