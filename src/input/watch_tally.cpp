/*
 * Updates the watched action's correct and wrong counts from each row notification, falling back
 * to a full recount whenever a step cannot be applied.
 */
#include "input/watch_tally.h"

#include "input/status_pane.h"
#include "model/session.h"

namespace vexto {

void WatchTally::add(const EventRecord& e, int sign) {
    // While stale the next recount covers everything, so row notifications are dropped.
    if (stale_ || !code_ || e.actionCode != *code_) return;
    std::uint32_t& n = isWrong(e) ? counts_.wrong : counts_.correct;
    if (sign > 0) {
        ++n;
    } else if (n > 0) {
        --n;
    } else {
        stale_ = true;  // a row left that was never counted: count again rather than wrap
    }
}

void WatchTally::inserted(const Session& s, std::size_t first, std::size_t count) {
    if (stale_) return;
    // Rows outside the list, such as first 8 and count 3 over 10 events, mark the tally stale
    // instead.
    if (first > s.events.size() || count > s.events.size() - first) {
        stale_ = true;
        return;
    }
    for (std::size_t k = first; k < first + count; ++k) add(s.events[k], +1);
}

void WatchTally::removed(const std::vector<EventRecord>& records) {
    for (const EventRecord& e : records) add(e, -1);
}

void WatchTally::changed(const EventRecord& before, const EventRecord& after) {
    // Removing before adding lets an edit move an event in or out of the watched action.
    add(before, -1);
    add(after, +1);
}

OutcomeCounts WatchTally::counts(const Session& s) {
    if (stale_) {
        // The recount rereads the watched code, so a newly watched action takes effect here.
        code_ = watchedActionCode(s);
        counts_ = code_ ? countOutcomes(s.events, *code_, std::nullopt) : OutcomeCounts{};
        stale_ = false;
    }
    return counts_;
}

}  // namespace vexto
