/*
 * Drives a session through random named operations and turns a session into one comparable string.
 * randomOperation reads the current session to choose valid indices, players and action codes,
 * then calls the session's operations with fresh values drawn from the same stream. Every draw
 * comes from the caller's mt19937, so a seed replays the same sequence. journalledState combines
 * the file image with the extra state the journal keeps. FrameStates and the journal tests compare
 * these strings to check a replay.
 */
#include "support/random_changes.h"

#include "files/binary_io.h"
#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "journal/journal_codec.h"
#include "model/change_log.h"

namespace vexto::test {

namespace {

// Width and height passed to every field press and release; random coordinates are drawn inside
// them.
constexpr int kCw = 603, kCh = 383;

// Gives 0..n-1. `n` must be positive; every caller passes a count of at least one.
int pick(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

EventRecord randomEvent(std::mt19937& rng) {
    return {static_cast<std::uint32_t>(pick(rng, 30)),  static_cast<std::uint8_t>(1 + pick(rng, 2)),
            static_cast<std::uint8_t>(pick(rng, 60)),   static_cast<std::uint8_t>(pick(rng, 60)),
            static_cast<std::uint32_t>(7000 + pick(rng, 9)), static_cast<std::uint8_t>(3 + pick(rng, 2)),
            static_cast<std::uint32_t>(pick(rng, 331)), static_cast<std::uint32_t>(pick(rng, 211))};
}

// Joins 0 to maxLength/5 words from the list; with maxLength 60 that is up to 12 words. An empty
// result is possible.
std::string randomText(std::mt19937& rng, int maxLength) {
    static const char* const kWords[] = {"Silva", "Gol", "Ataque", "Joo\xe3o", "Ren\xea", ", ", "\r\n", "7", "x"};
    std::string t;
    int n = pick(rng, maxLength / 5 + 1);
    for (int i = 0; i < n; ++i) t += kWords[pick(rng, 9)];
    return t;
}

void recordOne(Session& s, FieldInput& pane, Ports& ports, std::mt19937& rng) {
    // When buttons exist, three times in four the player is one on a button. Otherwise it is any
    // number 0..24, which may match no button.
    if (!s.buttons.buttons.empty() && pick(rng, 4) != 0)
        choosePlayer(s, ports, s.buttons.buttons[static_cast<std::size_t>(pick(rng, static_cast<int>(s.buttons.buttons.size())))].number);
    else
        choosePlayer(s, ports, pick(rng, 25));
    releasePlayer(s, ports);
    const int x = pick(rng, kCw), y = pick(rng, kCh);
    fieldPress(s, pane, ports, x, y, kCw, kCh);
    // One time in five, the press is followed by 12, 24, 36 or 48 one-pixel moves to the right
    // before release. The action is then chosen twice.
    const bool carry = pick(rng, 5) == 0;
    if (carry)
        for (int step = 1; step <= 12 * (1 + pick(rng, 4)); ++step) fieldMove(s, pane, ports, x + step, y);
    fieldRelease(s, pane, ports, kCw, kCh);
    // With no actions on screen, code 7000 is used.
    const std::uint32_t code = s.actions.empty() ? 7000 : s.actions[static_cast<std::size_t>(pick(rng, static_cast<int>(s.actions.size())))].code;
    chooseAction(s, ports, code, static_cast<std::uint8_t>(3 + pick(rng, 2)));
    if (carry) chooseAction(s, ports, code, static_cast<std::uint8_t>(3 + pick(rng, 2)));
    releaseAction(s, ports);
}

TeamRoster randomRoster(std::mt19937& rng) {
    TeamRoster r;
    // 0 to 5 players, each with a name, a number 1..30 and a pair whose second value is masked to
    // 24 bits.
    r.count = pick(rng, 6);
    for (int i = 0; i < r.count; ++i)
        r[static_cast<std::size_t>(i)] = {randomText(rng, 20), 1 + pick(rng, 30),
                                          {static_cast<std::uint32_t>(4 + pick(rng, 8)), static_cast<std::uint32_t>(rng() & 0xFFFFFF)}};
    return r;
}

}  // namespace

void randomOperation(Session& s, FieldInput& pane, Ports& ports, std::mt19937& rng, bool history) {
    const int n = static_cast<int>(s.events.size());
    // Without history there are 21 cases (0..20). With it there are 24, adding undo twice (21, 22)
    // and redo once (default), so undo is drawn twice as often as redo. Recording has six cases
    // (0-4 and 20).
    switch (pick(rng, history ? 24 : 21)) {
    case 0: case 1: case 2: case 3: case 4:
        recordOne(s, pane, ports, rng);
        break;
    case 5:
        // Operations that need a row do nothing on an empty sheet; the case draw was still
        // consumed, so the stream stays in step.
        if (n > 0) {
            selectEvent(s, ports, pick(rng, n));
            startInsertMode(s, ports);
            recordOne(s, pane, ports, rng);
        }
        break;
    case 6:
        if (n > 0) deleteEventAt(s, ports, static_cast<std::size_t>(pick(rng, n)));
        break;
    case 7:
        if (n > 0) editEventAt(s, ports, static_cast<std::size_t>(pick(rng, n)), randomEvent(rng));
        break;
    case 8: setComments(s, ports, randomText(rng, 60)); break;
    case 9: setRoster(s, ports, randomRoster(rng)); break;
    case 10: {
        std::vector<std::string> texts;
        for (int i = pick(rng, 14); i > 0; --i) texts.push_back(randomText(rng, 10) + ", " + std::to_string(pick(rng, 30)));
        rebuildPlayerButtons(s, ports, texts);
        break;
    }
    case 11:
        if (pick(rng, 3) == 0)
            removeTeamAndButtons(s, ports);
        else
            substitutePlayer(s, ports, pick(rng, 30), randomText(rng, 10) + ", " + std::to_string(pick(rng, 30)));
        break;
    case 12: toggleAnonymousPlayerMode(s, ports); break;
    case 13: {
        ActionTable t = defaultActions(static_cast<SportKind>(pick(rng, 4)));
        if (pick(rng, 2)) t.push_back({randomText(rng, 19), static_cast<std::uint32_t>(8001 + pick(rng, 100))});
        if (pick(rng, 2) && !t.empty()) t.erase(t.begin());
        applyScreenActions(s, ports, t);
        break;
    }
    case 14: changeSport(s, ports, static_cast<SportKind>(pick(rng, 4)), false); break;
    case 15: invertAttackDirection(s, ports); break;
    // Gives -1..n-1, so -1 comes up as often as each row, and an empty sheet always gives -1.
    case 16: selectEvent(s, ports, pick(rng, n + 1) - 1); break;
    // Ranges from 0 to one past the last action index.
    case 17: setWatchedAction(s, ports, pick(rng, static_cast<int>(s.actions.size()) + 1)); break;
    case 18:
        switch (pick(rng, 5)) {
        case 0: startClock(s, ports); break;
        case 1: togglePauseClock(s, ports); break;
        case 2: resetClock(s, ports); break;
        case 3: advancePeriod(s, ports); break;
        default:
            setClock(s, ports, static_cast<std::uint32_t>(1 + pick(rng, 3)), static_cast<std::uint32_t>(pick(rng, 90)),
                     static_cast<std::uint32_t>(pick(rng, 75)));
        }
        break;
    case 19: {
        std::vector<EventRecord> events;
        for (int i = pick(rng, 6); i > 0; --i) events.push_back(randomEvent(rng));
        // Zero to five random events under one of 100 names.
        applyEventSequence(s, ports, "/tmp/importado-" + std::to_string(pick(rng, 100)) + ".esf", std::move(events));
        break;
    }
    case 20:
        recordOne(s, pane, ports, rng);
        break;
    case 21: case 22:
        undo(s, ports);
        break;
    default:
        redo(s, ports);
        break;
    }
}

std::string journalledState(const Session& s) {
    // Minutes and seconds of a running clock follow the time they were last read at; both
    // sides are read at the same moment.
    Session t;
    // Only these fields and the clock are copied; everything else stays at a new Session's
    // defaults, so the encoded bytes depend on nothing else.
    t.sessionFileName = s.sessionFileName;
    t.attackDirection = s.attackDirection;
    t.watchedAction = s.watchedAction;
    t.recording.anonymousPlayerMode = s.recording.anonymousPlayerMode;
    t.clock = s.clock;
    t.clock.update(2'000'000'000);
    ByteWriter w;
    encodeState(w, t);
    // The selected row is appended last. Two sessions give equal strings only when the file images
    // and these bytes all match.
    w.i32(s.sheet.selectedIndex);
    return serializeSession(s) + std::string(w.view());
}

}  // namespace vexto::test
