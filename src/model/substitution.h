#pragma once
// Who a right click on a player button may bring on, and which button it replaces.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/roster.h"

namespace vexto {

// The first button with this shirt number, or the first button when none has it.
std::size_t substitutionTargetIndex(const std::vector<PlayerButton>& buttons, std::int32_t number);

// The roster players whose name is on no button (exact comparison), in roster order, each as
// the line "name, number" (CP1252) that substitutePlayer takes.
std::vector<std::string> substitutionLines(const TeamRoster& roster, const std::vector<PlayerButton>& buttons);

}  // namespace vexto
