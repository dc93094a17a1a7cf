/*
 * Sizes the position chooser at one pixel per stored unit and tests whether a client click falls
 * inside it, edges included.
 */
#include "input/position_chooser.h"

namespace vexto {

PixelSize positionChooserClientSize(SportKind sport) { return {kUnitsX, unitsY(sport)}; }

bool chooserClickInside(int x, int y, int cw, int ch) { return x >= 0 && y >= 0 && x <= cw && y <= ch; }

}  // namespace vexto
