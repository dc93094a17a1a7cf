/*
 * Draws the legend of a batch picture. Each marker code is drawn as a white shape with a black
 * outline. Depending on the phase, the legend lists either the roster's numbers and names or every
 * action's shape and name, followed by the correct and wrong bitmaps with their labels.
 * paintLegendShape restores the canvas's pen and brush when it ends, so paintBatchLegend's text
 * settings survive the shapes it draws.
 */
#include "analysis/legend_painter.h"

#include <string>
#include <vector>

#include "analysis/analysis_def.h"
#include "analysis/marker_painter.h"
#include "model/cp1252.h"

namespace vexto {

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr int kCorrectMark = 331;
constexpr int kWrongMark = 332;

// Each outline repeats its first point at the end so the polyline closes, and each one encloses
// (x, y), where the flood fill starts.
std::vector<Point> outline(std::uint32_t code, int x, int y) {
    switch (code) {
    case kShapeTriangle:
        return {{x - 4, y + 4}, {x + 4, y + 4}, {x, y - 4}, {x - 4, y + 4}};
    case kShapeInvertedTriangle:
        return {{x - 4, y - 4}, {x + 4, y - 4}, {x, y + 4}, {x - 4, y - 4}};
    case kShapeStar:
        return {{x, y - 6},     {x - 2, y - 2}, {x - 5, y - 2}, {x - 2, y},     {x - 4, y + 3},
                {x - 4, y + 4}, {x, y + 2},     {x + 4, y + 4}, {x + 4, y + 3}, {x + 2, y},
                {x + 5, y - 2}, {x + 2, y - 2}, {x, y - 6}};
    case kShapeRhombus:
        return {{x - 5, y}, {x, y - 4}, {x + 5, y}, {x, y + 4}, {x - 5, y}};
    default:
        return {};
    }
}

}  // namespace

void paintLegendShape(Canvas& c, std::uint32_t code, int x, int y) {
    const Pen savedPen = c.pen();
    const Brush savedBrush = c.brush();
    const Pen penW{kWhite, 1, false}, penK{kBlack, 1, false};
    // The white brush fills the square, circle and plus; their black pen gives the outline.
    c.setBrush({kWhite, false});
    switch (code) {
    case kShapeCross:
        c.setPen(penW);
        c.line(x - 3, y - 3, x + 4, y + 4);
        c.line(x - 2, y - 3, x + 5, y + 4);
        c.line(x + 3, y - 3, x - 4, y + 4);
        c.line(x + 4, y - 3, x - 3, y + 4);
        break;
    case kShapeTriangle:
    case kShapeInvertedTriangle:
    case kShapeStar:
    case kShapeRhombus: {
        const auto points = outline(code, x, y);
        c.setPen(penW);
        c.polyline(points);
        // The fill spreads from the centre out to the white outline. Redrawing the same points in
        // black afterwards gives the black edge.
        c.floodFill(x, y, kWhite);
        c.setPen(penK);
        c.polyline(points);
        break;
    }
    case kShapeSquare:
        c.setPen(penK);
        c.rectangle(x - 4, y - 4, x + 4, y + 4);
        break;
    case kShapeCircle:
        c.setPen(penK);
        c.ellipse(x - 4, y - 4, x + 4, y + 4);
        break;
    case kShapePlus:
        c.setPen(penK);
        c.rectangle(x - 1, y - 4, x + 2, y + 5);
        c.rectangle(x - 4, y - 1, x + 5, y + 2);
        break;
    case kShapeNothing:
        c.setPen(penW);
        // A code with no shape of its own still shows a thin white bar.
        c.rectangle(x - 6, y - 1, x + 7, y + 1);
        break;
    default:
        // The number marks of the later actions, drawn as the marks draw them.
        if (code >= kShapePlayerNumber)
            paintMarkerNumber(c, static_cast<std::int32_t>(code - kShapePlayerNumber), x, y,
                              kWhite, kBlack);
        break;
    }
    c.setPen(savedPen);
    c.setBrush(savedBrush);
}

void paintBatchLegend(Canvas& c, BatchPhase phase, const TeamRoster& roster,
                      const ActionTable& actions) {
    // The legend hangs from the canvas's right edge, starting 105 pixels in, and its marks sit 50
    // and 25 pixels above the bottom.
    const int r = c.width(), b = c.height();
    c.setFont(labelFont());
    c.setTextColour(kWhite);
    c.setTransparentText(true);
    if (phase == BatchPhase::PerAction) {
        // One roster line every 13 pixels from the top, in roster order.
        for (std::size_t j = 0; j < roster.size(); ++j) {
            const Player& p = roster[j];
            c.text(r - 105, 5 + 13 * static_cast<int>(j),
                   std::to_string(p.number) + " - " + cp1252ToUtf8(p.name));
        }
    } else {
        for (std::size_t k = 0; k < actions.size(); ++k) {
            // Action rows are 15 pixels apart. Each shape is centred 8 pixels below its text's
            // top: for k = 2 the text is at y 35 and the shape at y 43.
            const int row = 15 * static_cast<int>(k);
            paintLegendShape(c, batchPlayerShape(k), r - 100, 13 + row);
            c.text(r - 90, 5 + row, cp1252ToUtf8(actions[k].name));
        }
    }
    c.putBitmap(r - 105, b - 50, kCorrectMark);
    c.putBitmap(r - 105, b - 25, kWrongMark);
    c.text(r - 60, b - 45, "Certo");
    c.text(r - 60, b - 20, "Errado");
    // Only the transparent background is reset; the label font and the white text colour stay set
    // on the canvas.
    c.setTransparentText(false);
}

}  // namespace vexto
