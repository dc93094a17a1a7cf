/*
 * Tests the clock pane's hit testing, its release rule, the time text and the title used while the
 * pane is hidden; each is a free function of coordinates or a GameClock.
 */
#include "input/clock_pane.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/session.h"

namespace vexto {
namespace {

TEST(ClockPane, PressHoldsTheButtonUnderTheStrip) {
    struct Press {
        int x, y, button;
    };
    // Buttons cover x 2 to 22, 23 to 42, 43 to 62 and 63 to 82, all between y 5 and 22; anything
    // else, the display included, maps to -1.
    const std::vector<Press> presses = {
        {1, 10, -1}, {2, 10, 0},  {22, 10, 0}, {23, 10, 1}, {42, 10, 1}, {43, 10, 2}, {62, 10, 2},
        {63, 10, 3}, {82, 10, 3}, {83, 10, -1}, {10, 4, -1}, {10, 5, 0}, {10, 22, 0}, {10, 23, -1},
        {120, 10, -1},  // the display
    };
    for (const Press& p : presses) EXPECT_EQ(clockButtonAt(p.x, p.y), p.button) << p.x << "," << p.y;
}

TEST(ClockPane, ReleaseActsOnlyOnTheHeldButton) {
    // A release acts only where clockButtonAt gives the held button, so dragging off it or holding
    // none does nothing.
    EXPECT_TRUE(clockReleaseActs(10, 10, kClockStart));
    EXPECT_TRUE(clockReleaseActs(2, 5, kClockStart));
    EXPECT_TRUE(clockReleaseActs(82, 22, kClockAdvance));
    EXPECT_FALSE(clockReleaseActs(30, 10, kClockStart));  // pressed start, released on pause
    EXPECT_FALSE(clockReleaseActs(83, 10, kClockAdvance));
    EXPECT_FALSE(clockReleaseActs(70, 23, kClockAdvance));
    EXPECT_FALSE(clockReleaseActs(1, 10, kClockStart));
    EXPECT_FALSE(clockReleaseActs(10, 10, -1));  // nothing held
    // For reset the pressed bitmap id is 20 above the raised one.
    EXPECT_EQ(clockButtonBitmap(kClockReset, false), 602);
    EXPECT_EQ(clockButtonBitmap(kClockReset, true), 622);
    EXPECT_EQ(clockButtonX(3), 62);
}

TEST(ClockPane, TimeTextHasTwoDigitsAtLeast) {
    EXPECT_EQ(clockTimeText(7, 5), "07:05");
    EXPECT_EQ(clockTimeText(0, 0), "00:00");
    EXPECT_EQ(clockTimeText(45, 59), "45:59");
    // Minutes are padded to two digits but never cut, so 100 stays whole.
    EXPECT_EQ(clockTimeText(100, 9), "100:09");
}

TEST(ClockPane, HiddenPaneTitleEndsWithTheClockAndItsState) {
    GameClock c;
    c.period = 2;
    c.minutes = 7;
    c.seconds = 5;
    c.running = true;
    const std::string base = composeTitle("");
    // The clock is appended to the base title as " - [ <period> mm:ss (state) ]", the state text
    // following running and paused.
    EXPECT_EQ(clockTitle(base, c), "Vexto 1.0  - [ <2> 07:05 (relógio ativado) ]");
    c.paused = true;
    EXPECT_EQ(clockTitle(base, c), "Vexto 1.0  - [ <2> 07:05 (relógio pausado) ]");
    c.running = false;  // pause pressed on a stopped clock: no state text at all
    EXPECT_EQ(clockTitle(base, c), "Vexto 1.0  - [ <2> 07:05 (");
    c.paused = false;
    EXPECT_EQ(clockTitle(composeTitle("C:\\jogos\\final.vxs"), c),
              "Vexto 1.0 - C:\\jogos\\final.vxs - [ <2> 07:05 (relógio parado) ]");
}

}  // namespace
}  // namespace vexto
