#pragma once
// The session file (*.vxs): sport, comments, action table, events, roster and player
// buttons, as a packed little-endian dump without magic number or version.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/action_table.h"
#include "model/event_list.h"
#include "model/roster.h"
#include "model/sport.h"

namespace vexto {

struct Session;
struct Ports;

// What a session file holds, parsed and checked, before it touches the session.
struct SessionData {
    SportKind sport = SportKind::Soccer;
    std::string comments;  // CP1252
    ActionTable actions;
    std::vector<EventRecord> events;
    std::vector<Player> players;
    std::vector<PlayerButton> buttons;
};

// The file image of the session: sport, comments, actions, events, then the team.
std::string serializeSession(const Session& s);

// Whether a path can be the session's file name: at most kFileNameMax characters (UTF-8).
bool fitsSessionFileName(const std::string& path);
// The reason given for a path that does not.
std::string reasonFileNameTooLong();

// Checks and decodes a whole file. A bad file is rejected whole: false, with the reason in
// `error` (Portuguese, UTF-8). Bytes after the last button are refused too: with no
// checksum in the format, a length that disagrees with the counts is the one sign of a
// damaged file. `progress` receives the main-window titles of a load as it goes.
bool parseSessionFile(std::string_view bytes, SessionData& out, std::string& error,
                      const std::function<void(const std::string& title)>& progress = {});

// Reads and parses a file; `error` names the file and the problem.
bool readSessionFile(const std::string& path, SessionData& out, std::string& error);
// The same read and the same checks, keeping everything but the events: `out.events` stays
// empty and `eventCount` receives their number. A summary of a session of a million events
// needs no memory for them.
bool readSessionFileSummary(const std::string& path, SessionData& out, std::uint32_t& eventCount, std::string& error);
// Writes the file image safely (temporary file, then rename); `error` holds the reason.
bool writeSessionFile(const Session& s, const std::string& path, std::string& error);

// Puts a parsed file into the session without telling anyone.
void installSessionData(Session& s, SessionData&& data);
// Installs a parsed file into the session, as a load does, and announces a new session (the
// journal and the edit history start over). The title is composed from s.sessionFileName,
// which the caller sets first.
void applySessionData(Session& s, Ports& ports, SessionData&& data);

// "&Salvar Sessão" (askForName false: the session's own file, or the dialog when it has
// none) and "Salvar Sessão &Como..." (askForName true). Returns whether the file was written.
bool saveSession(Session& s, Ports& ports, bool askForName);
// "&Abrir Sessão...": the open dialog, then loadSessionFile.
bool loadSession(Session& s, Ports& ports);
// Loads a file; on any problem shows it and leaves the session exactly as it was.
bool loadSessionFile(Session& s, Ports& ports, const std::string& path);

// The autosave's memory between ticks of the clock pane's one-second timer.
struct AutosaveState {
    std::uint32_t ticks = 0;
    bool failureReported = false;  // a failure is reported once, until a save works again
};
constexpr std::uint32_t kAutosaveTicks = 300;

// One tick. Every 300th tick, with the autosave on and a session file name, the session is
// saved without any dialog. Returns whether a file was written.
bool autosaveTick(Session& s, Ports& ports, bool autosaveOn, AutosaveState& state);
// A tick while the session must stay as it is (a dialog or question is open): it counts,
// and a save that falls due waits for the first autosaveTick after it.
void autosaveHold(AutosaveState& state);

}  // namespace vexto
