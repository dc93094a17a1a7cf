#pragma once
// The pictures of the "Overture" splash and of the About box's hidden animation.
#include "paint/canvas.h"

namespace vexto {

// The splash's client area: tiled background, raised title, the help line, the logo for the
// screen depth and the three buttons (the held one, 1 to 3, pressed; 0 for none).
void paintSplash(Canvas& canvas, int screenDepth, int heldButton);
// Frame k of the animation, centred on white.
void paintAnimationFrame(Canvas& canvas, int k);

}  // namespace vexto
