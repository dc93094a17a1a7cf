/*
 * Copies a session's roster and action table into ReportTables and fills the counts from one
 * OutcomeTally over every event.
 */
#include "numbers/report_tables.h"

#include "numbers/report_common.h"

namespace vexto {

ReportTables reportTablesOf(const Session& s) {
    const OutcomeTally tally = report::tallyFor(s);
    ReportTables t;
    for (std::size_t i = 0; i < s.roster.size(); ++i) t.players.push_back({s.roster[i].name, s.roster[i].number});
    t.cells.reserve(s.actions.size() * t.players.size());
    for (std::size_t a = 0; a < s.actions.size(); ++a) {
        t.actions.push_back(s.actions[a].name);
        t.codes.push_back(s.actions[a].code);
        t.team.push_back(tally.team(a));
        // cells is filled action by action with players inside, matching the action times players
        // plus player layout that player() reads.
        for (std::size_t p = 0; p < t.players.size(); ++p) t.cells.push_back(tally.player(a, p));
    }
    return t;
}

}  // namespace vexto
