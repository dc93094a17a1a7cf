#pragma once
// The counts a report shows, however they were gathered: from one session, or added up over
// many. Names are CP1252, as the reports write them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/session.h"
#include "numbers/outcome_counts.h"

namespace vexto {

struct ReportPlayer {
    std::string name;  // CP1252
    std::int32_t number = 0;
};

struct ReportTables {
    std::vector<std::string> actions;    // CP1252 names, in row order
    std::vector<std::uint32_t> codes;    // their codes
    std::vector<ReportPlayer> players;   // in row order
    std::vector<OutcomeCounts> team;     // per action row
    std::vector<OutcomeCounts> cells;    // per action row, then per player row

    OutcomeCounts player(std::size_t action, std::size_t player) const {
        return cells[action * players.size() + player];
    }
};

// A session's tables: every action table entry and every roster player, counted over the
// report's events.
ReportTables reportTablesOf(const Session& s);

}  // namespace vexto
