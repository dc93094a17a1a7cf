/*
 * Checks the arithmetic behind the field pane. It covers how a stored field point maps to a pane
 * pixel and which rectangle erases the old highlight ring. It also checks how a FieldPaneView is
 * built from a Session and the pane's input state. The rest covers the action button's two halves,
 * when player buttons show a number, and the position chooser's size and click bounds. Each test
 * is a table of cases with the expected values worked out beside them.
 */
#include "input/field_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/buttons.h"
#include "input/position_chooser.h"
#include "model/session.h"

namespace vexto {
namespace {

TEST(FieldHighlight, PixelScalesTheStoredPointInSinglePrecision) {
    struct Case {
        int cw, ch;
        SportKind sport;
        std::uint32_t x, y;
        PixelPoint expected;
    };
    const std::vector<Case> cases = {
        {827, 525, SportKind::Soccer, 165, 105, {414, 263}},  // 413.5, 262.5: halves round up
        {827, 525, SportKind::Soccer, 0, 0, {0, 0}},
        {827, 525, SportKind::Soccer, 330, 210, {827, 525}},
        {603, 383, SportKind::Soccer, 100, 50, {183, 91}},    // 182.73, 91.19
        {827, 413, SportKind::BeachVolleyball, 330, 165, {827, 413}},
        {827, 446, SportKind::Basketball, 89, 89, {223, 223}},  // 223.04, 223.0
    };
    // x scales by cw over the field's stored width and y by ch over its height, in float. For
    // example, soccer is 330 by 210: 100 * 603 / 330 = 182.73 rounds to 183, and 50 * 383 / 210 =
    // 91.19 rounds to 91.
    for (const Case& c : cases) EXPECT_EQ(highlightPixel(c.cw, c.ch, c.sport, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(FieldHighlight, EraseRectangleCoversTheOldRing) {
    // The stored range's ends, 0 and 330 across and 0 and 210 down, are included, so the rectangle
    // is also checked where the ring reaches the pane's edges.
    for (std::uint32_t x : {0u, 1u, 77u, 165u, 329u, 330u}) {
        for (std::uint32_t y : {0u, 33u, 105u, 210u}) {
            const PixelPoint p = highlightPixel(827, 525, SportKind::Soccer, x, y);
            const PixelRect r = highlightEraseRect(827, 525, SportKind::Soccer, x, y);
            // The ring fills the box (px - 4, py - 4) to (px + 5, py + 5), right and bottom excluded.
            EXPECT_LE(r.x, p.x - 4) << x << "," << y;
            EXPECT_LE(r.y, p.y - 4) << x << "," << y;
            EXPECT_GE(r.x + r.width, p.x + 4) << x << "," << y;
            EXPECT_GE(r.y + r.height, p.y + 4) << x << "," << y;
        }
    }
}

TEST(FieldPaneView, FromASession) {
    Session s;
    FieldInput pane;
    s.sport = SportKind::Futsal;
    s.recording.insertMode = true;
    pane.trail = {{10, 20, 0}, {30, 40, 0}};
    pane.highlightOn = true;
    pane.highlightX = 12;
    pane.highlightY = 34;
    // The third argument becomes the view's attack indication.
    FieldPaneView v = fieldPaneView(s, pane, 1);
    EXPECT_EQ(v.sport, SportKind::Futsal);
    EXPECT_EQ(v.attackIndication, 1u);
    EXPECT_TRUE(v.insertMode);
    EXPECT_EQ(v.trail.size(), 2u);
    EXPECT_EQ(v.carry, nullptr);
    EXPECT_TRUE(v.highlightOn);
    EXPECT_EQ(v.highlightY, 34u);
    // The dragged pixels are drawn while their carry waits for its actions.
    pane.dragPath = CarryPath{{}, {}};
    // A drag path alone is not drawn: carry stays null until the session's recording also holds a
    // carry. Then it points at the pane's own dragPath.
    EXPECT_EQ(fieldPaneView(s, pane, 0).carry, nullptr);
    s.recording.carry = CarryPath{{}, {}};
    EXPECT_EQ(fieldPaneView(s, pane, 0).carry, &pane.dragPath);
}

TEST(Buttons, ActionHalfAndPlayerNumberRules) {
    // Exactly at w / 2 counts as the right (correct) half.
    struct Half {
        int x, w, outcome;
    };
    // With w = 69, w / 2 is 34 in integer division, so x = 33 gives outcome 4 and x = 34 gives 3.
    // With w = 70 the split moves to 35.
    for (const Half& h : std::vector<Half>{{0, 69, 4}, {33, 69, 4}, {34, 69, 3}, {68, 69, 3}, {34, 70, 4}, {35, 70, 3}})
        EXPECT_EQ(actionButtonHalf(h.x, h.w), h.outcome) << h.x << " of " << h.w;
    EXPECT_FALSE(playerButtonShowsNumber(31));
    EXPECT_TRUE(playerButtonShowsNumber(32));
}

TEST(PositionChooser, OnePixelPerStoredUnitInEverySport) {
    // Each size equals the sport's stored coordinate range, which is the range the highlight
    // scaling above divides by.
    EXPECT_EQ(positionChooserClientSize(SportKind::Soccer), (PixelSize{330, 210}));
    EXPECT_EQ(positionChooserClientSize(SportKind::BeachVolleyball), (PixelSize{330, 165}));
    EXPECT_EQ(positionChooserClientSize(SportKind::Futsal), (PixelSize{330, 165}));
    EXPECT_EQ(positionChooserClientSize(SportKind::Basketball), (PixelSize{330, 178}));
    // Both far edges count as inside: a click on (330, 178) is accepted, and only one pixel beyond
    // any edge is refused.
    EXPECT_TRUE(chooserClickInside(0, 0, 330, 178));
    EXPECT_TRUE(chooserClickInside(330, 178, 330, 178));
    EXPECT_TRUE(chooserClickInside(200, 120, 330, 178));
    EXPECT_FALSE(chooserClickInside(-1, 50, 330, 178));
    EXPECT_FALSE(chooserClickInside(50, 179, 330, 178));
    EXPECT_FALSE(chooserClickInside(331, 50, 330, 178));
}

}  // namespace
}  // namespace vexto
