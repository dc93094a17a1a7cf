/*
 * Paints the field pane in two layers. paintFieldPane draws the sport's field and the insert
 * badge, then the marks. paintFieldPaneMarks draws only the trail dots, the orange carry polyline
 * and the orange ring, so a widget can lay them over a cached field. paintPositionChooser reuses
 * the field painter with no attack indication and puts the chooser mark on top.
 */
#include "input/field_pane_painter.h"

#include <vector>

#include "input/pane_colours.h"
#include "input/position_chooser.h"
#include "paint/field_painter.h"

namespace vexto {

namespace {
constexpr int kInsertBadgeBitmap = 335;
constexpr std::uint32_t kNoAttackIndication = 2;
}  // namespace

void paintFieldPane(Canvas& c, const FieldPaneView& v) {
    paintField(c, v.sport, v.attackIndication);
    if (v.insertMode) c.putBitmap(5, 5, kInsertBadgeBitmap);
    paintFieldPaneMarks(c, v);
}

void paintFieldPaneMarks(Canvas& c, const FieldPaneView& v) {
    if (!v.trail.empty() || v.carry) {
        c.setPen({pane::kWhite, 1, false});
        c.setBrush({pane::kBlack, false});
        // Each trail dot is a white-outlined, black box spanning p - 3 to p + 4 around its point.
        for (const TrailPoint& p : v.trail) c.ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    }
    if (v.carry) {
        std::vector<Point> points;
        points.reserve(v.carry->size());
        // Carry points are copied into plain points because the polyline takes that type.
        for (const CarryPoint& p : *v.carry) points.push_back({p.x, p.y});
        c.setPen({pane::kOrange, 1, false});
        c.polyline(points);
    }
    if (v.highlightOn) {
        const PixelPoint p = highlightPixel(c.width(), c.height(), v.sport, v.highlightX, v.highlightY);
        c.setPen({pane::kOrange, 1, false});
        c.setBrush({pane::kBlack, false});
        // The ring's box spans p - 4 to p + 5 around the pixel highlightPixel gives for the stored
        // point.
        c.ellipse(p.x - 4, p.y - 4, p.x + 5, p.y + 5);
    }
}

void paintPositionChooser(Canvas& c, SportKind sport, PixelPoint marker) {
    paintField(c, sport, kNoAttackIndication);
    // The 6-pixel offset centres the 12 x 12 chooser bitmap on the marker.
    c.putBitmap(marker.x - 6, marker.y - 6, kChooserMarkBitmap);
}

}  // namespace vexto
