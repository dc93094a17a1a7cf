#pragma once
// The clock pane's buttons and texts.
#include <cstdint>
#include <string>

#include "model/game_clock.h"

namespace vexto {

constexpr int kClockButtons = 4;  // start, pause / resume, reset, advance period
enum : int { kClockStart = 0, kClockPause = 1, kClockReset = 2, kClockAdvance = 3 };

// The button a press at (x, y) holds, or -1 for a press outside the strip.
int clockButtonAt(int x, int y);
// Whether a release at (x, y) acts: on the held button itself (a release elsewhere only
// lets the button up).
bool clockReleaseActs(int x, int y, int heldButton);
// Bitmap of button i, normal or held.
int clockButtonBitmap(int button, bool held);
// Top-left corner of button i's bitmap: (2 + 20 i, 5).
inline int clockButtonX(int button) { return 2 + 20 * button; }
constexpr int kClockButtonY = 5;

// "07:05": two digits at least, three from 100 minutes.
std::string clockTimeText(std::uint32_t minutes, std::uint32_t seconds);
// The main window's title while the clock pane is hidden (UTF-8):
// base + " - [ <" period "> " time " (" + the clock's state text.
std::string clockTitle(const std::string& titleBase, const GameClock& clock);

}  // namespace vexto
