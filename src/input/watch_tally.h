#pragma once
// The status pane's counts for the watched action, kept up to date from the row
// notifications: a commit adds one event to the counts instead of walking them all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/event_list.h"
#include "numbers/outcome_counts.h"

namespace vexto {

struct Session;

class WatchTally {
public:
    // The next read counts the whole event list again: a new list, another watched action
    // or another action table. Row notifications that arrive meanwhile are not needed.
    void invalidate() { stale_ = true; }
    // Rows [first, first + count) came in (they are read from the session as it is now).
    void inserted(const Session& s, std::size_t first, std::size_t count);
    void removed(const std::vector<EventRecord>& records);
    void changed(const EventRecord& before, const EventRecord& after);
    // The watched action's counts; zero while no action (or none in the table) is watched.
    OutcomeCounts counts(const Session& s);

private:
    void add(const EventRecord& e, int sign);

    bool stale_ = true;
    std::optional<std::uint32_t> code_;  // the watched action's code when last counted
    OutcomeCounts counts_;
};

}  // namespace vexto
