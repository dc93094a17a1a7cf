/*
 * Draws the clock pane onto a canvas: a grey background, a black display box with the period and
 * the time, then the four button bitmaps.
 */
#include "input/clock_pane_painter.h"

#include <string>

#include "input/clock_pane.h"
#include "input/pane_colours.h"

namespace vexto {

void paintClockPane(Canvas& c, const GameClock& clock, int heldButton) {
    c.fill(pane::kLightGrey);
    // The box starts at x = 82, the last column a press still tests, with the period at x = 86 and
    // the time at x = 107.
    c.fillRect(82, 0, 170, 31, pane::kBlack);
    c.setTransparentText(true);
    c.setFont({"Arial", 26, 700});
    c.setTextColour(rgb(255, 192, 0));
    c.text(86, 1, std::to_string(clock.period));
    c.setFont({"Courier New", 18, 400});
    c.setTextColour(pane::kWhite);
    c.text(107, 5, clockTimeText(clock.minutes, clock.seconds));
    // Only the button equal to heldButton draws held, so -1 matches none.
    for (int i = 0; i < kClockButtons; ++i)
        c.putBitmap(clockButtonX(i), kClockButtonY, clockButtonBitmap(i, i == heldButton));
}

}  // namespace vexto
