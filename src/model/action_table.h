#pragma once
// The actions offered as buttons, in button order, and their per-sport defaults.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/sport.h"

namespace vexto {

constexpr std::size_t kMaxActions = 18;
constexpr std::size_t kActionNameMax = 19;  // bytes, in a 20-byte field

struct ActionDef {
    std::string name;  // CP1252, at most 19 bytes
    std::uint32_t code = 0;
    bool operator==(const ActionDef&) const = default;
};

// At most kMaxActions entries; entry i is action button i. Codes need not be unique.
using ActionTable = std::vector<ActionDef>;

ActionTable defaultActions(SportKind sport);

// Name of the first entry with this code, or "<Indefinido>".
std::string actionName(const ActionTable& table, std::uint32_t code);

// Swap the first entry with the carry code and the last entry, so the carry stands last.
void moveCarryLast(ActionTable& table);

// Buttons that are shown: the carry button is hidden in the sports that draw carries.
std::size_t visibleActionButtons(const ActionTable& table, SportKind sport);
bool actionButtonHidden(const ActionDef& def, SportKind sport);

// Pixels between the tops of two consecutive action buttons, for a main-window client
// height H: q = (H - 90) / n unsigned; q below 45 is kept, anything else is 50.
// With no visible button there is no divisor; the spacing is then 50.
std::uint32_t actionButtonSpacing(std::uint32_t clientHeight, std::size_t visibleButtons);

}  // namespace vexto
