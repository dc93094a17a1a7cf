/*
 * Paints the splash screen and the animation frames into blank pane images and compares their
 * pixels with numbered bitmaps. The checks cover the tiled background, the logo chosen by screen
 * depth, the three buttons with the held one pressed, and the raised text colours. They also check
 * that the animation frames repeat after kAnimationFrames.
 */
#include "app/splash_painter.h"

#include <gtest/gtest.h>

#include "app/about.h"
#include "app/splash.h"
#include "input/pane_pixels.h"

namespace vexto {
namespace {

using namespace test;

// held names the pressed button; with 0 every button shows its normal bitmap.
QImage splashPicture(int depth, int held) {
    QImage img = test::blankPane(598, 218);  // the bordered 600 x 220 window's client area
    Canvas c(img);
    paintSplash(c, depth, held);
    return img;
}

TEST(SplashPicture, TiledBackgroundLogoByDepthAndButtons) {
    const QImage img = splashPicture(32, 0);
    const QImage& tile = bitmap(924);
    // Tiles at x 0, 263, 526 and y -50, 49, 148.
    EXPECT_EQ(at(img, 300, 0), fromQRgb(tile.pixel(300 - 263, 50)));
    EXPECT_EQ(at(img, 590, 215), fromQRgb(tile.pixel(590 - 526, 215 - 148)));
    EXPECT_EQ(at(img, 5, 100), fromQRgb(tile.pixel(5, 51)));
    EXPECT_TRUE(showsBitmap(img, 10, 10, 598));
    EXPECT_TRUE(showsBitmap(splashPicture(8, 0), 10, 10, 20002));
    // The buttons sit 75 pixels apart from x 370 at y 165, the left edges of the ranges
    // splashButtonAt hits.
    for (int b = 1; b <= 3; ++b) EXPECT_TRUE(showsBitmap(img, 370 + 75 * (b - 1), 165, splashButtonBitmap(b, false))) << b;
}

TEST(SplashPicture, TheHeldButtonIsPressedAndTheTextsAreRaised) {
    const QImage img = splashPicture(32, 2);
    // With button 2 held, only its bitmap changes; buttons 1 and 3 keep 750 and 752.
    EXPECT_TRUE(showsBitmap(img, 370, 165, 750));
    EXPECT_TRUE(showsBitmap(img, 445, 165, 761));
    EXPECT_TRUE(showsBitmap(img, 520, 165, 752));
    // "Vexto 1.0" black over its grey and white copies; the help line red.
    EXPECT_GT(countColour(img, 270, 10, 598, 70, rgb(0, 0, 0)), 300);
    // The grey copy is offset one pixel up and left, the white copy one pixel down and right.
    EXPECT_GT(countColour(img, 269, 9, 598, 70, rgb(128, 128, 128)), 20);
    EXPECT_GT(countColour(img, 271, 11, 598, 72, rgb(255, 255, 255)), 20);
    EXPECT_GT(countColour(img, 270, 135, 598, 152, rgb(255, 0, 0)), 200);
    EXPECT_GT(countColour(img, 269, 134, 598, 152, rgb(164, 164, 164)), 20);
}

TEST(AnimationPicture, FramesCycleCentredOnWhite) {
    QImage first = test::blankPane(198, 168);
    for (int k = 0; k < 2 * kAnimationFrames; ++k) {
        SCOPED_TRACE(k);
        QImage img = test::blankPane(198, 168);
        Canvas c(img);
        paintAnimationFrame(c, k);
        EXPECT_TRUE(showsBitmap(img, 75, 60, animationBitmap(k)));
        EXPECT_EQ(at(img, 0, 0), rgb(255, 255, 255));
        if (k == 0) first = img;
        // Frame kAnimationFrames equals frame 0 and every frame in between differs from it, so the
        // cycle has exactly that period.
        if (k == kAnimationFrames) {
            EXPECT_EQ(img, first);
        } else if (k > 0 && k < kAnimationFrames) {
            EXPECT_NE(img, first);
        }
    }
}

}  // namespace
}  // namespace vexto
