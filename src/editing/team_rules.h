#pragma once
// What the team dialogs make of their fields, apart from the widgets.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/roster.h"

namespace vexto {

// A shirt number as the team dialog reads it: a dialog number, or the same with a minus sign
// (shown for negative numbers read from files); 0 when it is neither or does not fit.
std::int32_t shirtNumber(std::string_view text);

// One row of "Dados do Time" as typed: name in CP1252, the shirt number's text, the row's
// marker.
struct TeamRow {
    std::string name;
    std::string number;
    Marker marker;
};

// The roster the dialog's OK makes: rows in order up to the first whose shirt number is 0
// (also empty or not a number); that row and every later one are left out. Names are cut to the roster's field. Slots past the new count keep what they held.
TeamRoster rosterFromRows(const TeamRoster& current, const std::vector<TeamRow>& rows);

// A player's line in the buttons dialog, as rebuildPlayerButtons reads it back: "Goleiro, 7".
std::string rosterLine(const Player& p);

}  // namespace vexto
