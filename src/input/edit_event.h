#pragma once
// The edit-event dialog's rules: what its lists show, which items an event selects and the
// record its OK writes (no Qt here).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/action_table.h"
#include "model/event_list.h"
#include "model/roster.h"

namespace vexto {

// "10, Nome" for the player list and "Passe [7000]" for the action list (CP1252). The
// player list selects the first item, in its sorted order, of the event's player number.
std::string playerItemText(const Player& p);
std::string actionItemText(const ActionDef& a);

// The action table entry an event selects: the first with its code, or nothing.
std::optional<std::size_t> actionItemFor(const ActionTable& actions, std::uint32_t code);

// A number field as the dialog reads it: decimal digits, blanks around them allowed; any
// other text, and values past 32 bits, read as 0.
std::uint32_t readUnsignedField(std::string_view text);

// What the dialog holds when OK is pressed.
struct EditEventFields {
    std::optional<std::uint32_t> player;      // none when no item of the list is selected
    std::optional<std::uint32_t> actionCode;  // likewise
    bool correct = true;
    std::string x, y, period, minutes, seconds;
};
// The record OK writes over `before`: positions as read, period and time kept to one byte
// each (300 minutes are stored as 44), outcome 3 or 4. A list without a selected item keeps
// the event's player or action as it was.
EventRecord editedEvent(const EventRecord& before, const EditEventFields& fields);

}  // namespace vexto
