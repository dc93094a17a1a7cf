/*
 * Turns journal payloads to bytes and back: the base the journal starts from, the session state
 * its file lacks, and each change. encodeChange picks the short NamedEvents form when a change is
 * a single row insertion; otherwise it writes a step count and one putStep record per step that
 * touchesJournal, and decodeChange accepts these and the older unnamed kinds. appendFrame wraps
 * any finished payload with its length and CRC-32C. Each get helper mirrors its put helper field
 * for field, so changing one without the other breaks every journal already written.
 */
#include "journal/journal_codec.h"

#include <algorithm>

#include "files/records.h"
#include "journal/crc32.h"
#include "model/cp1252.h"
#include "model/session.h"

namespace vexto {

namespace {

// These numbers are the kind bytes on disk, counted from InsertEvents = 1 to SetClock = 13; a new
// kind must go at the end, since inserting one earlier renumbers the rest and old journals would
// decode as the wrong steps.
enum class StepKind : std::uint8_t {
    InsertEvents = 1, EraseEvents, EditEvent, SetTeam, SetComments, SetActions, SetSport, SetFileName,
    SetAttackDirection, SetAnonymousMode, SetSelection, SetWatchedAction, SetClock
};

// Low 32 bits first, then high; getU64 rebuilds the value as hi << 32 | lo, so lo = 2 and hi = 1
// give 0x100000002.
void putU64(ByteWriter& w, std::uint64_t v) {
    w.u32(static_cast<std::uint32_t>(v));
    w.u32(static_cast<std::uint32_t>(v >> 32));
}
bool getU64(ByteReader& r, std::uint64_t& v) {
    std::uint32_t lo = 0, hi = 0;
    if (!r.u32(lo) || !r.u32(hi)) return false;
    v = static_cast<std::uint64_t>(hi) << 32 | lo;
    return true;
}
// Casting the bits back undoes the signed-to-unsigned cast made when a time was written, so
// negative values survive the trip.
bool getI64(ByteReader& r, std::int64_t& v) {
    std::uint64_t u = 0;
    if (!getU64(r, u)) return false;
    v = static_cast<std::int64_t>(u);
    return true;
}
// A u32 byte count and the raw bytes, with no terminator.
void putString(ByteWriter& w, std::string_view s) {
    w.u32(static_cast<std::uint32_t>(s.size()));
    w.bytes(s.data(), s.size());
}
bool getString(ByteReader& r, std::string& s, std::size_t maxSize) {
    std::uint32_t n = 0;
    const unsigned char* p = nullptr;
    // The length is checked against maxSize before any bytes are taken, so a damaged count is
    // refused rather than read; n of 0 gives an empty string.
    if (!r.u32(n) || n > maxSize || !r.block(n, p)) return false;
    s.assign(reinterpret_cast<const char*>(p), n);
    return true;
}

void putEvents(ByteWriter& w, const std::vector<EventRecord>& records) {
    w.u32(static_cast<std::uint32_t>(records.size()));
    // Count first, then the records packed back to back; the room for all of them is reserved in
    // one step and each record is encoded in place.
    unsigned char* out = w.extend(records.size() * kEventRecordSize);
    for (const EventRecord& e : records) {
        encodeEvent(e, out);
        out += kEventRecordSize;
    }
}

void putClock(ByteWriter& w, const GameClock& c) {
    w.u32(c.period);
    w.u32(c.minutes);
    w.u32(c.seconds);
    w.u8(c.running);
    w.u8(c.paused);
    putU64(w, static_cast<std::uint64_t>(c.startTime));
    w.u32(c.baseMinutes);
    w.u32(c.baseSeconds);
}
bool getClock(ByteReader& r, GameClock& c) {
    std::uint8_t running = 0, paused = 0;
    // On failure `c` may be left part filled; callers that care decode into a copy.
    if (!r.u32(c.period) || !r.u32(c.minutes) || !r.u32(c.seconds) || !r.u8(running) || !r.u8(paused) ||
        !getI64(r, c.startTime) || !r.u32(c.baseMinutes) || !r.u32(c.baseSeconds))
        return false;
    // Any nonzero byte counts as true.
    c.running = running != 0;
    c.paused = paused != 0;
    return true;
}

void putActions(ByteWriter& w, const ActionTable& t) {
    // At most kMaxActions entries are written, in fixed-width name fields, and any further ones
    // are dropped; getActions refuses a larger count, so what is written here stays readable.
    const std::size_t n = std::min(t.size(), kMaxActions);
    w.u32(static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        w.text(t[i].name, kActionNameFieldSize);
        w.u32(t[i].code);
    }
}
bool getActions(ByteReader& r, ActionTable& t) {
    std::uint32_t n = 0;
    if (!r.u32(n) || n > kMaxActions) return false;
    // The table is sized before reading, so a failure part way leaves it holding some read entries
    // and some defaults.
    t.resize(n);
    for (ActionDef& a : t)
        if (!r.text(kActionNameFieldSize, a.name, kActionNameMax) || !r.u32(a.code)) return false;
    return true;
}

// Lets std::visit take a set of lambdas, one per alternative of Step.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// Each step is its kind byte and then only its forward value; EraseEvents carries just its row and
// record count. InsertMarks and EraseMarks write nothing, not even a kind byte, so any step that
// writes nothing here must fail touchesJournal or the count encodeChange writes would exceed the
// steps that follow.
void putStep(ByteWriter& w, const Step& step) {
    auto kind = [&](StepKind k) { w.u8(static_cast<std::uint8_t>(k)); };
    std::visit(Overload{
                   [&](const InsertEvents& x) {
                       kind(StepKind::InsertEvents);
                       w.u32(x.row);
                       putEvents(w, x.records);
                   },
                   [&](const EraseEvents& x) {
                       kind(StepKind::EraseEvents);
                       w.u32(x.row);
                       w.u32(static_cast<std::uint32_t>(x.records.size()));
                   },
                   [&](const EditEvent& x) {
                       kind(StepKind::EditEvent);
                       w.u32(x.row);
                       encodeEvent(x.after, w.extend(kEventRecordSize));
                   },
                   [&](const SetTeam& x) {
                       kind(StepKind::SetTeam);
                       writeTeamSections(w, x.after->roster, x.after->buttons);
                   },
                   [&](const SetComments& x) {
                       kind(StepKind::SetComments);
                       putString(w, x.after);
                   },
                   [&](const SetActions& x) {
                       kind(StepKind::SetActions);
                       putActions(w, x.after);
                   },
                   [&](const SetSport& x) {
                       kind(StepKind::SetSport);
                       w.u32(sportIndex(x.after));
                   },
                   [&](const SetFileName& x) {
                       kind(StepKind::SetFileName);
                       putString(w, x.after);
                   },
                   [&](const SetAttackDirection& x) {
                       kind(StepKind::SetAttackDirection);
                       w.u32(x.after);
                   },
                   [&](const SetAnonymousMode& x) {
                       kind(StepKind::SetAnonymousMode);
                       w.u8(x.after);
                   },
                   [&](const SetSelection& x) {
                       kind(StepKind::SetSelection);
                       w.i32(x.after);
                   },
                   [&](const SetWatchedAction& x) {
                       kind(StepKind::SetWatchedAction);
                       w.i32(x.after);
                   },
                   [&](const SetClock& x) {
                       kind(StepKind::SetClock);
                       putClock(w, x.after);
                   },
                   [&](const InsertMarks&) {},
                   [&](const EraseMarks&) {},
               },
               step);
}

// n is compared with remaining() / kEventRecordSize before multiplying, so n * kEventRecordSize
// cannot overflow: with 100 bytes left and 32-byte records, any n above 3 is refused.
bool getRecords(ByteReader& r, std::size_t n, std::vector<EventRecord>& out) {
    const unsigned char* p = nullptr;
    if (n > r.remaining() / kEventRecordSize || !r.block(n * kEventRecordSize, p)) return false;
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i, p += kEventRecordSize) out[i] = *PackedEvents(p);
    return true;
}

// Reads one step's forward half; what it replaces is taken from the session when it applies.
// Values the program could not have written (an unknown sport, a step of no known kind) are
// refused; the view's values (selection, watched action) are kept in range by the applier.
bool getStep(ByteReader& r, Step& step) {
    std::uint8_t k = 0;
    if (!r.u8(k)) return false;
    // A byte matching no case falls through the switch and the step is refused.
    switch (static_cast<StepKind>(k)) {
    case StepKind::InsertEvents: {
        InsertEvents x;
        std::uint32_t n = 0;
        if (!r.u32(x.row) || !r.u32(n) || !getRecords(r, n, x.records)) return false;
        step = std::move(x);
        return true;
    }
    case StepKind::EraseEvents: {
        EraseEvents x;
        std::uint32_t n = 0;
        // The count is checked against the session before anything is made of it.
        if (!r.u32(x.row) || !r.u32(n) || n > kMaxFramePayload) return false;
        // Only the size of these default records means anything here.
        x.records.resize(n);
        step = std::move(x);
        return true;
    }
    case StepKind::EditEvent: {
        EditEvent x;
        const unsigned char* p = nullptr;
        if (!r.u32(x.row) || !r.block(kEventRecordSize, p)) return false;
        x.after = *PackedEvents(p);
        step = x;
        return true;
    }
    case StepKind::SetTeam: {
        std::vector<Player> players;
        TeamState after;
        std::string why;
        // The reason text readTeamSections gives is dropped; a failure just refuses the frame.
        if (!readTeamSections(r, players, after.buttons, why)) return false;
        for (std::size_t i = 0; i < players.size(); ++i) after.roster[i] = std::move(players[i]);
        // The roster's count comes from the number of players read, after they are moved into its
        // slots.
        after.roster.count = static_cast<std::int32_t>(players.size());
        step = SetTeam{{}, std::move(after)};
        return true;
    }
    case StepKind::SetComments: {
        SetComments x;
        if (!getString(r, x.after, kCommentsMax)) return false;
        step = std::move(x);
        return true;
    }
    case StepKind::SetActions: {
        SetActions x;
        if (!getActions(r, x.after)) return false;
        step = std::move(x);
        return true;
    }
    case StepKind::SetSport: {
        std::uint32_t v = 0;
        // A number that names no sport is refused rather than cast.
        if (!r.u32(v) || !isValidSport(v)) return false;
        step = SetSport{{}, static_cast<SportKind>(v)};
        return true;
    }
    case StepKind::SetFileName: {
        SetFileName x;
        if (!getString(r, x.after, kMaxPathBytes)) return false;
        step = std::move(x);
        return true;
    }
    case StepKind::SetAttackDirection: {
        std::uint32_t v = 0;
        // Only 0 and 1 are directions, the same rule decodeState keeps.
        if (!r.u32(v) || v > 1) return false;
        step = SetAttackDirection{0, v};
        return true;
    }
    case StepKind::SetAnonymousMode: {
        std::uint8_t v = 0;
        if (!r.u8(v)) return false;
        step = SetAnonymousMode{false, v != 0};
        return true;
    }
    case StepKind::SetSelection: {
        std::int32_t v = 0;
        if (!r.i32(v)) return false;
        step = SetSelection{-1, v};
        return true;
    }
    case StepKind::SetWatchedAction: {
        std::int32_t v = 0;
        if (!r.i32(v)) return false;
        step = SetWatchedAction{0, v};
        return true;
    }
    case StepKind::SetClock: {
        SetClock x;
        if (!getClock(r, x.after)) return false;
        step = x;
        return true;
    }
    }
    return false;
}

// Flags of a change frame.
enum : std::uint8_t {
    // One bit each; Back and Forward are meant to be exclusive, and setFlags takes Back when both
    // are set.
    kMarksModified = 1,
    kClearsModified = 2,
    kUndoable = 4,
    kMoveBack = 8,
    kMoveForward = 16,
};

// An undoable change that moves forward in the history gives 4 | 16 = 20.
std::uint8_t flagsOf(const Change& c) {
    return static_cast<std::uint8_t>((c.marksModified ? kMarksModified : 0) | (c.clearsModified ? kClearsModified : 0) |
                                     (c.undoable ? kUndoable : 0) |
                                     (c.move == HistoryMove::Back      ? kMoveBack
                                      : c.move == HistoryMove::Forward ? kMoveForward
                                                                       : 0));
}

void setFlags(Change& c, std::uint8_t flags) {
    c.marksModified = flags & kMarksModified;
    c.clearsModified = flags & kClearsModified;
    c.undoable = flags & kUndoable;
    c.move = flags & kMoveBack ? HistoryMove::Back : flags & kMoveForward ? HistoryMove::Forward : HistoryMove::None;
}

}  // namespace

void appendFrame(std::string& out, std::string_view payload) {
    // Length then CRC-32C of the payload, then the payload: a 10-byte payload appends 18 bytes.
    unsigned char header[kFrameHeaderSize];
    storeU32(header, static_cast<std::uint32_t>(payload.size()));
    storeU32(header + 4, crc32c(payload));
    out.append(reinterpret_cast<const char*>(header), kFrameHeaderSize);
    out.append(payload);
}

void encodeBase(ByteWriter& w, const JournalBase& b) {
    w.u8(static_cast<std::uint8_t>(FrameKind::Base));
    // Bit 0 is hasFile and bit 1 unsavedStart; decodeBase ignores any higher bits.
    w.u8(static_cast<std::uint8_t>((b.hasFile ? 1 : 0) | (b.unsavedStart ? 2 : 0)));
    putString(w, b.path);
    putU64(w, b.size);
    w.u32(b.crc);
    putU64(w, static_cast<std::uint64_t>(b.time));
}

bool decodeBase(std::string_view payload, JournalBase& b) {
    ByteReader r(payload);
    std::uint8_t kind = 0, hasFile = 0;
    // On failure `b` may be part filled with the fields read so far.
    if (!r.u8(kind) || kind != static_cast<std::uint8_t>(FrameKind::Base) || !r.u8(hasFile) ||
        !getString(r, b.path, kMaxPathBytes) || !getU64(r, b.size) || !r.u32(b.crc) || !getI64(r, b.time))
        return false;
    b.hasFile = hasFile & 1;
    b.unsavedStart = hasFile & 2;
    return true;
}

void encodeState(ByteWriter& w, const Session& s) {
    // Field order must match decodeState, which reads them back in this sequence.
    w.u8(static_cast<std::uint8_t>(FrameKind::State));
    putString(w, s.sessionFileName);
    w.u32(s.attackDirection);
    w.i32(s.sheet.selectedIndex);
    w.i32(s.watchedAction);
    w.u8(s.recording.anonymousPlayerMode);
    putClock(w, s.clock);
}

bool decodeState(std::string_view payload, Session& s) {
    ByteReader r(payload);
    std::uint8_t kind = 0, anonymous = 0;
    // Everything is decoded into a temporary first, so `s` is changed only when the whole payload
    // reads and the direction is 0 or 1.
    Session t;
    if (!r.u8(kind) || kind != static_cast<std::uint8_t>(FrameKind::State) || !getString(r, t.sessionFileName, kMaxPathBytes) ||
        !r.u32(t.attackDirection) || !r.i32(t.sheet.selectedIndex) || !r.i32(t.watchedAction) || !r.u8(anonymous) ||
        !getClock(r, t.clock))
        return false;
    if (t.attackDirection > 1) return false;
    s.sessionFileName = std::move(t.sessionFileName);
    s.attackDirection = t.attackDirection;
    s.sheet.selectedIndex = t.sheet.selectedIndex;
    s.watchedAction = t.watchedAction;
    s.recording.anonymousPlayerMode = anonymous != 0;
    s.clock = t.clock;
    keepSessionInvariants(s);  // a selection or watched action out of range is no damage
    return true;
}

void encodeChange(ByteWriter& w, const Change& c) {
    // The short form applies only to a change with exactly one step that is an InsertEvents.
    const auto* rows = c.steps.size() == 1 ? std::get_if<InsertEvents>(&c.steps[0]) : nullptr;
    // kind, time, flags and the description for the edit history, then the steps
    w.u8(static_cast<std::uint8_t>(rows ? FrameKind::NamedEvents : FrameKind::NamedChange));
    putU64(w, static_cast<std::uint64_t>(c.time));
    w.u8(flagsOf(c));
    // Truncating to kMaxDescriptionBytes keeps the description within the limit decodeChange
    // enforces, so a long one cannot make the frame unreadable.
    putString(w, std::string_view(c.description).substr(0, kMaxDescriptionBytes));
    if (rows) {
        // the first row, then the records up to the end of the frame
        w.u32(rows->row);
        unsigned char* out = w.extend(rows->records.size() * kEventRecordSize);
        for (const EventRecord& e : rows->records) {
            encodeEvent(e, out);
            out += kEventRecordSize;
        }
        return;
    }
    // Counting only the steps that touch the journal keeps this count equal to the steps the loop
    // below writes.
    const auto n = std::count_if(c.steps.begin(), c.steps.end(), touchesJournal);
    w.u32(static_cast<std::uint32_t>(n));
    for (const Step& st : c.steps)
        if (touchesJournal(st)) putStep(w, st);
}

bool decodeChange(std::string_view payload, Change& c) {
    ByteReader r(payload);
    std::uint8_t kind = 0, flags = 0;
    // Time and flags come first in all four kinds, so they are read before the kind is checked.
    if (!r.u8(kind) || !getI64(r, c.time) || !r.u8(flags)) return false;
    const auto k = static_cast<FrameKind>(kind);
    if (k != FrameKind::Change && k != FrameKind::Events && k != FrameKind::NamedChange &&
        k != FrameKind::NamedEvents)
        return false;
    setFlags(c, flags);
    // The older unnamed kinds carry no description, so it stays empty for them.
    c.description.clear();
    if ((k == FrameKind::NamedChange || k == FrameKind::NamedEvents) &&
        !getString(r, c.description, kMaxDescriptionBytes))
        return false;
    if (k == FrameKind::Events || k == FrameKind::NamedEvents) {
        // The commonest frame by far: a change decoded into again keeps its buffers.
        if (c.steps.size() != 1 || !std::holds_alternative<InsertEvents>(c.steps[0])) {
            c.steps.clear();
            c.steps.emplace_back(InsertEvents{});
        }
        auto& x = std::get<InsertEvents>(c.steps[0]);
        // The record count is what remains after the row, which must be a whole number of records:
        // three records' worth of bytes gives three records, and any remainder refuses the frame.
        return r.u32(x.row) && r.remaining() % kEventRecordSize == 0 &&
               getRecords(r, r.remaining() / kEventRecordSize, x.records);
    }
    c.steps.clear();
    std::uint32_t steps = 0;
    // Each step takes at least its kind byte, so a count above the bytes left cannot be true;
    // refusing it early avoids a huge resize from a damaged count.
    if (!r.u32(steps) || steps > r.remaining()) return false;
    c.steps.resize(steps);
    for (Step& st : c.steps)
        if (!getStep(r, st)) return false;
    // Bytes left over after the last step mean the frame does not decode.
    return r.atEnd();
}

}  // namespace vexto
