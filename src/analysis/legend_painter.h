#pragma once
// The legend at the right of a batch picture.
#include <cstdint>

#include "model/action_table.h"
#include "model/program_state.h"
#include "model/roster.h"
#include "paint/canvas.h"

namespace vexto {

// A legend shape of a marker code, white with a black outline, centred on (x, y). Codes of
// 20 and up show the number code - 20 like the marks do; codes without a shape draw nothing.
void paintLegendShape(Canvas& canvas, std::uint32_t code, int x, int y);

// The legend of the batch container, whose client area is the whole canvas: per action the
// roster ("7 - Nome"), per player the shape and name of every action; then the correct and
// wrong marks with "Certo" and "Errado". White label-font text on a transparent background.
void paintBatchLegend(Canvas& canvas, BatchPhase phase, const TeamRoster& roster,
                      const ActionTable& actions);

}  // namespace vexto
