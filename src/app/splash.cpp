/*
 * Maps a point of the splash to one of its three buttons and gives the bitmap numbers for each
 * button and for the logo.
 */
#include "app/splash.h"

namespace vexto {

int splashButtonAt(int x, int y) {
    // The buttons share one band, y 165 to 210 inclusive. Each hit box covers x 370 to 430, moved
    // 75 pixels right per button, which matches where paintSplash draws them.
    if (y < 165 || y > 210) return 0;
    if (x > 369 && x < 431) return 1;
    if (x > 444 && x < 506) return 2;
    if (x > 519 && x < 581) return 3;
    return 0;
}

// Button 2 held gives 760 + 2 - 1 = 761, and button 2 normal gives 751.
int splashButtonBitmap(int button, bool held) { return (held ? 760 : 750) + button - 1; }

int splashLogoBitmap(int screenDepth) { return screenDepth < 9 ? 20002 : 598; }

}  // namespace vexto
