#pragma once
// The comments window "PostIt(tm)".
#include <string_view>

#include "paint/canvas.h"

namespace vexto {

// The note with the comments (CP1252) written on it, one line every 16 pixels from y = 35;
// lines longer than the window are cut by its edge.
void paintCommentsWindow(Canvas& canvas, std::string_view cp1252Comments);

}  // namespace vexto
