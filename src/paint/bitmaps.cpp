#include "paint/bitmaps.h"

namespace vexto {

// The pictures are drawn by the bitmap registry; until then every id is unknown.
const QImage& bitmap(int) {
    static const QImage none;
    return none;
}

bool hasBitmap(int) { return false; }

}  // namespace vexto
