#pragma once
// Record layouts shared by the session file, the team setup file and the event sequence
// file, and the reasons the readers give for a bad file.
#include <cstddef>
#include <compare>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "files/binary_io.h"
#include "model/event_list.h"
#include "model/roster.h"

namespace vexto {

constexpr std::size_t kCountFieldSize = 4;
constexpr std::size_t kCommentsFieldSize = 2048;
constexpr std::size_t kActionNameFieldSize = 20;
constexpr std::size_t kActionRecordSize = 24;
constexpr std::size_t kEventRecordSize = 20;
constexpr std::size_t kPlayerNameFieldSize = 40;
constexpr std::size_t kPlayerRecordSize = 52;
constexpr std::size_t kButtonRecordSize = PlayerButton::kImageSize;  // 132
// The largest team sections a valid file can hold: the largest team setup file.
constexpr std::size_t kMaxTeamSectionsSize =
    2 * kCountFieldSize + kRosterSlots * kPlayerRecordSize + kMaxPlayerButtons * kButtonRecordSize;

// One event, packed: player 4, period 1, minutes 1, seconds 1, actionCode 4, outcome 1, x 4, y 4.
// Inline: a million-event file runs through these.
inline void encodeEvent(const EventRecord& e, unsigned char* out) {
    storeU32(out, e.player);
    out[4] = e.period;
    out[5] = e.minutes;
    out[6] = e.seconds;
    storeU32(out + 7, e.actionCode);
    out[11] = e.outcome;
    storeU32(out + 12, e.x);
    storeU32(out + 16, e.y);
}

// Packed event records read as an iterator range: a block of records goes into a vector with
// one insert or assign, each record built in its place from the file's bytes. Filling the
// records one by one (emplace_back, or resize and overwrite) zeroes each first and checks the
// vector's size per record, which doubles the cost of a large load.
class PackedEvents {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = EventRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const EventRecord*;
    using reference = EventRecord;

    explicit PackedEvents(const unsigned char* at) : p_(at) {}

    EventRecord operator*() const {
        return EventRecord{loadU32(p_),     p_[4],  p_[5],           p_[6],
                           loadU32(p_ + 7), p_[11], loadU32(p_ + 12), loadU32(p_ + 16)};
    }
    EventRecord operator[](difference_type n) const { return *(*this + n); }
    PackedEvents& operator++() { return *this += 1; }
    PackedEvents operator++(int) {
        PackedEvents old = *this;
        *this += 1;
        return old;
    }
    PackedEvents& operator--() { return *this -= 1; }
    PackedEvents operator--(int) {
        PackedEvents old = *this;
        *this -= 1;
        return old;
    }
    PackedEvents& operator+=(difference_type n) {
        p_ += n * static_cast<difference_type>(kEventRecordSize);
        return *this;
    }
    PackedEvents& operator-=(difference_type n) { return *this += -n; }
    PackedEvents operator+(difference_type n) const { return PackedEvents(*this) += n; }
    PackedEvents operator-(difference_type n) const { return PackedEvents(*this) -= n; }
    difference_type operator-(const PackedEvents& o) const {
        return (p_ - o.p_) / static_cast<difference_type>(kEventRecordSize);
    }
    auto operator<=>(const PackedEvents&) const = default;

private:
    const unsigned char* p_;
};

// rosterCount, players, buttonCount, buttons: the whole team setup file and the tail of a
// session file. The button window field is written as 0; text fields are zero-padded.
void writeTeamSections(ByteWriter& w, const TeamRoster& roster, const std::vector<PlayerButton>& buttons);
std::size_t teamSectionsSize(const TeamRoster& roster, const std::vector<PlayerButton>& buttons);
// Reads those sections with their counts checked against the capacities and the bytes
// present. On failure `error` holds the reason (Portuguese, UTF-8).
bool readTeamSections(ByteReader& r, std::vector<Player>& players, std::vector<PlayerButton>& buttons,
                      std::string& error);

// Reasons shared by the readers.
std::string reasonEnded(const char* what);  // the file stops inside a fixed field
std::string reasonShortBlock(std::uint64_t announced, const char* plural, std::uint64_t present);
std::string reasonTrailing(std::size_t extra);

}  // namespace vexto
