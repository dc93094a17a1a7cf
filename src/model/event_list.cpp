/*
 * Edits the vector of event records by position. Only insertAfter checks its index, and it sets
 * the new record's time from its neighbour; the others trust the caller to keep k, and k + n,
 * within the list.
 */
#include "model/event_list.h"

namespace vexto {

void EventList::insertAfter(std::size_t k, EventRecord e) {
    // at() throws std::out_of_range for a bad k, before anything is inserted.
    const EventRecord& before = events_.at(k);
    e.period = before.period;
    e.minutes = before.minutes;
    e.seconds = before.seconds;
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(k) + 1, e);
}

void EventList::removeAt(std::size_t k) {
    events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(k));
}

void EventList::insertAt(std::size_t k, const EventRecord* records, std::size_t n) {
    // k may equal size(), which appends the records.
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(k), records, records + n);
}

void EventList::eraseAt(std::size_t k, std::size_t n) {
    auto first = events_.begin() + static_cast<std::ptrdiff_t>(k);
    events_.erase(first, first + static_cast<std::ptrdiff_t>(n));
}

}  // namespace vexto
