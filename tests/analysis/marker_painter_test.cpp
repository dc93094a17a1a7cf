/*
 * Paints marks onto plain green images and compares the pixels with what direct Canvas calls
 * produce, pinning down how paintMarkers draws each shape: outlined boxes, circles and plus signs,
 * four-line crosses, number text with an outline ring, two-step bitmap sprites, and link lines to
 * the next mark. The helpers blank, painted and drawn give both sides the same background, size
 * and Soccer scaling, and countChanged measures how much was drawn. Further tests cover scaling
 * from field units, small canvases and that painting leaves the canvas pen and brush as it found
 * them.
 */
#include "analysis/marker_painter.h"

#include <gtest/gtest.h>

#include <functional>

#include "paint/bitmaps.h"

namespace vexto {
namespace {

// A background unlike every marker colour tested, so any pixel that differs from it was drawn.
constexpr Colour kField = rgb(20, 130, 20);

// RGB32 so that pixel() reads back the exact colour written.
QImage blank(int w = 330, int h = 210) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(kField));
    return img;
}

// Soccer is 330 x 210 units: on a 330 x 210 canvas a unit is a pixel.
MarkedEvent markAt(std::uint32_t x, std::uint32_t y, Marker marker, bool link = false) {
    MarkedEvent m;
    m.event.x = x;
    m.event.y = y;
    m.marker = marker;
    m.linkToNext = link;
    return m;
}

// Always paints with Soccer scaling.
QImage painted(const MarkedEventList& marks, int w = 330, int h = 210) {
    QImage img = blank(w, h);
    Canvas c(img);
    paintMarkers(c, marks, SportKind::Soccer);
    return img;
}

// The expected image, drawn by the given raw canvas calls on the same background.
QImage drawn(const std::function<void(Canvas&)>& draw, int w = 330, int h = 210) {
    QImage img = blank(w, h);
    Canvas c(img);
    draw(c);
    return img;
}

int countChanged(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += fromQRgb(img.pixel(x, y)) != kField;
    return n;
}

TEST(PaintMarkers, SquareCircleAndPlusAreOutlinedDarkRedWhenRedElseBlack) {
    for (const Colour colour : {Colour{0x0000FF}, Colour{0x00FFFF}, Colour{0x6060FF}}) {
        // The test name treats 0x0000FF as the red marker, which gets the dark red outline; every
        // other colour gets black.
        const Colour outline = colour == 0x0000FF ? rgb(64, 0, 0) : 0;
        const QImage img = painted({markAt(100, 100, {kShapeSquare, colour})});
        EXPECT_EQ(fromQRgb(img.pixel(96, 96)), outline);   // box corner
        EXPECT_EQ(fromQRgb(img.pixel(103, 103)), outline);  // right and bottom edges excluded
        EXPECT_EQ(fromQRgb(img.pixel(104, 100)), kField);
        EXPECT_EQ(fromQRgb(img.pixel(100, 100)), colour);
        EXPECT_EQ(fromQRgb(img.pixel(97, 97)), colour);
        // An 8x8 box from x - 4 to x + 3, outline included, is 64 pixels.
        EXPECT_EQ(countChanged(img), 64);

        // The circle and the plus are the box calls of the canvas.
        for (const int x : {100, 57, 58}) {
            const QImage circle = painted({markAt(x, 101, {kShapeCircle, colour})});
            EXPECT_EQ(circle, drawn([&](Canvas& c) {
                          c.setPen({outline, 1, false});
                          c.setBrush({colour, false});
                          c.ellipse(x - 4, 101 - 4, x + 4, 101 + 4);
                      })) << "circle at x " << x << " colour " << std::hex << colour;
        }
        const QImage plus = painted({markAt(100, 100, {kShapePlus, colour})});
        EXPECT_EQ(plus, drawn([&](Canvas& c) {
                      c.setPen({outline, 1, false});
                      c.setBrush({colour, false});
                      // Two 3x9 bars crossing at the mark, one upright and one lying.
                      c.rectangle(99, 96, 102, 105);
                      c.rectangle(96, 99, 105, 102);
                  }));
    }
}

TEST(PaintMarkers, CrossIsFourLinesInTheMarkerColour) {
    const Colour colour = 0x6060FF;
    const QImage img = painted({markAt(100, 100, {kShapeCross, colour})});
    // Two diagonals, each drawn twice one pixel apart to thicken it.
    EXPECT_EQ(img, drawn([&](Canvas& c) {
                  c.setPen({colour, 1, false});
                  c.line(97, 97, 104, 104);
                  c.line(98, 97, 105, 104);
                  c.line(103, 97, 96, 104);
                  c.line(104, 97, 97, 104);
              }));
    EXPECT_EQ(fromQRgb(img.pixel(97, 97)), colour);
}

// The number is the shape minus 20, read as a signed 32-bit value: shape 19 shows -1, and 20 +
// 0x80000000 shows the lowest int.
TEST(PaintMarkers, NumberMarkerIsTheTextRingedByItsOutline) {
    struct Case {
        std::uint32_t shape;
        const char* text;
        Colour colour;
        std::uint32_t x = 120;
    } cases[] = {{27, "7", 0x00FFFF},
                 {30, "10", 0x0000FF},
                 {20, "0", 0xFFFFFF},
                 {119, "99", 0x6060FF},
                 // Numbers of every length and sign, one cut by the left edge of the canvas.
                 {20 + 1234567890u, "1234567890", 0x00FFFF, 3},
                 {20u + 0x80000000u, "-2147483648", 0x0000FF},
                 {19, "-1", 0xFF0000, 328},
                 {20 + 80808u, "80808", 0x000000}};
    for (const auto& c : cases) {
        const QImage img = painted({markAt(c.x, 80, {c.shape, c.colour})});
        const Colour outline = outlineColour(c.colour);
        const QImage expected = drawn([&](Canvas& cv) {
            cv.setFont(labelFont());
            cv.setTransparentText(true);
            cv.setTextColour(outline);
            // The outline is the text drawn at the eight offsets around (x - 5, y - 5) before the
            // centred text in the marker's colour.
            for (const auto& [dx, dy] : {std::pair{-4, -4}, {-6, -6}, {-6, -4}, {-4, -6},
                                        {-4, -5}, {-6, -5}, {-5, -4}, {-5, -6}})
                cv.text(static_cast<int>(c.x) + dx, 80 + dy, c.text);
            cv.setTextColour(c.colour);
            cv.text(static_cast<int>(c.x) - 5, 75, c.text);
        });
        EXPECT_EQ(img, expected) << c.text;
        EXPECT_GT(countChanged(img), 10) << c.text;
    }
}

// The link line takes the first mark's colour and ends at the next mark's position.
TEST(PaintMarkers, NothingShapeDrawsOnlyItsLinkLine) {
    const QImage img = painted({markAt(50, 60, {kShapeNothing, 0xFFFFFF}, true),
                                markAt(150, 90, {kShapeNothing, 0x0000FF}, true)});
    // The last mark has no next mark, so only the first line is drawn.
    EXPECT_EQ(img, drawn([](Canvas& c) {
                  c.setPen({0xFFFFFF, 1, false});
                  c.line(50, 60, 150, 90);
              }));
}

// Links are drawn before the marks, so each mark covers the ends of its line.
TEST(PaintMarkers, ALinkLineRunsUnderTheMarksAtItsEnds) {
    const QImage img = painted({markAt(50, 60, {kShapeSquare, 0x00FFFF}, true),
                                markAt(150, 60, {kShapeSquare, 0xFFFFFF})});
    EXPECT_EQ(fromQRgb(img.pixel(100, 60)), 0x00FFFFu);  // the line in the first mark's colour
    EXPECT_EQ(fromQRgb(img.pixel(148, 60)), 0xFFFFFFu);  // covered by the second mark
    EXPECT_EQ(fromQRgb(img.pixel(53, 60)), 0x000000u);   // the first mark's outline over its line
}

// The first mark tests the centre, and the second a point away from it.
TEST(PaintMarkers, PositionsScaleFromFieldUnitsToTheCanvas) {
    // 605 x 385 soccer: (165, 105) is the centre; (330, 210) the bottom-right corner.
    const QImage img = painted({markAt(165, 105, {kShapeSquare, 0xFF0000}),
                                markAt(100, 100, {kShapeSquare, 0x00FFFF})}, 605, 385);
    EXPECT_EQ(fromQRgb(img.pixel(302, 192)), 0xFF0000u);   // trunc(302.5), trunc(192.5)
    EXPECT_EQ(fromQRgb(img.pixel(298, 188)), 0x000000u);  // its corner
    EXPECT_EQ(fromQRgb(img.pixel(183, 183)), 0x00FFFFu);  // trunc(183.33), trunc(183.33)
    EXPECT_EQ(fromQRgb(img.pixel(179, 179)), 0x000000u);
}

TEST(PaintMarkers, ASmallCanvasOrAnEmptyListGetsNothing) {
    const MarkedEventList marks{markAt(10, 10, {kShapeSquare, 0xFFFFFF})};
    // A 50x50 canvas gets marks while 50x49 does not, so the cutoff lies between a sum of 99 and
    // 100.
    EXPECT_EQ(countChanged(painted(marks, 50, 49)), 0);  // W + H = 99
    EXPECT_GT(countChanged(painted(marks, 50, 50)), 0);
    EXPECT_EQ(countChanged(painted({})), 0);
}

// Each sprite shape has a base bitmap id: the mask at base is ANDed on, then the colour bitmap at
// base plus spriteIndex is ORed, both placed 16 pixels up and left of the mark.
TEST(PaintMarkers, SpritesUseTheMaskThenTheColourImage) {
    struct Case {
        std::uint32_t shape;
        int base;
    } shapes[] = {{5, 18000}, {8, 18006}, {9, 18012}, {10, 18018}};
    struct Colours {
        Colour colour;
        int ci;
    } colours[] = {{0x00FFFF, 1}, {0x0000FF, 2}, {0xFF0000, 3}, {0x000000, 4}, {0x6060FF, 4},
                   {0xFFFFFF, 5}};
    for (const auto& s : shapes)
        for (const auto& c : colours) {
            // 0x000000 and 0x6060FF share colour bitmap 4.
            EXPECT_EQ(spriteIndex(c.colour), c.ci);
            // Near the edge too, where the sprite is cut.
            for (const auto& [x, y] : {std::pair{100, 100}, {2, 208}}) {
                const QImage img = painted({markAt(x, y, {s.shape, c.colour})});
                EXPECT_EQ(img, drawn([&](Canvas& cv) {
                              cv.andBitmap(x - 16, y - 16, s.base);
                              cv.orBitmap(x - 16, y - 16, s.base + c.ci);
                          })) << "shape " << s.shape << " colour " << std::hex << c.colour;
            }
        }
}

// Markers set their own pens and brushes; afterwards the caller's ones must be back in place.
TEST(PaintMarkers, LeavesTheCanvasPenAndBrush) {
    QImage img = blank();
    Canvas c(img);
    c.setPen({0x123456, 2, false});
    c.setBrush({0x654321, true});
    paintMarkers(c, {markAt(10, 10, {kShapeCross, 0xFF}), markAt(20, 20, {kShapeSquare, 0xFF})},
                 SportKind::Soccer);
    EXPECT_EQ(c.pen().colour, 0x123456u);
    EXPECT_EQ(c.pen().width, 2);
    EXPECT_EQ(c.brush().colour, 0x654321u);
    EXPECT_TRUE(c.brush().none);
}

}  // namespace
}  // namespace vexto
