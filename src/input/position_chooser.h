#pragma once
// The position chooser: the sport's field at one pixel per stored unit.
#include "input/pixel_geometry.h"
#include "model/sport.h"

namespace vexto {

// Client size 330 x units Y of the sport; the bordered window is two pixels larger.
PixelSize positionChooserClientSize(SportKind sport);
// Whether a click picks a point: inside the client area, edges included (a point left of or
// above the window is outside too).
bool chooserClickInside(int x, int y, int clientWidth, int clientHeight);
constexpr int kChooserMarkBitmap = 511;  // 12 x 12, centred on the point

}  // namespace vexto
