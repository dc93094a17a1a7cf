#pragma once
// Reading a session for a command: the same reader and the same apply step as the desktop,
// with ports that never ask anything.
#include <cstdint>
#include <string>

#include "model/ports.h"
#include "model/session.h"

namespace vexto::cli {

// Reads SESSION.vxs into `session`; on failure prints one line and returns false.
bool loadSessionForCommand(const std::string& path, Session& session);
// The same for a command that needs no events: the session gets none, `eventCount` their number.
bool loadSessionSummaryForCommand(const std::string& path, Session& session, std::uint32_t& eventCount);
// Writes bytes safely; on failure prints one line and returns false. An output that is the
// input file itself (whatever the spelling of its path) is refused and nothing is written.
bool writeOutput(const std::string& path, const std::string& bytes, const std::string& input);
// Whether `output` would replace `input`; when it would, prints why and returns true.
bool outputIsInput(const std::string& output, const std::string& input);
// Parses a whole decimal number (optionally signed).
bool parseNumber(const std::string& text, long long& value);

}  // namespace vexto::cli
