/*
 * Builds the default action table of each sport and answers button questions over a table: the
 * name for a code, which buttons show, and how far apart they stand.
 */
#include "model/action_table.h"

#include <algorithm>
#include <utility>

#include "model/cp1252.h"

namespace vexto {

ActionTable defaultActions(SportKind sport) {
    switch (sport) {
    case SportKind::BeachVolleyball:
        return {{cp("Recepção"), 6000}, {cp("Levantamento"), 6001}, {cp("Cortada"), 6002},
                {cp("Bloqueio"), 6003}, {cp("Passe"), 6004},        {cp("Saque"), 6005}};
    case SportKind::Basketball:
        return {{cp("Passe"), 7000},       {cp("Arremesso"), 7001}, {cp("Falta"), 7002},
                {cp("Finta"), 7003},       {cp("Recuperação"), 7004}, {cp("Recepção"), 7005},
                {cp("Rebote"), 7008},      {cp("Condução"), 7006}};
    case SportKind::Soccer:
    case SportKind::Futsal:
    // Soccer, futsal and any other sport share this table. In both 7000-series tables the entry
    // named Condução, 7006, stands last.
    default:
        return {{cp("Passe"), 7000},   {cp("Cruzamento"), 7001}, {cp("Drible"), 7002},
                {cp("Desarme"), 7003}, {cp("Finalização"), 7004}, {cp("Falta"), 7005},
                {cp("Recepção"), 7008}, {cp("Gol"), 7007},        {cp("Condução"), 7006}};
    }
}

std::string actionName(const ActionTable& table, std::uint32_t code) {
    for (const auto& a : table)
        if (a.code == code) return a.name;
    return "<Indefinido>";
}

void moveCarryLast(ActionTable& table) {
    // Already last: with a second carry-coded entry, swapping would reorder the table on
    // every load.
    if (table.empty() || table.back().code == kConductionCode) return;
    auto it = std::find_if(table.begin(), table.end(),
                           [](const ActionDef& a) { return a.code == kConductionCode; });
    // A swap, not a rotation: [Carry, A, B] becomes [B, A, Carry], so the entry that was last
    // takes the carry's old place.
    if (it != table.end()) std::swap(*it, table.back());
}

bool actionButtonHidden(const ActionDef& def, SportKind sport) {
    return sportInfo(sport).carryButtonHidden && def.code == kConductionCode;
}

std::size_t visibleActionButtons(const ActionTable& table, SportKind sport) {
    return static_cast<std::size_t>(std::count_if(
        table.begin(), table.end(), [sport](const ActionDef& a) { return !actionButtonHidden(a, sport); }));
}

std::uint32_t actionButtonSpacing(std::uint32_t clientHeight, std::size_t visibleButtons) {
    if (visibleButtons == 0) return 50;
    // Unsigned: a height below 90 wraps round to a huge quotient, which gives 50. For H 500 and 10
    // buttons q is 41 and is kept; for H 600 it is 51, so the spacing is 50.
    std::uint32_t q = (clientHeight - 90u) / static_cast<std::uint32_t>(visibleButtons);
    return q < 45 ? q : 50;
}

}  // namespace vexto
