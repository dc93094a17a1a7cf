#pragma once
// A change to the session: the one form in which anything in it changes. Each change is a
// short list of steps, each step holding what it replaces and what it puts in place, so the
// same record is applied, written to the journal (its forward half) and undone (inverted).
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "analysis/marked_events.h"
#include "model/action_table.h"
#include "model/event_list.h"
#include "model/game_clock.h"
#include "model/ports.h"
#include "model/roster.h"
#include "model/sport.h"

namespace vexto {

struct Session;
struct Ports;
struct ProgramState;

// The rows [row, row + records.size()) come into the event list.
struct InsertEvents {
    std::uint32_t row = 0;
    std::vector<EventRecord> records;
};
// The rows [row, row + records.size()) leave it; `records` are what they held.
struct EraseEvents {
    std::uint32_t row = 0;
    std::vector<EventRecord> records;
};
struct EditEvent {
    std::uint32_t row = 0;
    EventRecord before;
    EventRecord after;
};
struct TeamState {
    TeamRoster roster;
    std::vector<PlayerButton> buttons;
};
// A team state held on the heap, shared and never changed once made: a roster is large, and
// every step of the edit history would otherwise be as large as the largest step.
class BoxedTeam {
public:
    BoxedTeam() = default;
    BoxedTeam(TeamState t) : p_(std::make_shared<const TeamState>(std::move(t))) {}  // NOLINT: a value
    const TeamState& operator*() const { return p_ ? *p_ : empty(); }
    const TeamState* operator->() const { return &**this; }

private:
    static const TeamState& empty() {
        static const TeamState none;
        return none;
    }
    std::shared_ptr<const TeamState> p_;
};
struct SetTeam {
    BoxedTeam before;
    BoxedTeam after;
};
struct SetComments {
    std::string before;  // CP1252
    std::string after;
};
struct SetActions {
    ActionTable before;
    ActionTable after;
};
struct SetSport {
    SportKind before = SportKind::Soccer;
    SportKind after = SportKind::Soccer;
};
struct SetFileName {
    std::string before;
    std::string after;
};
struct SetAttackDirection {
    std::uint32_t before = 0;
    std::uint32_t after = 0;
};
struct SetAnonymousMode {
    bool before = false;
    bool after = false;
};
struct SetSelection {
    std::int32_t before = -1;
    std::int32_t after = -1;
};
struct SetWatchedAction {
    std::int32_t before = 0;
    std::int32_t after = 0;
};
struct SetClock {
    GameClock before;
    GameClock after;
};
// Marks of the analyses live beside the session, not in it: undone and redone, never
// written to the journal.
struct InsertMarks {
    std::uint32_t row = 0;
    MarkedEventList marks;
};
struct EraseMarks {
    std::uint32_t row = 0;
    MarkedEventList marks;
};

using Step = std::variant<InsertEvents, EraseEvents, EditEvent, SetTeam, SetComments, SetActions, SetSport,
                          SetFileName, SetAttackDirection, SetAnonymousMode, SetSelection, SetWatchedAction,
                          SetClock, InsertMarks, EraseMarks>;

// An undo or a redo is written to the journal as the steps it applies, marked as a move in
// the edit history, so that recovery rebuilds the history as it stood.
enum class HistoryMove : std::uint8_t { None, Back, Forward };

struct Change {
    std::vector<Step> steps;
    std::string description;  // UTF-8, for the undo and redo menu items: "inclusão do evento 57"
    bool undoable = true;     // a step of the edit history (view choices and the clock are not)
    bool marksModified = true;  // a saved-content change: the session becomes unsaved
    bool clearsModified = false;  // the change leaves a session with nothing to save (sport change)
    RowFocus focus = RowFocus::None;
    HistoryMove move = HistoryMove::None;
    std::int64_t time = 0;  // when it was made, whole seconds since the epoch

    bool empty() const { return steps.empty(); }
};

// The change that takes the session back: steps inverted, in reverse order.
Change inverted(const Change& c);
bool touchesJournal(const Step& step);  // false for the marks
bool touchesEvents(const Change& c);

// The one applier, for live changes, undo, redo and the journal's replay alike. A change
// whose rows do not fit the session changes nothing and gives false. Otherwise each step
// takes what it replaces from the session (so a change read back from the journal can be
// undone) and is applied, and the session's invariants are restored once the change is
// whole: a selection within -1 .. last event, a watched action within the table. Marks steps apply to
// `program` when given. Nobody is told.
bool applyChange(Session& s, ProgramState* program, Change& c);
// The invariants alone, for a state that arrived whole (a journal's start).
void keepSessionInvariants(Session& s);

// The one door: writes the change to the journal, applies it, keeps it in the edit history
// (when undoable) and tells the windows, in that order. A change that the journal could not
// keep still applies (the scout goes on recording); the problem is shown once, and the
// journal starts over from the whole session at its next successful write.
// Marks steps apply to `program` when given, else to the change log's.
void commitChange(Session& s, Ports& ports, Change&& c, ProgramState* program = nullptr);

}  // namespace vexto
