/*
 * Draws the splash on a Canvas in layers: background, tiles, the title and help line in raised
 * text, then the logo and buttons. It also draws centred frames of the About animation. Each later
 * call draws over the earlier ones, so this order decides what is on top.
 */
#include "app/splash_painter.h"

#include "app/about.h"
#include "app/splash.h"
#include "paint/bitmaps.h"

namespace vexto {

namespace {

constexpr int kTileBitmap = 924;

// Text three times, lit from the top left: light one pixel right and down, shadow one pixel
// left and up, the face between them.
void raisedText(Canvas& c, int x, int y, const char* utf8, Colour light, Colour shadow, Colour face) {
    c.setTextColour(light);
    c.text(x + 1, y + 1, utf8);
    c.setTextColour(shadow);
    c.text(x - 1, y - 1, utf8);
    c.setTextColour(face);
    c.text(x, y, utf8);
}

}  // namespace

void paintSplash(Canvas& c, int screenDepth, int heldButton) {
    c.fill(rgb(192, 192, 192));
    // A 3 by 3 grid of the same tile at steps of 263 across and 99 down. The grid starts 50 pixels
    // above the top edge.
    for (int x : {0, 263, 526})
        for (int y : {-50, 49, 148}) c.putBitmap(x, y, kTileBitmap);
    c.setTransparentText(true);
    c.setFont({"Arial", 48, 700});
    // The title is drawn in black with a white highlight and a grey shadow. The help line below is
    // red with paler light and shadow.
    raisedText(c, 270, 10, "Vexto 1.0", rgb(255, 255, 255), rgb(128, 128, 128), rgb(0, 0, 0));
    c.setFont({"Arial", 12, 400});
    raisedText(c, 270, 135, "Leia a Ajuda Online para obter informações sobre o uso.", rgb(220, 220, 220),
               rgb(164, 164, 164), rgb(255, 0, 0));
    c.putBitmap(10, 10, splashLogoBitmap(screenDepth));
    // Places buttons 1 to 3 at x 370, 445 and 520. Only the button equal to heldButton gets its
    // held bitmap, so 0 draws all three normal.
    for (int b = 1; b <= 3; ++b) c.putBitmap(370 + 75 * (b - 1), 165, splashButtonBitmap(b, b == heldButton));
}

void paintAnimationFrame(Canvas& c, int k) {
    c.fill(rgb(255, 255, 255));
    const QImage& frame = bitmap(animationBitmap(k));
    // The offsets use integer division. A frame larger than the canvas gets a negative offset and
    // is cut at both sides.
    c.putBitmap((c.width() - frame.width()) / 2, (c.height() - frame.height()) / 2, frame);
}

}  // namespace vexto
