/*
 * Chooses the About box's bitmaps by screen depth, tests its hidden click spot and maps frame
 * counters to bitmaps.
 */
#include "app/about.h"

namespace vexto {

AboutPictures aboutPictures(int screenDepth) {
    AboutPictures p;
    if (screenDepth < 9) p.logo = 20001;
    return p;
}

bool aboutAnimationSpot(int x, int y) { return x >= 63 && x <= 77 && y >= 23 && y <= 36; }

// k = 11 gives 2400 + 3 = 2403; a negative k gives 2400.
int animationBitmap(int k) { return kAnimationFirstBitmap + (k < 0 ? 0 : k % kAnimationFrames); }

}  // namespace vexto
