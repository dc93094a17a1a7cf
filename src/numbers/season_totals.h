#pragma once
// Counts added up over many sessions: the team per action code, and each shirt number per
// action code. Rows and names come from the newest session that holds them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/session.h"
#include "numbers/outcome_counts.h"
#include "numbers/report_tables.h"

namespace vexto {

// One session's counts, keyed as a season adds them: each action code once (named by its
// first table entry) and each roster shirt number once (named by its first player), counted
// exactly as the session's own reports and views count them.
struct SessionCounts {
    std::vector<std::pair<std::uint32_t, std::string>> actions;  // code, CP1252 name
    std::vector<std::pair<std::int32_t, std::string>> players;   // number, CP1252 name
    std::vector<OutcomeCounts> team;   // per action
    std::vector<OutcomeCounts> cells;  // per action, then per player
};

SessionCounts countSession(const Session& s);

class SeasonTotals {
public:
    // `matches` sessions at most, numbered 0..matches-1; with `perMatch` each row also keeps
    // the counts of every session.
    SeasonTotals(std::size_t matches, bool perMatch);

    // Adds session `match`, whose age is `rank` (0 the newest). The order sessions are added
    // in does not matter.
    void add(std::size_t match, std::size_t rank, const SessionCounts& c);

    // The tables of the reports: actions in the newest session's table order, then the codes
    // only older sessions have (newest first); players likewise.
    ReportTables tables() const;
    // The counts of every session for the rows of tables(): per action, and per action and
    // player; empty without perMatch.
    std::vector<std::vector<OutcomeCounts>> teamPerMatch() const;
    std::vector<std::vector<OutcomeCounts>> cellsPerMatch() const;

private:
    struct Cell {
        OutcomeCounts counts;
        std::vector<OutcomeCounts> perMatch;
    };
    struct Row : Cell {
        std::pair<std::size_t, std::size_t> order{SIZE_MAX, SIZE_MAX};  // (rank, position) first seen
        std::string name;
    };
    // Rows get a dense id when first seen; the per-session work is then a few lookups in
    // small maps and plain indexing for the cells.
    template <class Key>
    struct Rows {
        std::map<Key, std::size_t> ids;
        std::vector<Key> keys;
        std::vector<Row> rows;
        std::size_t id(Key key);
        std::vector<std::size_t> order() const;  // ids in row order
    };
    void addTo(Cell& cell, std::size_t match, const OutcomeCounts& c);
    const Cell* cell(std::size_t action, std::size_t player) const;

    std::size_t matches_;
    bool perMatch_;
    Rows<std::uint32_t> actions_;
    Rows<std::int32_t> players_;
    std::vector<std::vector<Cell>> cells_;  // [action id][player id]
};

}  // namespace vexto
