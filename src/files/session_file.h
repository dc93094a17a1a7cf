#pragma once
// The session file (*.vxs): sport, comments, action table, events, roster and player
// buttons, as a packed little-endian dump without magic number or version.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_stamp.h"
#include "files/session_lock.h"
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

// Puts a parsed file into the session without telling anyone. The clock stands stopped at
// the time of the last event (1-00:00 without events), and the first action asks whether to
// start it, as after a new game: events recorded after a reopening go on from where the
// file ended instead of from 00:00.
void installSessionData(Session& s, SessionData&& data);
// Installs a parsed file into the session, as a load does, and announces a new session (the
// journal and the edit history start over). The title is composed from s.sessionFileName,
// which the caller sets first.
void applySessionData(Session& s, Ports& ports, SessionData&& data);

// What this program knows of the file its session is kept in: the lock it holds on it, and
// the file as this program last read or wrote it. Kept by whoever opens and saves (the
// desktop's main window), not in the session: it is no part of the document. Work without
// one (the command line) takes no locks and checks nothing.
struct SessionFileGuard {
    std::string path;  // the session file name it was taken for, as the session spells it
    SessionLock lock;  // none while the file is open read-only
    std::optional<FileStamp> stamp;  // the file as last read or written here

    // The session leaves its file (a new game, the program ends): the lock goes.
    void forget();
    // The session's file name changed some other way (a change of sport, an import, an undo):
    // a guard taken for another name lets it go.
    void follow(const std::string& sessionFileName) {
        if (sessionFileName != path) forget();
    }
};

// "&Salvar Sessão" (askForName false: the session's own file, or the dialog when it has
// none) and "Salvar Sessão &Como..." (askForName true). Returns whether the file was written.
bool saveSession(Session& s, Ports& ports, bool askForName);
// The same, keeping one program per file: a file another program holds is refused, its lock
// is taken for the file written, and a file changed on disk since this program read or wrote
// it is replaced only when the scout says so (or saved under another name).
bool saveSession(Session& s, Ports& ports, bool askForName, SessionFileGuard& guard);
// "&Abrir Sessão...": the open dialog, then loadSessionFile (with a guard:
// loadGuardedSessionFile).
bool loadSession(Session& s, Ports& ports);
bool loadSession(Session& s, Ports& ports, SessionFileGuard& guard);
// Loads a file; on any problem shows it and leaves the session exactly as it was.
bool loadSessionFile(Session& s, Ports& ports, const std::string& path);
// The same, taking the file's lock. A file another program holds is opened only when the
// scout agrees, then read-only: its saves are refused while that program holds it.
bool loadGuardedSessionFile(Session& s, Ports& ports, const std::string& path, SessionFileGuard& guard);

// The texts of a file held by another program (Portuguese, UTF-8).
std::string sessionInUseQuestion(const std::string& path, const LockHolder& holder);
std::string reasonSessionInUse(const LockHolder& holder);
std::string reasonChangedOnDisk();

// The autosave's memory between ticks of the clock pane's one-second timer.
struct AutosaveState {
    std::uint32_t ticks = 0;
    bool failureReported = false;  // a failure is reported once, until a save works again
    SessionFileGuard* guard = nullptr;  // the desktop's, shared with its Save commands
};
constexpr std::uint32_t kAutosaveTicks = 300;

// One tick. Every 300th tick, with the autosave on and a session file name, the session is
// saved without any dialog. Returns whether a file was written.
bool autosaveTick(Session& s, Ports& ports, bool autosaveOn, AutosaveState& state);
// A tick while the session must stay as it is (a dialog or question is open): it counts,
// and a save that falls due waits for the first autosaveTick after it.
void autosaveHold(AutosaveState& state);

}  // namespace vexto
