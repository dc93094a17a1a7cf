#pragma once
// The pages of the three numeric views as data: the dialogs (and vexto-cli) only show them.
// Every text is UTF-8. The views count the whole event list.
#include <cstdint>
#include <string>
#include <vector>

#include "model/session.h"
#include "numbers/outcome_counts.h"

namespace vexto {

constexpr int kNumericRows = 23;  // rows a view page can show

struct NumericRow {
    std::string label, total, correct, wrong;
    bool operator==(const NumericRow&) const = default;
};

struct NumericPage {
    std::string caption;            // window caption
    std::string title;              // the line above the table
    std::vector<NumericRow> rows;   // only the filled rows, at most kNumericRows
};

// "3 (37.50%)": the count and its share of the total, 0.00 when the total is 0.
std::string percentCell(std::uint32_t count, std::uint32_t total);

// Whole team: one row per action.
NumericPage teamNumbersPage(const Session& s);
// Roster player p: one row per action. A p outside the roster gives a page without rows.
NumericPage playerNumbersPage(const Session& s, int p);
// Action a: one row per roster player. A missing action (empty table, a outside it) gives a
// page without title and rows.
NumericPage actionNumbersPage(const Session& s, int a);

// Paging: "< Anterior" and "Próxima >" stay put at the ends.
int previousPage(int page);
int nextPage(int page, int count);

}  // namespace vexto
