/*
 * Builds the pages the numeric view dialog shows: one team page, one page per roster player and
 * one per action. Each page builds an OutcomeTally from the events, actions and roster. It then
 * formats at most kNumericRows rows, each a label with total, correct and wrong cells. An index
 * outside the roster or the action table gives a page with only its caption.
 */
#include "numbers/numeric_views.h"

#include <algorithm>
#include <cstdio>

#include "model/cp1252.h"

namespace vexto {

namespace {

NumericRow makeRow(std::string label, const OutcomeCounts& c) {
    return {std::move(label), std::to_string(c.total()), percentCell(c.correct, c.total()),
            percentCell(c.wrong, c.total())};
}

std::size_t rowCount(std::size_t entries) {
    // Entries past kNumericRows are not shown on any page.
    return std::min(entries, static_cast<std::size_t>(kNumericRows));
}

std::string nameAndNumber(const Player& p) {
    return cp1252ToUtf8(p.name) + " (" + std::to_string(p.number) + ")";
}

}  // namespace

std::string percentCell(std::uint32_t count, std::uint32_t total) {
    // The views multiply first; the reports divide first. The two can differ in the last
    // printed digit (23 of 160), and each keeps its own.
    const double share = total == 0 ? 0.0 : count * 100.0 / total;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%u (%.2f%%)", count, share);
    return buf;
}

NumericPage teamNumbersPage(const Session& s) {
    NumericPage page{"Análise Numérica", "Números da Equipe", {}};
    const OutcomeTally tally(s.events, s.actions, s.roster);
    for (std::size_t r = 0; r < rowCount(s.actions.size()); ++r)
        page.rows.push_back(makeRow(cp1252ToUtf8(s.actions[r].name), tally.team(r)));
    return page;
}

NumericPage playerNumbersPage(const Session& s, int p) {
    NumericPage page{"Numérica: Por Jogador", "", {}};
    // The dialog shows such a page as a blank title and blank rows.
    if (p < 0 || static_cast<std::size_t>(p) >= s.roster.size()) return page;
    const auto pi = static_cast<std::size_t>(p);
    page.title = "Números para " + nameAndNumber(s.roster[pi]);
    const OutcomeTally tally(s.events, s.actions, s.roster);
    for (std::size_t r = 0; r < rowCount(s.actions.size()); ++r)
        page.rows.push_back(makeRow(cp1252ToUtf8(s.actions[r].name), tally.player(r, pi)));
    return page;
}

NumericPage actionNumbersPage(const Session& s, int a) {
    NumericPage page{"Numérica: Por Fundamento", "", {}};
    if (a < 0 || static_cast<std::size_t>(a) >= s.actions.size()) return page;
    const auto ai = static_cast<std::size_t>(a);
    page.title = "Números para " + cp1252ToUtf8(s.actions[ai].name);
    const OutcomeTally tally(s.events, s.actions, s.roster);
    for (std::size_t r = 0; r < rowCount(s.roster.size()); ++r)
        page.rows.push_back(makeRow(nameAndNumber(s.roster[r]), tally.player(ai, r)));
    return page;
}

// Paging stops at both ends: previousPage(0) stays 0.
int previousPage(int page) { return page >= 1 ? page - 1 : page; }

// nextPage(2, 3) stays 2, and with count 0 the page stays where it is.
int nextPage(int page, int count) { return page < count - 1 ? page + 1 : page; }

}  // namespace vexto
