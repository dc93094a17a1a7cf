/*
 * Finds the button a substitution replaces and lists the roster players shown on no button, as
 * "name, number" lines that substitutePlayer parses back.
 */
#include "model/substitution.h"

#include <algorithm>

namespace vexto {

std::size_t substitutionTargetIndex(const std::vector<PlayerButton>& buttons, std::int32_t number) {
    auto it = std::find_if(buttons.begin(), buttons.end(), [number](const PlayerButton& b) { return b.number == number; });
    // No matching number gives index 0, so an empty button list also yields 0; callers must check
    // for buttons first.
    return it == buttons.end() ? 0 : static_cast<std::size_t>(it - buttons.begin());
}

std::vector<std::string> substitutionLines(const TeamRoster& roster, const std::vector<PlayerButton>& buttons) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const Player& p = roster[i];
        const bool shown = std::any_of(buttons.begin(), buttons.end(),
                                       [&p](const PlayerButton& b) { return b.nameText() == p.name; });
        if (!shown) lines.push_back(p.name + ", " + std::to_string(p.number));
    }
    return lines;
}

}  // namespace vexto
