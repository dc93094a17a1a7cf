/*
 * Hit tests, bitmap choice and text formatting for the clock pane's button strip and display, kept
 * as plain functions that the widget and the painter call.
 */
#include "input/clock_pane.h"

namespace vexto {

namespace {
// Pads only to two digits; longer numbers stay whole, so 125 minutes give "125".
std::string twoDigits(std::uint32_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}
}  // namespace

int clockButtonAt(int x, int y) {
    if (x < 2 || x > 82 || y < 5 || y > 22) return -1;
    // For example, x = 45 gives (45 - 3) / 20 = 2, and x = 82, the rightmost accepted, gives 3.
    const int b = (x - 3) / 20;  // truncates toward zero: x = 2 is the first button
    return b >= 0 && b < kClockButtons ? b : -1;
}

bool clockReleaseActs(int x, int y, int heldButton) {
    if (heldButton < 0) return false;
    // This is the press's strip, with exclusive upper bounds, and the button under the release
    // must be the held one, so sliding off a button cancels it.
    return x >= 2 && x < 83 && y >= 5 && y < 23 && (x - 3) / 20 == heldButton;
}

int clockButtonBitmap(int button, bool held) { return (held ? 620 : 600) + button; }

std::string clockTimeText(std::uint32_t minutes, std::uint32_t seconds) {
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::string clockTitle(const std::string& titleBase, const GameClock& clock) {
    return titleBase + " - [ <" + std::to_string(clock.period) + "> " + clockTimeText(clock.minutes, clock.seconds) +
           " (" + clock.stateText();
}

}  // namespace vexto
