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
    for (std::size_t a : actionIndex) {
        c.team.push_back(tally.team(a));
        for (std::size_t p : playerIndex) c.cells.push_back(tally.player(a, p));
    }
    return c;
}

SeasonTotals::SeasonTotals(std::size_t matches, bool perMatch) : matches_(matches), perMatch_(perMatch) {}

void SeasonTotals::addTo(Row& row, std::size_t match, const OutcomeCounts& c) {
    row.counts.correct += c.correct;
    row.counts.wrong += c.wrong;
    if (!perMatch_) return;
    if (row.perMatch.empty()) row.perMatch.resize(matches_);
    row.perMatch[match].correct += c.correct;
    row.perMatch[match].wrong += c.wrong;
}

void SeasonTotals::add(std::size_t match, std::size_t rank, const SessionCounts& c) {
    auto place = [&](Row& row, std::size_t position, const std::string& name) {
        const std::pair<std::size_t, std::size_t> order{rank, position};
        if (order < row.order) {
            row.order = order;
            row.name = name;
        }
    };
    for (std::size_t a = 0; a < c.actions.size(); ++a) {
        Row& row = actions_[c.actions[a].first];
        place(row, a, c.actions[a].second);
        addTo(row, match, c.team[a]);
    }
    for (std::size_t p = 0; p < c.players.size(); ++p) place(players_[c.players[p].first], p, c.players[p].second);
    for (std::size_t a = 0; a < c.actions.size(); ++a)
        for (std::size_t p = 0; p < c.players.size(); ++p)
            addTo(cells_[{c.actions[a].first, c.players[p].first}], match, c.cells[a * c.players.size() + p]);
}

namespace {
template <class Key, class Map>
std::vector<Key> rowOrder(const Map& rows) {
    std::vector<Key> keys;
    for (const auto& [key, row] : rows) keys.push_back(key);
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const Key& a, const Key& b) { return rows.at(a).order < rows.at(b).order; });
    return keys;
}
}  // namespace

std::vector<std::uint32_t> SeasonTotals::actionOrder() const { return rowOrder<std::uint32_t>(actions_); }
std::vector<std::int32_t> SeasonTotals::playerOrder() const { return rowOrder<std::int32_t>(players_); }

ReportTables SeasonTotals::tables() const {
    ReportTables t;
    const auto codes = actionOrder();
    const auto numbers = playerOrder();
    for (std::int32_t n : numbers) t.players.push_back({players_.at(n).name, n});
    for (std::uint32_t code : codes) {
        t.actions.push_back(actions_.at(code).name);
        t.codes.push_back(code);
        t.team.push_back(actions_.at(code).counts);
        for (std::int32_t n : numbers) {
            const auto cell = cells_.find({code, n});
            t.cells.push_back(cell == cells_.end() ? OutcomeCounts{} : cell->second.counts);
        }
    }
    return t;
}

std::vector<std::vector<OutcomeCounts>> SeasonTotals::teamPerMatch() const {
    std::vector<std::vector<OutcomeCounts>> rows;
    if (!perMatch_) return rows;
    for (std::uint32_t code : actionOrder()) {
        const Row& row = actions_.at(code);
        rows.push_back(row.perMatch.empty() ? std::vector<OutcomeCounts>(matches_) : row.perMatch);
    }
    return rows;
}

std::vector<std::vector<OutcomeCounts>> SeasonTotals::cellsPerMatch() const {
    std::vector<std::vector<OutcomeCounts>> rows;
    if (!perMatch_) return rows;
    const auto numbers = playerOrder();
    for (std::uint32_t code : actionOrder())
        for (std::int32_t n : numbers) {
            const auto cell = cells_.find({code, n});
            rows.push_back(cell == cells_.end() || cell->second.perMatch.empty() ? std::vector<OutcomeCounts>(matches_)
                                                                                : cell->second.perMatch);
        }
    return rows;
}

}  // namespace vexto
