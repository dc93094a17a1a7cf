#include "journal/journal_codec.h"

#include <algorithm>

#include "files/records.h"
#include "journal/crc32.h"
#include "model/cp1252.h"
#include "model/session.h"

namespace vexto {

namespace {

enum class StepKind : std::uint8_t {
    InsertEvents = 1, EraseEvents, EditEvent, SetTeam, SetComments, SetActions, SetSport, SetFileName,
    SetAttackDirection, SetAnonymousMode, SetSelection, SetWatchedAction, SetClock
};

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
bool getI64(ByteReader& r, std::int64_t& v) {
    std::uint64_t u = 0;
    if (!getU64(r, u)) return false;
    v = static_cast<std::int64_t>(u);
    return true;
}
void putString(ByteWriter& w, std::string_view s) {
    w.u32(static_cast<std::uint32_t>(s.size()));
    w.bytes(s.data(), s.size());
}
bool getString(ByteReader& r, std::string& s, std::size_t maxSize) {
    std::uint32_t n = 0;
    const unsigned char* p = nullptr;
    if (!r.u32(n) || n > maxSize || !r.block(n, p)) return false;
    s.assign(reinterpret_cast<const char*>(p), n);
    return true;
}

void putEvents(ByteWriter& w, const std::vector<EventRecord>& records) {
    w.u32(static_cast<std::uint32_t>(records.size()));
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
    if (!r.u32(c.period) || !r.u32(c.minutes) || !r.u32(c.seconds) || !r.u8(running) || !r.u8(paused) ||
        !getI64(r, c.startTime) || !r.u32(c.baseMinutes) || !r.u32(c.baseSeconds))
        return false;
    c.running = running != 0;
    c.paused = paused != 0;
    return true;
}

void putActions(ByteWriter& w, const ActionTable& t) {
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
    t.resize(n);
    for (ActionDef& a : t)
        if (!r.text(kActionNameFieldSize, a.name, kActionNameMax) || !r.u32(a.code)) return false;
    return true;
}

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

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
                       writeTeamSections(w, x.after.roster, x.after.buttons);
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

// Reads one step. `size` is the event count the step meets; it follows inserts and erases.
// With `apply` off the step is only checked, so a change is applied whole or not at all.
bool replayStep(ByteReader& r, Session& s, bool apply, std::size_t& size) {
    std::uint8_t k = 0;
    if (!r.u8(k)) return false;
    switch (static_cast<StepKind>(k)) {
    case StepKind::InsertEvents: {
        std::uint32_t row = 0, n = 0;
        const unsigned char* p = nullptr;
        if (!r.u32(row) || row > size || !r.u32(n) || n > r.remaining() / kEventRecordSize ||
            !r.block(std::size_t{n} * kEventRecordSize, p))
            return false;
        size += n;
        if (!apply) return true;
        EventRecord* out = s.events.openRows(row, n);
        for (std::uint32_t i = 0; i < n; ++i, p += kEventRecordSize) out[i] = *PackedEvents(p);
        return true;
    }
    case StepKind::EraseEvents: {
        std::uint32_t row = 0, n = 0;
        if (!r.u32(row) || !r.u32(n) || row > size || n > size - row) return false;
        size -= n;
        if (apply) s.events.eraseAt(row, n);
        return true;
    }
    case StepKind::EditEvent: {
        std::uint32_t row = 0;
        const unsigned char* p = nullptr;
        if (!r.u32(row) || row >= size || !r.block(kEventRecordSize, p)) return false;
        if (!apply) return true;
        EventRecord e;
        e = *PackedEvents(p);
        s.events.set(row, e);
        return true;
    }
    case StepKind::SetTeam: {
        std::vector<Player> players;
        std::vector<PlayerButton> buttons;
        std::string why;
        if (!readTeamSections(r, players, buttons, why)) return false;
        if (!apply) return true;
        for (std::size_t i = 0; i < players.size(); ++i) s.roster[i] = std::move(players[i]);
        s.roster.count = static_cast<std::int32_t>(players.size());
        s.buttons.buttons = std::move(buttons);
        s.buttons.ready = !s.buttons.buttons.empty();
        if (s.buttons.ready) s.buttons.created = true;
        return true;
    }
    case StepKind::SetComments: {
        std::string t;
        if (!getString(r, t, kCommentsMax)) return false;
        if (apply) s.comments = std::move(t);
        return true;
    }
    case StepKind::SetActions: {
        ActionTable t;
        if (!getActions(r, t)) return false;
        if (apply) s.actions = std::move(t);
        return true;
    }
    case StepKind::SetSport: {
        std::uint32_t v = 0;
        if (!r.u32(v) || !isValidSport(v)) return false;
        if (apply) s.sport = static_cast<SportKind>(v);
        return true;
    }
    case StepKind::SetFileName: {
        std::string t;
        if (!getString(r, t, 4096)) return false;
        if (apply) s.sessionFileName = std::move(t);
        return true;
    }
    case StepKind::SetAttackDirection: {
        std::uint32_t v = 0;
        if (!r.u32(v) || v > 1) return false;
        if (apply) s.attackDirection = v;
        return true;
    }
    case StepKind::SetAnonymousMode: {
        std::uint8_t v = 0;
        if (!r.u8(v)) return false;
        if (apply) s.recording.anonymousPlayerMode = v != 0;
        return true;
    }
    case StepKind::SetSelection: {
        std::int32_t v = 0;
        if (!r.i32(v) || v < -1 || v >= static_cast<std::int64_t>(size)) return false;
        if (apply) s.sheet.selectedIndex = v;
        return true;
    }
    case StepKind::SetWatchedAction: {
        std::int32_t v = 0;
        if (!r.i32(v) || v < 0) return false;
        if (apply) s.watchedAction = v;
        return true;
    }
    case StepKind::SetClock: {
        GameClock c;
        if (!getClock(r, c)) return false;
        if (apply) s.clock = c;
        return true;
    }
    }
    return false;
}

}  // namespace

void appendFrame(std::string& out, std::string_view payload) {
    unsigned char header[kFrameHeaderSize];
    storeU32(header, static_cast<std::uint32_t>(payload.size()));
    storeU32(header + 4, crc32c(payload));
    out.append(reinterpret_cast<const char*>(header), kFrameHeaderSize);
    out.append(payload);
}

void encodeBase(ByteWriter& w, const JournalBase& b) {
    w.u8(static_cast<std::uint8_t>(FrameKind::Base));
    w.u8(b.hasFile);
    putString(w, b.path);
    putU64(w, b.size);
    w.u32(b.crc);
    putU64(w, static_cast<std::uint64_t>(b.time));
}

bool decodeBase(std::string_view payload, JournalBase& b) {
    ByteReader r(payload);
    std::uint8_t kind = 0, hasFile = 0;
    if (!r.u8(kind) || kind != static_cast<std::uint8_t>(FrameKind::Base) || !r.u8(hasFile) ||
        !getString(r, b.path, 4096) || !getU64(r, b.size) || !r.u32(b.crc) || !getI64(r, b.time))
        return false;
    b.hasFile = hasFile != 0;
    return true;
}

void encodeState(ByteWriter& w, const Session& s) {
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
    Session t;
    if (!r.u8(kind) || kind != static_cast<std::uint8_t>(FrameKind::State) || !getString(r, t.sessionFileName, 4096) ||
        !r.u32(t.attackDirection) || !r.i32(t.sheet.selectedIndex) || !r.i32(t.watchedAction) || !r.u8(anonymous) ||
        !getClock(r, t.clock))
        return false;
    if (t.attackDirection > 1 || t.sheet.selectedIndex < -1 ||
        t.sheet.selectedIndex >= static_cast<std::int64_t>(s.events.size()) || t.watchedAction < 0)
        return false;
    s.sessionFileName = std::move(t.sessionFileName);
    s.attackDirection = t.attackDirection;
    s.sheet.selectedIndex = t.sheet.selectedIndex;
    s.watchedAction = t.watchedAction;
    s.recording.anonymousPlayerMode = anonymous != 0;
    s.clock = t.clock;
    return true;
}

void encodeChange(ByteWriter& w, const Change& c) {
    const auto* rows = c.steps.size() == 1 ? std::get_if<InsertEvents>(&c.steps[0]) : nullptr;
    if (rows) {
        // kind, time, flags, first row, then the records up to the end of the frame
        w.u8(static_cast<std::uint8_t>(FrameKind::Events));
        putU64(w, static_cast<std::uint64_t>(c.time));
        w.u8(static_cast<std::uint8_t>((c.marksModified ? 1 : 0) | (c.clearsModified ? 2 : 0)));
        w.u32(rows->row);
        unsigned char* out = w.extend(rows->records.size() * kEventRecordSize);
        for (const EventRecord& e : rows->records) {
            encodeEvent(e, out);
            out += kEventRecordSize;
        }
        return;
    }
    w.u8(static_cast<std::uint8_t>(FrameKind::Change));
    putU64(w, static_cast<std::uint64_t>(c.time));
    w.u8(static_cast<std::uint8_t>((c.marksModified ? 1 : 0) | (c.clearsModified ? 2 : 0)));
    const auto n = std::count_if(c.steps.begin(), c.steps.end(), touchesJournal);
    w.u32(static_cast<std::uint32_t>(n));
    for (const Step& st : c.steps)
        if (touchesJournal(st)) putStep(w, st);
}

bool replayChange(std::string_view payload, Session& s, ReplayedChange& info) {
    constexpr std::size_t kEventsHead = 1 + 8 + 1 + 4;
    if (!payload.empty() && payload[0] == static_cast<char>(FrameKind::Events)) {
        if (payload.size() < kEventsHead || (payload.size() - kEventsHead) % kEventRecordSize != 0) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(payload.data());
        const std::uint32_t row = loadU32(p + 10);
        if (row > s.events.size()) return false;
        info.time = static_cast<std::int64_t>(static_cast<std::uint64_t>(loadU32(p + 5)) << 32 | loadU32(p + 1));
        info.marksModified = p[9] & 1;
        info.clearsModified = p[9] & 2;
        const std::size_t n = (payload.size() - kEventsHead) / kEventRecordSize;
        p += kEventsHead;
        if (n == 1 && row == s.events.size()) {  // a live commit: one row at the end
            EventRecord e;
            e = *PackedEvents(p);
            s.events.append(e);
            return true;
        }
        EventRecord* out = s.events.openRows(row, n);
        for (std::size_t i = 0; i < n; ++i, p += kEventRecordSize) out[i] = *PackedEvents(p);
        return true;
    }
    ByteReader r(payload);
    std::uint8_t kind = 0, flags = 0;
    std::uint32_t steps = 0;
    if (!r.u8(kind) || kind != static_cast<std::uint8_t>(FrameKind::Change) || !getI64(r, info.time) ||
        !r.u8(flags) || !r.u32(steps))
        return false;
    info.marksModified = flags & 1;
    info.clearsModified = flags & 2;
    std::size_t size = s.events.size();
    // Each step checks all it reads before it changes anything, so a change of one step
    // needs one pass; a longer one is checked whole first.
    if (steps == 1) return replayStep(r, s, true, size);
    const std::size_t stepsAt = r.position();
    for (std::uint32_t i = 0; i < steps; ++i)
        if (!replayStep(r, s, false, size)) return false;
    if (!r.atEnd()) return false;
    ByteReader again(payload.substr(stepsAt));
    size = s.events.size();
    for (std::uint32_t i = 0; i < steps; ++i) replayStep(again, s, true, size);
    return true;
}

}  // namespace vexto
