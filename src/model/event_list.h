#pragma once
// The recorded events in recording order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexto {

constexpr std::uint8_t kOutcomeCorrect = 3;
constexpr std::uint8_t kOutcomeWrong = 4;

struct EventRecord {
    std::uint32_t player = 0;
    std::uint8_t period = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    std::uint32_t actionCode = 0;
    std::uint8_t outcome = 0;  // 4 wrong, anything else counts as correct
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    bool operator==(const EventRecord&) const = default;
};

inline bool isWrong(const EventRecord& e) { return e.outcome == kOutcomeWrong; }

// Order is recording order; nothing sorts it. Appends and indexed reads are O(1).
class EventList {
public:
    std::size_t size() const { return events_.size(); }
    bool empty() const { return events_.empty(); }
    const EventRecord& operator[](std::size_t k) const { return events_[k]; }
    auto begin() const { return events_.begin(); }
    auto end() const { return events_.end(); }

    void append(const EventRecord& e) { events_.push_back(e); }
    // Inserts after record k; the new record takes record k's period, minutes and seconds.
    void insertAfter(std::size_t k, EventRecord e);
    // Removes record k without any check; the session's deleteEventAt guards record 0.
    void removeAt(std::size_t k);
    // Rows [k, k + n) come in before the old row k, taken as they are.
    void insertAt(std::size_t k, const EventRecord* records, std::size_t n);
    void eraseAt(std::size_t k, std::size_t n);
    // Room for n rows before the old row k, for a reader that fills them in place.
    EventRecord* openRows(std::size_t k, std::size_t n) {
        if (k == events_.size())
            events_.resize(events_.size() + n);
        else
            events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(k), n, EventRecord{});
        return events_.data() + k;
    }
    void set(std::size_t k, const EventRecord& e) { events_[k] = e; }
    void clear() { events_.clear(); events_.shrink_to_fit(); }
    void reserve(std::size_t n) { events_.reserve(n); }
    void swap(std::vector<EventRecord>& other) { events_.swap(other); }
    const std::vector<EventRecord>& records() const { return events_; }

private:
    std::vector<EventRecord> events_;
};

}  // namespace vexto
