#include "input/clock_pane_painter.h"

#include <gtest/gtest.h>

#include "input/clock_pane.h"
#include "pane_pixels.h"

namespace vexto {
namespace {

using namespace test;

constexpr Colour kPeriod = rgb(255, 192, 0);

QImage clockPicture(std::uint32_t period, std::uint32_t minutes, std::uint32_t seconds, int held) {
    QImage img = test::blankPane(162, 28);  // the 164 x 30 pane's client area
    Canvas c(img);
    GameClock clock;
    clock.period = period;
    clock.minutes = minutes;
    clock.seconds = seconds;
    paintClockPane(c, clock, held);
    return img;
}

TEST(ClockPanePicture, WhiteTimeAndAmberPeriodOnBlack) {
    const QImage img = clockPicture(2, 7, 5, -1);
    // The display from x = 82 is black but for its two texts, and only they have colour.
    const int white = countColour(img, 107, 0, 162, 28, kWhite);
    const int amber = countColour(img, 82, 0, 107, 28, kPeriod);
    EXPECT_GT(white, 40);
    EXPECT_GT(amber, 40);
    EXPECT_EQ(countColour(img, 82, 0, 162, 28, kBlack) + white + amber, 80 * 28);
    EXPECT_EQ(countColour(img, 82, 0, 107, 28, kWhite), 0);
    // The time text starts at x = 107: nothing white left of it.
    EXPECT_EQ(at(img, 82, 0), kBlack);
    // A different time draws different pixels in the time area only.
    const QImage later = clockPicture(2, 7, 6, -1);
    EXPECT_EQ(img.copy(0, 0, 107, 28), later.copy(0, 0, 107, 28));
    EXPECT_NE(img.copy(107, 0, 55, 28), later.copy(107, 0, 55, 28));
}

TEST(ClockPanePicture, TheHeldButtonIsDrawnPressed) {
    for (int held = -1; held < kClockButtons; ++held) {
        SCOPED_TRACE(held);
        const QImage img = clockPicture(1, 0, 0, held);
        for (int i = 0; i < kClockButtons; ++i)
            EXPECT_TRUE(showsBitmap(img, clockButtonX(i), kClockButtonY, clockButtonBitmap(i, i == held))) << i;
        EXPECT_EQ(at(img, 0, 0), rgb(192, 192, 192));  // the pane's face around the buttons
    }
}

}  // namespace
}  // namespace vexto
