#include "editing/team_rules.h"

#include <cstdint>

#include "editing/dialog_number.h"
#include "model/cp1252.h"

namespace vexto {

std::int32_t shirtNumber(std::string_view text) {
    // A negative number can only come from a file. It is shown with its sign and must read
    // back as it was, so that OK without changes keeps the roster.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || text[first] != '-') {
        const std::uint32_t value = dialogNumber(text);
        return value <= 0x7FFFFFFFu ? static_cast<std::int32_t>(value) : 0;
    }
    const std::string_view digits = text.substr(first + 1);
    if (digits.empty() || digits[0] == ' ') return 0;
    const std::int64_t value = -static_cast<std::int64_t>(dialogNumber(digits));
    return value >= INT32_MIN ? static_cast<std::int32_t>(value) : 0;
}

TeamRoster rosterFromRows(const TeamRoster& current, const std::vector<TeamRow>& rows) {
    TeamRoster roster = current;
    roster.count = 0;
    for (const TeamRow& row : rows) {
        if (roster.count == kRosterSlots) break;
        const std::int32_t number = shirtNumber(row.number);
        if (number == 0) break;
        Player& p = roster[static_cast<std::size_t>(roster.count)];
        p.name = clampText(row.name, kPlayerNameMax);
        p.number = number;
        p.marker = row.marker;
        ++roster.count;
    }
    return roster;
}

std::string rosterLine(const Player& p) { return p.name + ", " + std::to_string(p.number); }

}  // namespace vexto
