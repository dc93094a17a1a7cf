#include "model/recording.h"

#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

// The insertion point, or -1 when the selection no longer names an event
// (then the commit appends rather than losing the event).
std::int64_t insertionIndex(const Session& s) {
    std::int64_t k = s.sheet.selectedIndex;
    return (k >= 0 && static_cast<std::size_t>(k) < s.events.size()) ? k : -1;
}

void addEvent(Session& s, Ports& ports, const EventRecord& e, bool advanceSelection) {
    std::int64_t k = s.recording.insertMode ? insertionIndex(s) : -1;
    if (k >= 0) {
        s.events.insertAfter(static_cast<std::size_t>(k), e);
        if (advanceSelection) ++s.sheet.selectedIndex;
        s.sheet.topIndex = s.sheet.selectedIndex > 3 ? s.sheet.selectedIndex - 3 : 0;
        ports.observer.sheetRefresh(SheetRefresh::AfterInsert);
    } else {
        s.events.append(e);
        ports.observer.sheetRefresh(SheetRefresh::AfterAppend);
    }
}

void commitCarry(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    const CarryPath path = std::move(*r.carry);
    for (std::size_t i = 0; i < path.size(); ++i) {
        EventRecord e;
        e.actionCode = kConductionCode;
        e.outcome = kOutcomeCorrect;
        if (i == 0) {
            e.actionCode = r.pendingAction;
            e.outcome = r.pendingOutcome;
        }
        if (i + 1 == path.size()) {
            e.actionCode = r.secondAction;
            e.outcome = r.secondOutcome;
        }
        e.player = static_cast<std::uint32_t>(r.pendingPlayer);
        e.x = static_cast<std::uint32_t>(path[i].x);
        e.y = static_cast<std::uint32_t>(path[i].y);
        e.period = path[i].period;
        e.minutes = path[i].minutes;
        e.seconds = path[i].seconds;
        addEvent(s, ports, e, true);
    }
    r.carry.reset();
    ports.observer.fieldRepaint();
    r.insertMode = false;
}

void commitSingle(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    s.clock.update(ports.time.now());
    r.pendingPeriod = static_cast<std::uint8_t>(s.clock.period);
    r.pendingMinutes = static_cast<std::uint8_t>(s.clock.minutes);
    r.pendingSeconds = static_cast<std::uint8_t>(s.clock.seconds);
    EventRecord e{static_cast<std::uint32_t>(r.pendingPlayer), r.pendingPeriod, r.pendingMinutes,
                  r.pendingSeconds, r.pendingAction, r.pendingOutcome,
                  static_cast<std::uint32_t>(r.pendingX), static_cast<std::uint32_t>(r.pendingY)};
    addEvent(s, ports, e, false);
    if (r.insertMode) {
        r.insertMode = false;
        ports.observer.fieldRepaint();
    }
}

void commitPendingEvent(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    if (!(r.positionGiven && r.playerGiven && r.actionGiven)) return;
    r.clearSelection();
    if (r.carry)
        commitCarry(s, ports);
    else
        commitSingle(s, ports);
    s.modified = true;
}

}  // namespace

void choosePlayer(Session& s, std::int32_t number) {
    if (!s.recording.anonymousPlayerMode) s.recording.pendingPlayer = number;
    s.recording.playerGiven = true;
}

void releasePlayer(Session& s) { s.recording.actionGiven = false; }

void chooseAction(Session& s, Ports& ports, std::uint32_t code, std::uint8_t outcome) {
    RecordingState& r = s.recording;
    if (r.carry && r.actionGiven) {
        r.secondAction = code;
        r.secondOutcome = outcome;
    } else {
        r.pendingAction = code;
        r.pendingOutcome = outcome;
        r.actionGiven = true;
        if (r.carry) return;  // the action at the start of the carry; its end commits
    }
    commitPendingEvent(s, ports);
    ports.observer.statusInvalidated();
}

void releaseAction(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    if (!r.clockPromptArmed) return;
    r.clockPromptArmed = false;
    if (!s.clock.running &&
        ports.prompter.askYesNo("Ativação do Relógio", "O relógio não foi ativado. Ativar agora ?")) {
        s.clock.start(ports.time.now());
        ports.observer.clockRepaint();
    }
}

void startInsertMode(Session& s, Ports& ports) {
    s.recording.insertMode = true;
    s.recording.clearSelection();
    ports.observer.fieldRepaint();
}

}  // namespace vexto
