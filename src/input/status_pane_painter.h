#pragma once
// The status pane's picture.
#include "input/status_pane.h"
#include "paint/canvas.h"

namespace vexto {

// Direction pictures, then the watch block where the canvas width puts it.
void paintStatusPane(Canvas& canvas, const StatusView& view, bool menuOpen);

}  // namespace vexto
