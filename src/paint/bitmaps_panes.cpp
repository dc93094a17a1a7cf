// Pictures of the panes: clock buttons, status pictures, badges, outcome marks, the note.
#include "paint/bitmaps_internal.h"

namespace vexto::bitmaps {

QImage drawPaneBitmap(int) { return {}; }

}  // namespace vexto::bitmaps
