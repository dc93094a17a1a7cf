#pragma once
// The status pane: its two layouts, its button, its menu ids and what it shows.
#include <cstdint>
#include <optional>
#include <string>

#include "input/pixel_geometry.h"
#include "numbers/outcome_counts.h"

namespace vexto {

struct Session;

// The watch block (menu button, action name, counts) sits right of the direction pictures
// from a client width of 371, below them otherwise.
bool statusWide(int clientWidth);
PixelPoint watchBlockOrigin(int clientWidth);
// Whether a press at (x, y) falls on the watch-menu button.
bool watchButtonHit(int clientWidth, int x, int y);

// Watch menu: action k (1-based) has id 99 + k, "Nenhum" 200.
constexpr int kWatchNoneId = 200;
int watchMenuDefaultId(std::int32_t watchedAction);
// The watched action a menu id chooses; nothing for ids that are not the menu's.
std::optional<std::int32_t> watchedActionForId(int id);

// What the pane shows; the window adds whether its menu is open.
struct StatusView {
    std::uint32_t attackDirection = 0;
    std::optional<std::string> watchedName;  // CP1252; none shows "Nenhum"
    bool hasCounts = false;                  // the session has events
    std::uint32_t correct = 0;
    std::uint32_t wrong = 0;
};
// A watched action past the end of the table (the table was edited shorter) shows as none.
StatusView statusView(const Session& s);
// The same with the watched action's counts already at hand (a running tally).
StatusView statusView(const Session& s, const OutcomeCounts& watched);
// The code of the watched action, or nothing when none (or none in the table) is watched.
std::optional<std::uint32_t> watchedActionCode(const Session& s);
// "3 / 1 (4)".
std::string watchCountsText(std::uint32_t correct, std::uint32_t wrong);

}  // namespace vexto
