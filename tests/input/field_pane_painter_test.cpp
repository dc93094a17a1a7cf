/*
 * Checks the field pane and position chooser pictures pixel by pixel against reference images
 * built in the same test. fieldOnly paints the bare sport field onto a magenta blank pane, and
 * fieldPicture paints a whole FieldPaneView the same way. Comparing the two shows that a view with
 * no highlight, trail or carry adds nothing to the field. The other tests probe single pixels for
 * the highlight ring, the insert-mode badge, the trail dots and the carry polyline.
 */
#include "input/field_pane_painter.h"

#include <gtest/gtest.h>

#include "input/position_chooser.h"
#include "model/session.h"
#include "paint/field_painter.h"
#include "pane_pixels.h"

namespace vexto {
namespace {

using namespace test;

// Reference picture: only the field for the given sport and attack indication, with none of the
// pane's overlays.
QImage fieldOnly(int w, int h, SportKind sport, std::uint32_t attack) {
    QImage img = test::blankPane(w, h);
    Canvas c(img);
    paintField(c, sport, attack);
    return img;
}

QImage fieldPicture(int w, int h, const FieldPaneView& v) {
    QImage img = test::blankPane(w, h);
    Canvas c(img);
    paintFieldPane(c, v);
    return img;
}

TEST(FieldPanePicture, PlainFieldIsTheSportsPicture) {
    FieldPaneView v;
    v.sport = SportKind::Basketball;
    // A default view paints exactly as the field with attack indication 0.
    EXPECT_EQ(fieldPicture(603, 325, v), fieldOnly(603, 325, SportKind::Basketball, 0));
    v.sport = SportKind::Soccer;
    v.attackIndication = 1;
    EXPECT_EQ(fieldPicture(827, 525, v), fieldOnly(827, 525, SportKind::Soccer, 1));
}

TEST(FieldPanePicture, HighlightRingAtTheStoredPointScaled) {
    FieldPaneView v;
    v.highlightOn = true;
    v.highlightX = 165;
    v.highlightY = 105;
    const QImage img = fieldPicture(827, 525, v);
    // (413.5, 262.5) rounds to (414, 263); the ring fills (410, 259) to (418, 267) inclusive.
    EXPECT_EQ(at(img, 414, 263), kBlack);
    EXPECT_EQ(at(img, 410, 263), kOrange);
    EXPECT_EQ(at(img, 418, 263), kOrange);
    EXPECT_EQ(at(img, 414, 259), kOrange);
    EXPECT_EQ(at(img, 414, 267), kOrange);
    // One pixel past the ring's edge on either side is no longer orange, so the ring spans exactly
    // 410 to 418.
    EXPECT_NE(at(img, 419, 263), kOrange);
    EXPECT_NE(at(img, 409, 263), kOrange);
    v.highlightOn = false;
    // With the highlight off, the same view is the plain soccer field again, ring and all gone.
    EXPECT_EQ(fieldPicture(827, 525, v), fieldOnly(827, 525, SportKind::Soccer, 0));
}

TEST(FieldPanePicture, BadgeTrailAndCarryPath) {
    const std::vector<TrailPoint> trail = {{100, 300, 0}, {200, 310, 0}};
    const CarryPath carry = {{300, 400, 1, 0, 0}, {340, 400, 1, 0, 0}, {340, 440, 1, 0, 0}};
    FieldPaneView v;
    v.insertMode = true;
    v.trail = trail;
    v.carry = &carry;
    const QImage img = fieldPicture(827, 525, v);
    // Insert mode puts bitmap 335 with its corner at (5, 5).
    EXPECT_TRUE(showsBitmap(img, 5, 5, 335));
    for (const TrailPoint& p : trail) {
        EXPECT_EQ(at(img, p.x, p.y), kBlack);  // a dot: box (x - 3, y - 3) to (x + 4, y + 4)
        EXPECT_EQ(at(img, p.x - 3, p.y), kWhite);
        EXPECT_EQ(at(img, p.x + 3, p.y), kWhite);
    }
    // The carry polyline through the dragged window points, its last point excluded.
    EXPECT_EQ(at(img, 300, 400), kOrange);
    EXPECT_EQ(at(img, 320, 400), kOrange);
    EXPECT_EQ(at(img, 340, 420), kOrange);
    EXPECT_NE(at(img, 340, 440), kOrange);
}

TEST(PositionChooserPicture, FieldWithoutIndicationAndTheMarkCentred) {
    for (SportKind sport : {SportKind::Soccer, SportKind::BeachVolleyball, SportKind::Futsal, SportKind::Basketball}) {
        SCOPED_TRACE(sportIndex(sport));
        const PixelSize size = positionChooserClientSize(sport);
        QImage img = test::blankPane(size.width, size.height);
        Canvas c(img);
        paintPositionChooser(c, sport, {100, 50});
        // The mark's corner sits 6 pixels up and left of the chosen point (100, 50), so the mark
        // is centred on it.
        EXPECT_TRUE(showsBitmap(img, 94, 44, kChooserMarkBitmap));
        // The chooser's field is drawn with attack indication 2, and the whole picture must be
        // that field plus the mark and nothing else.
        QImage expected = fieldOnly(size.width, size.height, sport, 2);
        Canvas e(expected);
        e.putBitmap(94, 44, kChooserMarkBitmap);
        EXPECT_EQ(img, expected);
    }
}

}  // namespace
}  // namespace vexto
