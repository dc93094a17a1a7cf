#pragma once
// Counting correct and wrong executions: the one rule behind the numeric views and the
// reports. Outcome 4 is wrong, every other value (3, or 0 from old imports) is correct.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/action_table.h"
#include "model/event_list.h"
#include "model/roster.h"

namespace vexto {

struct OutcomeCounts {
    std::uint32_t correct = 0, wrong = 0;
    std::uint32_t total() const { return correct + wrong; }
    bool operator==(const OutcomeCounts&) const = default;
};

// Counts the events with this action code (and this shirt number, when one is given) among
// the first `limit` records. Events are matched by equal codes and numbers only.
OutcomeCounts countOutcomes(const EventList& events, std::uint32_t code,
                            std::optional<std::int32_t> player, std::size_t limit = SIZE_MAX);

// Every count a view or a report needs, taken in one pass over the events: per action for
// the whole team and per action and roster player. Entries with the same code (or players
// with the same shirt number) share their counts, exactly as countOutcomes would give them.
class OutcomeTally {
public:
    OutcomeTally(const EventList& events, const ActionTable& actions, const TeamRoster& roster,
                 std::size_t limit = SIZE_MAX);

    // Indices past the table or the roster in use give zero counts.
    OutcomeCounts team(std::size_t actionIndex) const;
    OutcomeCounts player(std::size_t actionIndex, std::size_t rosterIndex) const;

private:
    std::vector<std::int32_t> actionSlot_;  // action index -> distinct code
    std::vector<std::int32_t> playerSlot_;  // roster index -> distinct shirt number
    std::size_t columns_ = 1;               // distinct numbers, plus one for everyone else
    std::vector<std::uint32_t> cells_;      // [code][column][correct, wrong]
    std::vector<OutcomeCounts> team_;       // per distinct code
};

}  // namespace vexto
