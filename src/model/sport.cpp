/*
 * Holds the fixed constants of each sport in one table, ordered by SportKind value, and looks an
 * entry up.
 */
#include "model/sport.h"

#include <array>

namespace vexto {

namespace {
constexpr std::array<SportInfo, kSportCount> kSports = {{
    {605, 385, 330.0, 210.0, true, "&Futebol", "Futebol"},
    {605, 303, 330.0, 165.0, false, "&Volei de Praia", "Volei de Praia"},
    {605, 303, 330.0, 165.0, true, "F&utsal", "Futsal"},
    {605, 327, 330.0, 178.0, true, "Bas&quete (FIBA)", "Basquete (FIBA)"},
}};
}  // namespace

const SportInfo& sportInfo(SportKind sport) {
    auto i = static_cast<std::uint32_t>(sport);
    // A value past the table falls back to the first entry, Soccer, so the lookup never reads
    // outside the array.
    return kSports[i < kSportCount ? i : 0];
}

}  // namespace vexto
