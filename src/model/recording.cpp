/*
 * Collects the player, the field position and the action pressed during live recording and, once
 * all three are given, turns them into event records committed as one change. A single event takes
 * the clock time of its commit. A carry path becomes one record per dragged point: the first
 * carries the start action, the last carries the second action, and those between are conduction.
 * Insert mode puts the records after the selected row with that row's time instead of at the end,
 * and every commit leaves insert mode off.
 */
#include "model/recording.h"

#include "model/change.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

// The insertion point, or -1 when the selection no longer names an event
// (then the commit appends rather than losing the event).
std::int64_t insertionIndex(const Session& s) {
    // The selection may be -1 or may point past the end after rows went away; either case gives
    // -1.
    std::int64_t k = s.sheet.selectedIndex;
    return (k >= 0 && static_cast<std::size_t>(k) < s.events.size()) ? k : -1;
}

std::string describeRows(std::size_t first, std::size_t count) {
    // Rows are shown 1-based, so first 4 with count 3 gives "eventos 5 a 7".
    if (count == 1) return "inclusão do evento " + std::to_string(first + 1);
    return "inclusão dos eventos " + std::to_string(first + 1) + " a " + std::to_string(first + count);
}

// The records of a commit go in as one change: at the end, or after the selected row with
// that row's time (a carry inserted point by point keeps its order and moves the selection
// onto its last point).
void addEvents(Session& s, Ports& ports, std::vector<EventRecord> records, bool advanceSelection) {
    // Outside insert mode, or with no valid selection, k is -1 and the records are appended.
    std::int64_t k = s.recording.insertMode ? insertionIndex(s) : -1;
    Change c;
    std::size_t row = s.events.size();
    if (k >= 0) {
        const EventRecord& before = s.events[static_cast<std::size_t>(k)];
        // Every inserted record takes the selected row's period and time, replacing whatever time
        // it was recorded with.
        for (EventRecord& e : records) {
            e.period = before.period;
            e.minutes = before.minutes;
            e.seconds = before.seconds;
        }
        // For example, with row 4 selected the records go in from row 5.
        row = static_cast<std::size_t>(k) + 1;
        c.focus = RowFocus::Insert;
        // The selection moves by the number of records, so row 4 with three carry points becomes
        // row 7, the last inserted point.
        if (advanceSelection)
            c.steps.push_back(SetSelection{s.sheet.selectedIndex,
                                           s.sheet.selectedIndex + static_cast<std::int32_t>(records.size())});
    } else {
        c.focus = RowFocus::Append;
    }
    c.description = describeRows(row, records.size());
    // InsertEvents is put first so that it runs before SetSelection, which names rows that exist
    // only after the insertion.
    c.steps.insert(c.steps.begin(), InsertEvents{static_cast<std::uint32_t>(row), std::move(records)});
    commitChange(s, ports, std::move(c));
}

void commitCarry(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    // The carry is taken out and reset before the events go in, so it is no longer pending when
    // the change is announced.
    const CarryPath path = std::move(*r.carry);
    r.carry.reset();
    std::vector<EventRecord> records;
    records.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        EventRecord e;
        e.actionCode = kConductionCode;
        e.outcome = kOutcomeCorrect;
        // With a one-point path both branches apply, and the second action and outcome win.
        if (i == 0) {
            e.actionCode = r.pendingAction;
            e.outcome = r.pendingOutcome;
        }
        if (i + 1 == path.size()) {
            e.actionCode = r.secondAction;
            e.outcome = r.secondOutcome;
        }
        // Every record of the path gets the pending player.
        e.player = static_cast<std::uint32_t>(r.pendingPlayer);
        e.x = static_cast<std::uint32_t>(path[i].x);
        e.y = static_cast<std::uint32_t>(path[i].y);
        e.period = path[i].period;
        e.minutes = path[i].minutes;
        e.seconds = path[i].seconds;
        records.push_back(e);
    }
    addEvents(s, ports, std::move(records), true);
    r.insertMode = false;
    ports.observer.fieldRepaint();
}

void commitSingle(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    // The clock is updated here so that the event takes the time of this press rather than that of
    // the last tick; the values are narrowed to bytes.
    s.clock.update(ports.time.now());
    r.pendingPeriod = static_cast<std::uint8_t>(s.clock.period);
    r.pendingMinutes = static_cast<std::uint8_t>(s.clock.minutes);
    r.pendingSeconds = static_cast<std::uint8_t>(s.clock.seconds);
    EventRecord e{static_cast<std::uint32_t>(r.pendingPlayer), r.pendingPeriod, r.pendingMinutes,
                  r.pendingSeconds, r.pendingAction, r.pendingOutcome,
                  static_cast<std::uint32_t>(r.pendingX), static_cast<std::uint32_t>(r.pendingY)};
    addEvents(s, ports, {e}, false);
    if (r.insertMode) {
        r.insertMode = false;
        ports.observer.fieldRepaint();  // the insert badge goes
    }
}

void commitPendingEvent(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    // Nothing commits until player, position and action are all given; otherwise the pending
    // choices stay as they are.
    if (!(r.positionGiven && r.playerGiven && r.actionGiven)) return;
    // The flags are cleared before the commit, so the next event needs all three presses anew.
    r.clearSelection();
    if (r.carry)
        commitCarry(s, ports);
    else
        commitSingle(s, ports);
}

}  // namespace

void choosePlayer(Session& s, Ports& ports, std::int32_t number) {
    // In anonymous mode the pending player stays unchanged, but the player still counts as given.
    if (!s.recording.anonymousPlayerMode) s.recording.pendingPlayer = number;
    s.recording.playerGiven = true;
    ports.observer.recordingChanged();
}

void releasePlayer(Session& s, Ports& ports) {
    s.recording.actionGiven = false;
    ports.observer.recordingChanged();
}

void chooseAction(Session& s, Ports& ports, std::uint32_t code, std::uint8_t outcome) {
    RecordingState& r = s.recording;
    // During a carry whose start action is already given, this press is the end action, and it
    // commits.
    if (r.carry && r.actionGiven) {
        r.secondAction = code;
        r.secondOutcome = outcome;
    } else {
        r.pendingAction = code;
        r.pendingOutcome = outcome;
        r.actionGiven = true;
        // The first action of a carry is only stored; the commit waits for the second.
        if (r.carry) {  // the action at the start of the carry; its end commits
            ports.observer.recordingChanged();
            return;
        }
    }
    // Without a carry, the event commits here as soon as the player and the position are also
    // given.
    commitPendingEvent(s, ports);  // its rows tell the status pane themselves
    ports.observer.recordingChanged();
}

void releaseAction(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    // The flag is set by startNewGame and cleared here, so the offer comes at most once per new
    // game.
    if (!r.clockPromptArmed) return;
    r.clockPromptArmed = false;
    if (!s.clock.running &&
        ports.prompter.askYesNo("Ativação do Relógio", "O relógio não foi ativado. Ativar agora ?"))
        startClock(s, ports);
}

void startInsertMode(Session& s, Ports& ports) {
    s.recording.insertMode = true;
    // Clearing the selection makes the inserted event be built from fresh presses.
    s.recording.clearSelection();
    ports.observer.recordingChanged();
    ports.observer.fieldRepaint();
}

}  // namespace vexto
