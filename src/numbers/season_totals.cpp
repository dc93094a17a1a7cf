/*
 * Adds sessions up into season totals. countSession reduces one session to SessionCounts, keeping
 * the first entry of each action code and each shirt number. SeasonTotals::add gives each code and
 * number a dense id, sums the team counts into the action's Row and the player counts into
 * cells_[action id][player id], and keeps for every row the name seen at the lowest (rank,
 * position). tables, teamPerMatch and cellsPerMatch all walk rows in Rows::order, so their outputs
 * line up index by index.
 */
#include "numbers/season_totals.h"

#include <algorithm>

#include "numbers/report_common.h"

namespace vexto {

SessionCounts countSession(const Session& s) {
    const OutcomeTally tally = report::tallyFor(s);
    SessionCounts c;
    std::vector<std::size_t> actionIndex, playerIndex;
    for (std::size_t a = 0; a < s.actions.size(); ++a) {
        const std::uint32_t code = s.actions[a].code;
        // A repeated code keeps only its first entry; counts tallied under later entries with the
        // same code are not taken. Shirt numbers below are handled the same way.
        if (std::any_of(c.actions.begin(), c.actions.end(), [&](const auto& e) { return e.first == code; })) continue;
        c.actions.emplace_back(code, s.actions[a].name);
        actionIndex.push_back(a);
    }
    for (std::size_t p = 0; p < s.roster.size(); ++p) {
        const std::int32_t number = s.roster[p].number;
        if (std::any_of(c.players.begin(), c.players.end(), [&](const auto& e) { return e.first == number; })) continue;
        c.players.emplace_back(number, s.roster[p].name);
        playerIndex.push_back(p);
    }
    // Cells are laid out action-major, one per kept player for each kept action. add reads them
    // back with the same layout.
    for (std::size_t a : actionIndex) {
        c.team.push_back(tally.team(a));
        for (std::size_t p : playerIndex) c.cells.push_back(tally.player(a, p));
    }
    return c;
}

SeasonTotals::SeasonTotals(std::size_t matches, bool perMatch) : matches_(matches), perMatch_(perMatch) {}

template <class Key>
std::size_t SeasonTotals::Rows<Key>::id(Key key) {
    // try_emplace inserts only for a new key, giving it the next dense id. For example, keys 7, 3,
    // 7 get ids 0, 1, 0.
    const auto [it, added] = ids.try_emplace(key, rows.size());
    if (added) {
        keys.push_back(key);
        rows.emplace_back();
    }
    return it->second;
}

template <class Key>
std::vector<std::size_t> SeasonTotals::Rows<Key>::order() const {
    std::vector<std::size_t> ids(rows.size());
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = i;
    // Pairs compare by rank first, then by position, so (0, 5) comes before (1, 0): the newest
    // session's table order leads, then rows only older sessions have. Equal pairs keep id order
    // because the sort is stable.
    std::stable_sort(ids.begin(), ids.end(), [&](std::size_t a, std::size_t b) { return rows[a].order < rows[b].order; });
    return ids;
}

void SeasonTotals::addTo(Cell& cell, std::size_t match, const OutcomeCounts& c) {
    cell.counts.correct += c.correct;
    cell.counts.wrong += c.wrong;
    if (!perMatch_) return;
    // The per-session vector is made only when the cell is first counted, sized to matches_, so
    // `match` must be below matches_.
    if (cell.perMatch.empty()) cell.perMatch.resize(matches_);
    cell.perMatch[match].correct += c.correct;
    cell.perMatch[match].wrong += c.wrong;
}

void SeasonTotals::add(std::size_t match, std::size_t rank, const SessionCounts& c) {
    // Because a row's order starts at (SIZE_MAX, SIZE_MAX), the first sighting always sets it.
    // Later ones replace name and order only when smaller, so the result does not depend on the
    // order of add calls.
    auto place = [&](Row& row, std::size_t position, const std::string& name) {
        const std::pair<std::size_t, std::size_t> order{rank, position};
        if (order < row.order) {
            row.order = order;
            row.name = name;
        }
    };
    // Players get their ids first, so the cells below can be sized to cover every player of this
    // session.
    std::vector<std::size_t> playerIds(c.players.size());
    for (std::size_t p = 0; p < c.players.size(); ++p) {
        playerIds[p] = players_.id(c.players[p].first);
        place(players_.rows[playerIds[p]], p, c.players[p].second);
    }
    for (std::size_t a = 0; a < c.actions.size(); ++a) {
        const std::size_t id = actions_.id(c.actions[a].first);
        place(actions_.rows[id], a, c.actions[a].second);
        addTo(actions_.rows[id], match, c.team[a]);
        // Each action's cell vector grows only to the player count at the time, so an action last
        // added before a player first appeared has no cell for that player.
        if (cells_.size() <= id) cells_.resize(id + 1);
        std::vector<Cell>& cells = cells_[id];
        if (cells.size() < players_.rows.size()) cells.resize(players_.rows.size());
        for (std::size_t p = 0; p < c.players.size(); ++p)
            addTo(cells[playerIds[p]], match, c.cells[a * c.players.size() + p]);
    }
}

const SeasonTotals::Cell* SeasonTotals::cell(std::size_t action, std::size_t player) const {
    // Returns nullptr for such a never-sized pair; callers count it as zero.
    if (action >= cells_.size() || player >= cells_[action].size()) return nullptr;
    return &cells_[action][player];
}

ReportTables SeasonTotals::tables() const {
    ReportTables t;
    const auto actionIds = actions_.order();
    const auto playerIds = players_.order();
    for (std::size_t p : playerIds) t.players.push_back({players_.rows[p].name, players_.keys[p]});
    for (std::size_t a : actionIds) {
        t.actions.push_back(actions_.rows[a].name);
        t.codes.push_back(actions_.keys[a]);
        t.team.push_back(actions_.rows[a].counts);
        for (std::size_t p : playerIds) {
            const Cell* c = cell(a, p);
            t.cells.push_back(c ? c->counts : OutcomeCounts{});
        }
    }
    return t;
}

std::vector<std::vector<OutcomeCounts>> SeasonTotals::teamPerMatch() const {
    std::vector<std::vector<OutcomeCounts>> rows;
    if (!perMatch_) return rows;
    for (std::size_t a : actions_.order()) {
        const Row& row = actions_.rows[a];
        // An empty per-session vector is replaced by matches_ zero counts, so every row has one
        // entry per session.
        rows.push_back(row.perMatch.empty() ? std::vector<OutcomeCounts>(matches_) : row.perMatch);
    }
    return rows;
}

std::vector<std::vector<OutcomeCounts>> SeasonTotals::cellsPerMatch() const {
    std::vector<std::vector<OutcomeCounts>> rows;
    if (!perMatch_) return rows;
    const auto playerIds = players_.order();
    for (std::size_t a : actions_.order())
        for (std::size_t p : playerIds) {
            const Cell* c = cell(a, p);
            // Cells missing or never counted get matches_ zeros, keeping the action-major layout
            // of tables().
            rows.push_back(!c || c->perMatch.empty() ? std::vector<OutcomeCounts>(matches_) : c->perMatch);
        }
    return rows;
}

}  // namespace vexto
