#pragma once
// The picture of the GIF export's progress window: its text lines and the animation frame.
#include <string>
#include <vector>

#include "paint/canvas.h"

namespace vexto {

// The client area: white, black label-font lines 14 pixels apart from (2, 2), and the
// animation bitmap with its top-left corner 32 pixels in from the bottom right.
void paintGifProgress(Canvas& canvas, const std::vector<std::string>& lines, int bitmapId);

}  // namespace vexto
