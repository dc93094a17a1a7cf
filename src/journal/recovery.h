#pragma once
// Rebuilding a session from a journal left by a program that died: its start (the session
// image it holds, or the base file when the image is damaged) and every whole change after
// it, up to the first damaged one.
#include <cstdint>
#include <string>
#include <string_view>

#include "journal/journal_codec.h"

namespace vexto {

struct Session;

enum class BaseState { None, Unchanged, Changed, Missing };

struct RecoveryReport {
    JournalBase base;
    BaseState baseState = BaseState::None;
    bool fromImage = false;       // the journal's own copy of its start was whole
    bool fromCopy = false;        // the start came from the journal's link to its base file
    std::size_t changes = 0;      // changes replayed
    std::size_t lostChanges = 0;  // frames after the damage that could not be used
    std::uint64_t lostBytes = 0;
    bool damaged = false;
    std::int64_t lastChangeTime = 0;  // of the last change replayed, or of the start
    std::size_t events = 0;
    std::string sessionFileName;  // UTF-8, as the recovered session names it
    std::uint64_t goodSize = 0;   // bytes up to the end of the last usable frame

    // Whether the journal holds anything its start does not: a start in no saved file, a
    // change after it, or damage to tell of.
    bool worthOffering() const { return base.unsavedStart || changes > 0 || damaged; }
};

// True when the file starts as a journal does.
bool looksLikeJournal(const std::string& path);
// Fills `out` (a fresh session) from a journal. False, with the reason (Portuguese, UTF-8),
// only for a journal that holds nothing to recover at all; damage after a usable start is
// reported in `report`, never a failure.
// With `history`, the edit history is rebuilt as the program kept it (from the journal's
// start on), so undo and redo go on after a recovery.
class EditHistory;
bool recoverJournal(const std::string& path, Session& out, RecoveryReport& report, std::string& error,
                    EditHistory* history = nullptr);
// The same over the bytes of a journal already read; `path` only names it in messages.
bool recoverJournalBytes(const std::string& path, std::string_view bytes, Session& out, RecoveryReport& report,
                         std::string& error, EditHistory* history = nullptr);
// Puts a recovered session in place of the program's, with its rebuilt history, and
// announces it; it stays unsaved. `journalResumed`: the program's journal is the recovered
// one, going on (nothing to write); otherwise the session becomes its journal's new start.
struct Ports;
void adoptRecoveredSession(Session& s, Ports& ports, Session&& recovered, EditHistory&& history,
                           bool journalResumed);
// The same without a history to go on with.
void adoptRecoveredSession(Session& s, Ports& ports, Session&& recovered);
// The report as "key: value" lines for the command line.
std::string describeJournal(const std::string& path, const RecoveryReport& report);
// One line for the desktop's question: "jogo.vxs" or "sessão sem nome", events and the
// time of the last change.
std::string recoverySummary(const RecoveryReport& report);

}  // namespace vexto
