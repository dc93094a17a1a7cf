/*
 * Tests how presses, moves and releases on the field pane become field points, the pending
 * position, a carry path and the click trail. windowToField scales a 603 by 383 client area to
 * field units and mirrors them when the attack runs right to left. The fixture drives fieldPress,
 * fieldMove and fieldRelease against one Session and one FieldInput, and its time comes from the
 * fake ports.
 */
#include <gtest/gtest.h>

#include "model/session.h"
#include "support/fakes.h"

namespace vexto {
namespace {

constexpr int kCw = 603, kCh = 383;

TEST(FieldInput, WindowPointsBecomeFieldUnitsTurnedWhenAttackingRightToLeft) {
    struct Case {
        int x, y;
        std::uint32_t direction;
        FieldPoint stored;
    };
    // Soccer maps the pane onto 330 by 210 units, and the centre stays (165,105) either way.
    // Direction 1 mirrors both axes, so (0,0) becomes (330,210) and (602,0) becomes (1,210).
    for (auto c : {Case{302, 192, 0, {165, 105}}, Case{302, 192, 1, {165, 105}}, Case{0, 0, 1, {330, 210}},
                   Case{0, 0, 0, {0, 0}}, Case{602, 382, 0, {329, 209}}, Case{602, 0, 1, {1, 210}}}) {
        EXPECT_EQ(windowToField(c.x, c.y, kCw, kCh, SportKind::Soccer, c.direction), c.stored)
            << c.x << "," << c.y << " dir " << c.direction;
    }
    // A drag keeps the mouse beyond the pane's edges: those points stay on the field.
    for (auto c : {Case{-40, 500, 0, {0, 210}}, Case{-40, 500, 1, {330, 0}}, Case{9000, -1, 0, {330, 0}}}) {
        // Points off the pane are held to the field edges. For example, (-40,500) gives (0,210),
        // or (330,0) in direction 1.
        EXPECT_EQ(windowToField(c.x, c.y, kCw, kCh, SportKind::Soccer, c.direction), c.stored)
            << c.x << "," << c.y << " dir " << c.direction;
    }
    // Basketball units.
    EXPECT_EQ(windowToField(603, 325, 603, 325, SportKind::Basketball, 0), (FieldPoint{330, 178}));
}

class FieldPane : public ::testing::Test {
protected:
    Session s;
    FieldInput pane;
    test::FakePorts f;
    void press(int x, int y) { fieldPress(s, pane, f.ports, x, y, kCw, kCh); }
    bool move(int x, int y) { return fieldMove(s, pane, f.ports, x, y); }
    void release() { fieldRelease(s, pane, f.ports, kCw, kCh); }
};

TEST_F(FieldPane, AMoveShorterThanTwelvePixelsIsAClick) {
    press(100, 100);
    // An 11-pixel move stays below the 12-pixel threshold, so fieldMove reports false and the
    // release counts as a click that sets the pending position.
    EXPECT_FALSE(move(111, 100));
    release();
    EXPECT_FALSE(s.recording.carry.has_value());
    EXPECT_TRUE(s.recording.positionGiven);
    EXPECT_EQ(s.recording.pendingX, windowToField(100, 100, kCw, kCh, SportKind::Soccer, 0).x);
}

TEST_F(FieldPane, AStraightDragOfAHundredPixelsGivesNinePoints) {
    press(100, 100);
    // Points are taken every 12 pixels. The press at 100 plus 112 through 196 makes nine, and the
    // last four pixels up to 200 add none.
    for (int x = 101; x <= 200; ++x) move(x, 100);
    EXPECT_TRUE(carryPathShown(s, pane));
    EXPECT_FALSE(trailAgeingAllowed(s, pane)) << "no ageing while a carry is dragged";
    ASSERT_EQ(pane.dragPath.size(), 9u);
    EXPECT_EQ(pane.dragPath.back().x, 196);
    release();
    EXPECT_TRUE(pane.trail.empty());
    ASSERT_TRUE(s.recording.carry.has_value());
    ASSERT_EQ(s.recording.carry->size(), 9u);
    EXPECT_EQ(s.recording.carry->back().x, windowToField(196, 100, kCw, kCh, SportKind::Soccer, 0).x);
    EXPECT_EQ(pane.dragPath.back().x, 196) << "the path is still drawn where it was dragged";
    EXPECT_TRUE(carryPathShown(s, pane));
    // The next press discards the pending path.
    press(5, 5);
    EXPECT_FALSE(s.recording.carry.has_value());
    EXPECT_FALSE(carryPathShown(s, pane));
}

TEST_F(FieldPane, ModifierMovesAndReleasesWithoutAPressAreIgnored) {
    // A release with no press seen returns false and sets no position.
    EXPECT_FALSE(fieldRelease(s, pane, f.ports, kCw, kCh));  // left over from a file dialog
    EXPECT_FALSE(s.recording.positionGiven);
    EXPECT_FALSE(move(300, 300));
    press(10, 10);
    release();
    // buttonDown alone is not enough: the release also needs pressSeen.
    pane.pressSeen = false;  // cleared before a file dialog
    pane.buttonDown = true;
    EXPECT_FALSE(fieldRelease(s, pane, f.ports, kCw, kCh));
}

TEST_F(FieldPane, ASecondClickBeforeTheActionReplacesTheMarkedPoint) {
    press(10, 10);
    release();
    press(50, 60);
    release();
    // A second click before an action replaces the first in the trail as well as in the pending
    // position.
    ASSERT_EQ(pane.trail.size(), 1u);
    EXPECT_EQ(pane.trail[0].x, 50);
    EXPECT_EQ(s.recording.pendingX, windowToField(50, 60, kCw, kCh, SportKind::Soccer, 0).x);
}

TEST_F(FieldPane, TrailKeepsTenPointsAndAgesThemAfterTenSeconds) {
    for (int i = 0; i < 11; ++i) {
        press(i * 20, 5);
        release();
        s.recording.positionGiven = false;  // as after a commit
        if (i == 0) ++f.time.t;
    }
    // Only the first click came one second earlier. Once the eleventh click has pushed it out, the
    // ten remaining points share one age: nine more seconds keeps them, ten clears them.
    ASSERT_EQ(pane.trail.size(), 10u);
    EXPECT_EQ(pane.trail.front().x, 20) << "the oldest point was dropped";
    f.time.t += 9;
    ageClickTrail(pane, f.ports);
    EXPECT_EQ(pane.trail.size(), 10u);
    f.time.t += 1;
    ageClickTrail(pane, f.ports);
    EXPECT_TRUE(pane.trail.empty());
}

TEST_F(FieldPane, AnonymousClickGivesPlayerZero) {
    // In anonymous mode a click supplies player 0 together with the position.
    toggleAnonymousPlayerMode(s, f.ports);
    press(10, 10);
    release();
    EXPECT_TRUE(s.recording.playerGiven);
    EXPECT_EQ(s.recording.pendingPlayer, 0);
}

}  // namespace
}  // namespace vexto
