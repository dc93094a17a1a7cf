// Pictures of the splash window and the About dialog.
#include "paint/bitmaps_internal.h"

namespace vexto::bitmaps {

QImage drawSplashBitmap(int) { return {}; }

}  // namespace vexto::bitmaps
