/*
 * Loads a session for a command through the same reader and apply step as the desktop, and writes
 * outputs atomically. Both paths print one stderr line on failure. Outputs are refused when they
 * name the input file. Also parses whole decimal numbers.
 */
#include "cli/cli_session.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "cli/cli_ports.h"
#include "cli/commands.h"
#include "files/atomic_file.h"
#include "files/same_file.h"
#include "files/session_file.h"

namespace vexto::cli {

namespace {

void install(const std::string& path, Session& session, SessionData&& data) {
    // Fresh CliPorts for each load, so any warning raised while applying goes to stderr at once.
    CliPorts p;
    // The file name is set before the data is applied.
    session.sessionFileName = path;
    applySessionData(session, p.ports, std::move(data));
}

}  // namespace

bool loadSessionForCommand(const std::string& path, Session& session) {
    SessionData data;
    std::string error;
    // On a read failure the session is left as it was.
    if (!readSessionFile(path, data, error)) {
        inputError(path, error);
        return false;
    }
    install(path, session, std::move(data));
    return true;
}

bool loadSessionSummaryForCommand(const std::string& path, Session& session, std::uint32_t& eventCount) {
    SessionData data;
    std::string error;
    if (!readSessionFileSummary(path, data, eventCount, error)) {
        inputError(path, error);
        return false;
    }
    install(path, session, std::move(data));
    return true;
}

bool outputIsInput(const std::string& output, const std::string& input) {
    if (!sameFile(output, input)) return false;
    // The line is printed only when the paths name the same file.
    std::cerr << "vexto-cli: " << reasonOutputIsInput(output, input) << "\n";
    return true;
}

bool writeOutput(const std::string& path, const std::string& bytes, const std::string& input) {
    // This check runs before any write, so a clash leaves the input untouched.
    if (outputIsInput(path, input)) return false;
    std::string error;
    if (writeFileAtomically(path, bytes, error)) return true;
    std::cerr << "vexto-cli: " << path << ": " << error << "\n";
    return false;
}

bool parseNumber(const std::string& text, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // strtoll skips leading spaces, so " 5" is accepted, while "12x" fails because end stops at
    // 'x'. An out-of-range number sets errno and fails, but `value` is written either way.
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

}  // namespace vexto::cli
