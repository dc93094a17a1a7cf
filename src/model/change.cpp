#include "model/change.h"

#include <algorithm>

#include "model/change_log.h"
#include "model/ports.h"
#include "model/program_state.h"
#include "model/session.h"

namespace vexto {

namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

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

void applyStep(Session& s, ProgramState* program, const Step& step) {
    std::visit(Overload{
                   [&](const InsertEvents& x) { s.events.insertAt(x.row, x.records.data(), x.records.size()); },
                   [&](const EraseEvents& x) { s.events.eraseAt(x.row, x.records.size()); },
                   [&](const EditEvent& x) { s.events.set(x.row, x.after); },
                   [&](const SetTeam& x) {
                       s.roster = x.after.roster;
                       s.buttons.buttons = x.after.buttons;
                       s.buttons.ready = !x.after.buttons.empty();
                       if (s.buttons.ready) s.buttons.created = true;
                   },
                   [&](const SetComments& x) { s.comments = x.after; },
                   [&](const SetActions& x) { s.actions = x.after; },
                   [&](const SetSport& x) { s.sport = x.after; },
                   [&](const SetFileName& x) { s.sessionFileName = x.after; },
                   [&](const SetAttackDirection& x) { s.attackDirection = x.after; },
                   [&](const SetAnonymousMode& x) {
                       s.recording.anonymousPlayerMode = x.after;
                       // Leaving the mode forgets the player it gave.
                       if (!x.after) s.recording.playerGiven = false;
                   },
                   [&](const SetSelection& x) { s.sheet.selectedIndex = x.after; },
                   [&](const SetWatchedAction& x) { s.watchedAction = x.after; },
                   [&](const SetClock& x) { s.clock = x.after; },
                   [&](const InsertMarks& x) {
                       if (!program) return;
                       auto& m = program->marks;
                       m.insert(m.begin() + std::min<std::size_t>(x.row, m.size()), x.marks.begin(), x.marks.end());
                   },
                   [&](const EraseMarks& x) {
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
                   [&](const SetSelection& x) { o.selectionChanged(x.before, x.after); },
                   [&](const SetWatchedAction& x) { o.watchedActionChanged(x.after); },
                   [&](const SetClock&) { o.clockRepaint(); },
                   [&](const InsertMarks&) { o.marksChanged(); },
                   [&](const EraseMarks&) { o.marksChanged(); },
               },
               step);
}

}  // namespace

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

bool touchesJournal(const Step& step) {
    return !std::holds_alternative<InsertMarks>(step) && !std::holds_alternative<EraseMarks>(step);
}

bool touchesEvents(const Change& c) {
    return std::any_of(c.steps.begin(), c.steps.end(), [](const Step& st) {
        return std::holds_alternative<InsertEvents>(st) || std::holds_alternative<EraseEvents>(st) ||
               std::holds_alternative<EditEvent>(st);
    });
}

void applySteps(Session& s, ProgramState* program, const Change& c) {
    for (const Step& st : c.steps) applyStep(s, program, st);
}

void commitChange(Session& s, Ports& ports, Change&& c, ProgramState* program) {
    if (c.empty()) return;
    if (c.time == 0) c.time = ports.time.now();
    ChangeLog* log = ports.log;
    if (!program && log) program = log->program;
    if (log && std::any_of(c.steps.begin(), c.steps.end(), touchesJournal)) log->write(c, ports.prompter);
    applySteps(s, program, c);
    const bool wasModified = s.modified;
    if (c.clearsModified)
        s.modified = false;
    else if (c.marksModified)
        s.modified = true;
    for (const Step& st : c.steps) announceStep(s, ports.observer, st, c.focus);
    if (log && c.undoable) {
        bool clears = c.clearsModified;
        log->history.push(std::move(c));
        if (clears) log->history.markSaved();
        ports.observer.historyChanged();
    } else if (wasModified != s.modified) {
        ports.observer.historyChanged();
    }
}

}  // namespace vexto
