/*
 * Applies, journals, announces and records the changes that operations make to a session. A change
 * is a list of steps, and applying a step stores in it what the session held, so inverted() can
 * build the undo from the same change. commitChange is the live path: it checks rows, writes the
 * journal, applies, restarts the journal when the write failed, settles the modified flag, tells
 * the observer, and pushes undoable changes onto the history. Recovery replays journals through
 * applyChange with no program state, so marks steps do nothing there.
 */
#include "model/change.h"

#include <algorithm>

#include "model/change_log.h"
#include "model/ports.h"
#include "model/program_state.h"
#include "model/session.h"

namespace vexto {

namespace {

// Joins lambdas into one visitor for std::visit. The deduction guide lets Overload{...} take the
// lambdas' own types.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// Insert and erase become each other with the same row and records, and an edit swaps its images.
// Every other step, which holds a before and an after, is rebuilt with the two swapped. The
// specific lambdas win over the generic one for their types.
Step invertStep(const Step& step) {
    return std::visit(
        Overload{
            [](const InsertEvents& x) -> Step { return EraseEvents{x.row, x.records}; },
            [](const EraseEvents& x) -> Step { return InsertEvents{x.row, x.records}; },
            [](const EditEvent& x) -> Step { return EditEvent{x.row, x.after, x.before}; },
            [](const InsertMarks& x) -> Step { return EraseMarks{x.row, x.marks}; },
            [](const EraseMarks& x) -> Step { return InsertMarks{x.row, x.marks}; },
            [](const auto& x) -> Step { return std::remove_cvref_t<decltype(x)>{x.after, x.before}; },
        },
        step);
}

// Whether the rows of every step fit the session, following the event count step by step.
bool rowsFit(const Session& s, const Change& c) {
    // Follows the event count through the steps. With 3 events, inserting 2 at row 3 gives 5, and
    // then erasing 2 at row 4 fails since only 1 row follows it. Marks steps are not checked here;
    // applyStep clamps them.
    std::size_t size = s.events.size();
    for (const Step& st : c.steps) {
        if (const auto* x = std::get_if<InsertEvents>(&st)) {
            if (x->row > size) return false;
            size += x->records.size();
        } else if (const auto* e = std::get_if<EraseEvents>(&st)) {
            // The row is checked first so that size minus row cannot wrap below zero.
            if (e->row > size || e->records.size() > size - e->row) return false;
            size -= e->records.size();
        } else if (const auto* d = std::get_if<EditEvent>(&st)) {
            if (d->row >= size) return false;
        }
    }
    return true;
}

// A value step: what the session held becomes its `before`, its `after` takes the place.
template <class StepT, class T>
void replace(StepT& step, T& held) {
    // The before is taken from the session, not kept from the step, so a redone or replayed step
    // records what was there when it ran.
    step.before = held;
    held = step.after;
}

// Applies one step, first taking from the session what it replaces.
void applyStep(Session& s, ProgramState* program, Step& step) {
    std::visit(Overload{
                   [&](InsertEvents& x) {
                       if (x.records.size() == 1 && x.row == s.events.size())
                           s.events.append(x.records.front());  // a live commit: one row at the end
                       else
                           s.events.insertAt(x.row, x.records.data(), x.records.size());
                   },
                   [&](EraseEvents& x) {
                       // The erased rows are copied into the step first, so its inverse inserts
                       // back what was actually there. The record count alone sets how many rows
                       // go.
                       for (std::size_t i = 0; i < x.records.size(); ++i) x.records[i] = s.events[x.row + i];
                       s.events.eraseAt(x.row, x.records.size());
                   },
                   [&](EditEvent& x) {
                       x.before = s.events[x.row];
                       s.events.set(x.row, x.after);
                   },
                   [&](SetTeam& x) {
                       x.before = TeamState{s.roster, s.buttons.buttons};
                       s.roster = x.after->roster;
                       s.buttons.buttons = x.after->buttons;
                       // Buttons are ready only when the team has some. Once created is set, it is
                       // not cleared here.
                       s.buttons.ready = !x.after->buttons.empty();
                       if (s.buttons.ready) s.buttons.created = true;
                   },
                   [&](SetComments& x) { replace(x, s.comments); },
                   [&](SetActions& x) { replace(x, s.actions); },
                   [&](SetSport& x) { replace(x, s.sport); },
                   [&](SetFileName& x) { replace(x, s.sessionFileName); },
                   [&](SetAttackDirection& x) { replace(x, s.attackDirection); },
                   [&](SetAnonymousMode& x) {
                       x.before = s.recording.anonymousPlayerMode;
                       s.recording.anonymousPlayerMode = x.after;
                       // Leaving the mode forgets the player it gave.
                       if (!x.after) s.recording.playerGiven = false;
                   },
                   [&](SetSelection& x) { replace(x, s.sheet.selectedIndex); },
                   [&](SetWatchedAction& x) { replace(x, s.watchedAction); },
                   [&](SetClock& x) { replace(x, s.clock); },
                   [&](InsertMarks& x) {
                       // Without a program state, as in a journal replay, marks steps change
                       // nothing. A row past the end of the marks is clamped to it.
                       if (!program) return;
                       auto& m = program->marks;
                       m.insert(m.begin() + std::min<std::size_t>(x.row, m.size()), x.marks.begin(), x.marks.end());
                   },
                   [&](EraseMarks& x) {
                       if (!program) return;
                       auto& m = program->marks;
                       std::size_t from = std::min<std::size_t>(x.row, m.size());
                       std::size_t to = std::min(from + x.marks.size(), m.size());
                       m.erase(m.begin() + static_cast<std::ptrdiff_t>(from), m.begin() + static_cast<std::ptrdiff_t>(to));
                   },
               },
               step);
}

void announceStep(const Session& s, SessionObserver& o, const Step& step, RowFocus focus) {
    std::visit(Overload{
                   [&](const InsertEvents& x) { o.eventsInserted(x.row, x.records.size(), focus); },
                   [&](const EraseEvents& x) { o.eventsRemoved(x.row, x.records); },
                   [&](const EditEvent& x) { o.eventChanged(x.row, x.before, x.after); },
                   [&](const SetTeam&) { o.playerButtonsRebuilt(); },
                   [&](const SetComments&) { o.commentsChanged(); },
                   [&](const SetActions&) { o.actionButtonsRebuilt(); },
                   [&](const SetSport&) { o.sportChanged(); },
                   [&](const SetFileName&) { o.titleChanged(composeTitle(s.sessionFileName)); },
                   [&](const SetAttackDirection& x) { o.attackDirectionChanged(x.after); },
                   [&](const SetAnonymousMode& x) {
                       o.anonymousModeChanged(x.after);
                       o.playerButtonsRepaint();
                   },
                   [&](const SetSelection&) {},  // told once for the whole change, as it ends
                   [&](const SetWatchedAction& x) { o.watchedActionChanged(x.after); },
                   [&](const SetClock&) { o.clockRepaint(); },
                   [&](const InsertMarks&) { o.marksChanged(); },
                   [&](const EraseMarks&) { o.marksChanged(); },
               },
               step);
}

// What the steps of a change touch beyond their own notices, told once per change: the
// counts of the status pane, and the field's picture (the ring, the attack side, the ground).
void announceDerived(SessionObserver& o, const Change& c) {
    bool counts = false, picture = false;
    for (const Step& st : c.steps) {
        const bool rows = std::holds_alternative<InsertEvents>(st) || std::holds_alternative<EraseEvents>(st) ||
                          std::holds_alternative<EditEvent>(st);
        counts = counts || rows || std::holds_alternative<SetWatchedAction>(st) ||
                 std::holds_alternative<SetAttackDirection>(st) || std::holds_alternative<SetActions>(st);
        picture = picture || std::holds_alternative<SetSport>(st) || std::holds_alternative<SetSelection>(st) ||
                  std::holds_alternative<SetAttackDirection>(st) || std::holds_alternative<EraseEvents>(st);
    }
    // An undo or a redo may move the ring and the counts in ways no single step names.
    if (c.move != HistoryMove::None) counts = picture = true;
    if (counts) o.statusInvalidated();
    if (picture) o.fieldRepaint();
}

}  // namespace

// Steps go in reverse order, since a later step may depend on an earlier one. Inverting [insert
// row 5, select row 5] gives [restore selection, erase row 5]. The time is not copied.
Change inverted(const Change& c) {
    Change r;
    r.steps.reserve(c.steps.size());
    for (auto it = c.steps.rbegin(); it != c.steps.rend(); ++it) r.steps.push_back(invertStep(*it));
    r.description = c.description;
    r.undoable = c.undoable;
    r.marksModified = c.marksModified;
    r.focus = RowFocus::Row;
    return r;
}

// Marks steps are never written, so a change made only of them reaches no journal.
bool touchesJournal(const Step& step) {
    return !std::holds_alternative<InsertMarks>(step) && !std::holds_alternative<EraseMarks>(step);
}

bool touchesEvents(const Change& c) {
    return std::any_of(c.steps.begin(), c.steps.end(), [](const Step& st) {
        return std::holds_alternative<InsertEvents>(st) || std::holds_alternative<EraseEvents>(st) ||
               std::holds_alternative<EditEvent>(st);
    });
}

void keepSessionInvariants(Session& s) {
    const auto last = static_cast<std::int64_t>(s.events.size()) - 1;
    // The selection stays within -1 and the last row. With 3 events a selection of 7 becomes 2,
    // and with no events it becomes -1.
    if (s.sheet.selectedIndex < -1) s.sheet.selectedIndex = -1;
    if (s.sheet.selectedIndex > last) s.sheet.selectedIndex = static_cast<std::int32_t>(last);
    // A negative watched action, or one above the action count, falls back to 0.
    if (s.watchedAction < 0 || static_cast<std::size_t>(s.watchedAction) > s.actions.size()) s.watchedAction = 0;
    if (s.attackDirection > 1) s.attackDirection = 1;
}

// False only when the rows do not fit, and then nothing is applied. Recovery treats that as damage
// and stops replaying there.
bool applyChange(Session& s, ProgramState* program, Change& c) {
    if (!rowsFit(s, c)) return false;
    // The invariants hold between changes; inside one, a step may lead where the next one
    // follows (a selection restored before the row it names comes back on undo).
    for (Step& st : c.steps) applyStep(s, program, st);
    keepSessionInvariants(s);
    return true;
}

void commitChange(Session& s, Ports& ports, Change&& c, ProgramState* program) {
    if (c.empty()) return;
    // A change already stamped, as in a journal replay, keeps its time.
    if (c.time == 0) c.time = ports.time.now();
    ChangeLog* log = ports.log;
    if (!program && log) program = log->program;
    // Checked before writing, so the journal never holds a change that replay would refuse and
    // report as damage.
    if (!rowsFit(s, c)) return;  // rows the operations never build: nothing written, nothing applied
    const bool journalled = log && std::any_of(c.steps.begin(), c.steps.end(), touchesJournal);
    // Written before it is applied, so the journal has the change before any window shows it.
    const bool written = journalled && log->write(c, ports.prompter);
    // Kept so that a moved selection is told once, after all steps, with its old and new rows.
    const std::int32_t selectionBefore = s.sheet.selectedIndex;
    applyChange(s, program, c);
    // The journal missed this change: it starts over from the session as it now stands, so
    // that recovery never gives a state the scout did not see.
    if (journalled && !written) log->restart(s, ports.prompter);
    const bool wasModified = s.modified;
    // A save's clearing wins over marking the session modified.
    if (c.clearsModified)
        s.modified = false;
    else if (c.marksModified)
        s.modified = true;
    for (const Step& st : c.steps) announceStep(s, ports.observer, st, c.focus);
    if (s.sheet.selectedIndex != selectionBefore) ports.observer.selectionChanged(selectionBefore, s.sheet.selectedIndex);
    announceDerived(ports.observer, c);
    if (log && c.undoable) {
        // Read before the move, since the change is gone after the push.
        bool clears = c.clearsModified;
        log->history.push(std::move(c));
        if (clears) log->history.markSaved();
        ports.observer.historyChanged();
    } else if (wasModified != s.modified) {
        ports.observer.historyChanged();
    }
}

}  // namespace vexto
