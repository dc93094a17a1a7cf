#pragma once
// The clock pane's picture.
#include "model/game_clock.h"
#include "paint/canvas.h"

namespace vexto {

// The four buttons (the held one pressed, -1 for none) and the display: the period and the
// time as the clock last computed them (the caller updates the clock first).
void paintClockPane(Canvas& canvas, const GameClock& clock, int heldButton);

}  // namespace vexto
