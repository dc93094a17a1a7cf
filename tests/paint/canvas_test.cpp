/*
 * Checks how Canvas draws into the QImage it wraps: the colour layout, shape outlines and fills,
 * lines, arcs, flood fill, bitwise bitmap blits with clipping, and text cells. The helpers
 * newImage, changed and boundsOf turn each drawing into the set of pixels that left the background
 * and the box around them. Most tests then compare that set, or single pixels, with hand-worked
 * coordinates. Boxes given to rectangle, ellipse and fillRect exclude their right and bottom
 * edges, and lines exclude their end point.
 */
#include "paint/canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vexto {
namespace {

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

// The image starts in one colour, black by default, so changed(c, kBlack) picks out exactly what
// was drawn.
QImage newImage(int w, int h, Colour c = kBlack) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(c));
    return img;
}

// The pixels of `img` that differ from `background`, as (x, y) pairs.
std::set<std::pair<int, int>> changed(Canvas& c, Colour background) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != background) out.insert({x, y});
    return out;
}

struct Bounds {
    int left, top, right, bottom;  // inclusive
};
Bounds boundsOf(const std::set<std::pair<int, int>>& px) {
    // The starting values let the first pixel set all four sides. An empty set leaves left greater
    // than right.
    Bounds b{1 << 30, 1 << 30, -1, -1};
    for (auto [x, y] : px) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
    }
    return b;
}

// rgb packs red into the lowest byte (0x00BBGGRR). toQRgb turns that into Qt's opaque 0xFFRRGGBB,
// and fromQRgb turns it back.
TEST(Colour, LayoutIsBgrWithRedLow) {
    EXPECT_EQ(rgb(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(toQRgb(rgb(0x12, 0x34, 0x56)), 0xFF123456u);
    EXPECT_EQ(fromQRgb(0xFF123456u), rgb(0x12, 0x34, 0x56));
    QImage img = newImage(2, 2);
    Canvas c(img);
    c.setPixel(1, 0, rgb(255, 128, 0));
    EXPECT_EQ(QColor(img.pixel(1, 0)), QColor(255, 128, 0));
}

// The box 2..7 by 3..8 covers x 2..6 and y 3..7, which is 5 × 5 = 25 pixels. That is a one-pixel
// white ring around a 3 × 3 red inside.
TEST(CanvasShapes, RectangleExcludesRightAndBottomEdges) {
    QImage img = newImage(12, 12);
    Canvas c(img);
    c.setPen({kWhite, 1, false});
    c.setBrush({kRed, false});
    c.rectangle(2, 3, 7, 8);
    EXPECT_EQ(boundsOf(changed(c, kBlack)).right, 6);
    EXPECT_EQ(boundsOf(changed(c, kBlack)).bottom, 7);
    EXPECT_EQ(c.pixel(2, 3), kWhite);
    EXPECT_EQ(c.pixel(6, 7), kWhite);
    EXPECT_EQ(c.pixel(6, 3), kWhite);
    EXPECT_EQ(c.pixel(3, 4), kRed);
    EXPECT_EQ(c.pixel(5, 6), kRed);
    EXPECT_EQ(c.pixel(7, 5), kBlack);
    EXPECT_EQ(c.pixel(4, 8), kBlack);
    EXPECT_EQ(changed(c, kBlack).size(), 25u);

    // Without a pen the brush fills the whole box; a wide pen stays inside it.
    c.fill(kBlack);
    // With the pen's third field set to true, the outline is not drawn and the brush covers all 25
    // pixels.
    c.setPen({kWhite, 1, true});
    c.rectangle(2, 3, 7, 8);
    EXPECT_EQ(c.pixel(2, 3), kRed);
    EXPECT_EQ(c.pixel(6, 7), kRed);
    EXPECT_EQ(changed(c, kBlack).size(), 25u);
    c.fill(kBlack);
    // A 2-pixel pen on the box 0..5 paints rows and columns 0–1 and 4–5 white and leaves only 2..3
    // red. Nothing reaches 6.
    c.setPen({kWhite, 2, false});
    c.rectangle(0, 0, 6, 6);
    EXPECT_EQ(c.pixel(1, 1), kWhite);
    EXPECT_EQ(c.pixel(2, 2), kRed);
    EXPECT_EQ(c.pixel(3, 3), kRed);
    EXPECT_EQ(c.pixel(4, 4), kWhite);
    EXPECT_EQ(c.pixel(6, 6), kBlack);
}

// The first call clips to the four pixels 0..1. The second clips to the single pixel (4,4). The
// third has a zero width and draws nothing.
TEST(CanvasShapes, FillRectClipsAndExcludesEdges) {
    QImage img = newImage(5, 5);
    Canvas c(img);
    c.fillRect(-3, -3, 2, 2, kBlue);
    c.fillRect(4, 4, 40, 40, kGreen);
    c.fillRect(3, 0, 3, 5, kRed);  // empty
    EXPECT_EQ(changed(c, kBlack), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {4, 4}}));
}

// Every ellipse stays in its box, touches all four edges of it, is symmetric, and its outline
// is closed: filling from the centre up to the pen colour never leaks out.
TEST(CanvasShapes, EllipseFitsItsBoxSymmetricAndClosed) {
    // Widths 1 to 14 and heights 1, 4, 7, 10 and 13 cover both the thin boxes and the odd and even
    // sizes.
    for (int w = 1; w <= 14; ++w) {
        for (int h = 1; h <= 14; h += 3) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            QImage img = newImage(20, 20);
            Canvas c(img);
            c.setPen({kWhite, 1, false});
            c.setBrush({kBlack, true});
            c.ellipse(3, 2, 3 + w, 2 + h);
            auto px = changed(c, kBlack);
            Bounds b = boundsOf(px);
            EXPECT_EQ(b.left, 3);
            EXPECT_EQ(b.top, 2);
            EXPECT_EQ(b.right, 3 + w - 1);
            EXPECT_EQ(b.bottom, 2 + h - 1);
            for (auto [x, y] : px) {
                // Mirroring maps x to left + right − x. For w = 4 the pixels run from 3 to 6, so x
                // = 3 pairs with x = 6.
                EXPECT_TRUE(px.count({3 + 3 + w - 1 - x, y})) << x << "," << y;
                EXPECT_TRUE(px.count({x, 2 + 2 + h - 1 - y})) << x << "," << y;
            }
            // The fill starts at the box centre and stops only at white. If the black corners stay
            // black, no gap let it out. When w = 1 the centre lies on the outline itself, and such
            // a fill changes nothing.
            c.setBrush({kBlue, false});
            c.floodFill(3 + w / 2, 2 + h / 2, kWhite);
            EXPECT_EQ(c.pixel(0, 0), kBlack);
            EXPECT_EQ(c.pixel(19, 19), kBlack);
        }
    }
}

TEST(CanvasShapes, EllipsePenOutlineBrushInside) {
    QImage img = newImage(9, 9);
    Canvas c(img);
    c.setPen({kWhite, 1, false});
    c.setBrush({kRed, false});
    // In a 9 × 9 box the centre is (4,4), the outline touches 0 and 8 on both axes, and the
    // corners lie outside the ellipse.
    c.ellipse(0, 0, 9, 9);
    EXPECT_EQ(c.pixel(4, 4), kRed);
    EXPECT_EQ(c.pixel(0, 4), kWhite);
    EXPECT_EQ(c.pixel(8, 4), kWhite);
    EXPECT_EQ(c.pixel(4, 0), kWhite);
    EXPECT_EQ(c.pixel(4, 8), kWhite);
    EXPECT_EQ(c.pixel(0, 0), kBlack);
    EXPECT_EQ(c.pixel(8, 8), kBlack);
    // No pen: the same pixels, all brush.
    c.fill(kBlack);
    c.setPen({kWhite, 1, true});
    c.ellipse(0, 0, 9, 9);
    EXPECT_EQ(c.pixel(0, 4), kRed);
    EXPECT_EQ(c.pixel(0, 0), kBlack);
}

TEST(CanvasShapes, ArcIsPartOfTheEllipseOutline) {
    QImage whole = newImage(24, 24), quarter = newImage(24, 24);
    Canvas cw(whole), cq(quarter);
    for (Canvas* c : {&cw, &cq}) {
        c->setPen({kWhite, 1, false});
        c->setBrush({kBlack, true});
    }
    cw.ellipse(1, 1, 22, 22);
    // The arc's last two arguments act as a start angle and a sweep in degrees, counted
    // anticlockwise from three o'clock. So 0, 90 gives the top-right quarter, 45, 360 gives the
    // whole ring, and 90, −90 gives the same quarter drawn clockwise.
    cq.arc(1, 1, 22, 22, 0, 90);
    auto all = changed(cw, kBlack), part = changed(cq, kBlack);
    EXPECT_FALSE(part.empty());
    for (auto [x, y] : part) {
        EXPECT_TRUE(all.count({x, y}));
        EXPECT_GE(x, 11);  // the top-right quarter
        EXPECT_LE(y, 11);
    }
    EXPECT_TRUE(part.count({21, 11}));  // three o'clock
    EXPECT_TRUE(part.count({11, 1}));   // twelve o'clock
    cq.fill(kBlack);
    cq.arc(1, 1, 22, 22, 45, 360);
    EXPECT_EQ(changed(cq, kBlack), all);
    cq.fill(kBlack);
    cq.arc(1, 1, 22, 22, 90, -90);  // clockwise: the same quarter
    EXPECT_EQ(changed(cq, kBlack), part);
}

TEST(CanvasLines, EndPointIsExcluded) {
    struct Case {
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    };
    // The cases cover a horizontal line both ways, a vertical line, both diagonals, and a
    // zero-length line, which draws nothing.
    const std::vector<Case> cases = {
        {1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {5, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
        {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {4, 0, 0, 4, {{4, 0}, {3, 1}, {2, 2}, {1, 3}}},
        {3, 3, 3, 3, {}},
    };
    for (const Case& k : cases) {
        QImage img = newImage(8, 8);
        Canvas c(img);
        c.setPen({kWhite, 1, false});
        c.line(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(changed(c, kBlack), k.pixels) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
    }
}

TEST(CanvasLines, PolylineJoinsAndLeavesItsLastPoint) {
    QImage img = newImage(8, 8);
    Canvas c(img);
    c.setPen({kWhite, 1, false});
    // Each segment leaves out its own end, but the next segment starts there. Only the last point,
    // (4,4), stays unpainted.
    c.polyline({{1, 1}, {4, 1}, {4, 4}});
    EXPECT_EQ(changed(c, kBlack),
              (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

// A 3-pixel pen on y = 5 covers rows 4 to 6. A 2-pixel pen on x = 6 covers columns 6 and 7, so the
// extra width of an even pen falls right or down.
TEST(CanvasLines, WidePensAreCentredOnThePath) {
    QImage img = newImage(16, 12);
    Canvas c(img);
    c.setPen({kWhite, 3, false});
    c.line(3, 5, 12, 5);
    for (int y = 0; y < 12; ++y) EXPECT_EQ(c.pixel(7, y), y >= 4 && y <= 6 ? kWhite : kBlack) << y;
    c.fill(kBlack);
    c.setPen({kWhite, 2, false});
    c.line(6, 1, 6, 10);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(c.pixel(x, 5), x == 6 || x == 7 ? kWhite : kBlack) << x;
}

TEST(CanvasShapes, PolygonFillsLikeTheRectangleOfItsCorners) {
    QImage a = newImage(10, 10), b = newImage(10, 10);
    Canvas ca(a), cb(b);
    for (Canvas* c : {&ca, &cb}) {
        c->setPen({kWhite, 1, true});
        c->setBrush({kRed, false});
    }
    // Drawn without a pen, the polygon with these four corners gives the same pixels as
    // rectangle(2,1,7,5). Its fill therefore also leaves out the right and bottom edges.
    ca.polygon({{2, 1}, {7, 1}, {7, 5}, {2, 5}});
    cb.rectangle(2, 1, 7, 5);
    EXPECT_EQ(a, b);
    // A triangle with its outline: the fill stays within the outline's rows.
    ca.fill(kBlack);
    ca.setPen({kWhite, 1, false});
    ca.polygon({{1, 8}, {8, 8}, {4, 1}});
    EXPECT_EQ(ca.pixel(4, 6), kRed);
    // The apex and the corner (1,8) are outline pixels, so a polygon's own vertices are painted,
    // unlike a line's end point.
    EXPECT_EQ(ca.pixel(4, 1), kWhite);
    EXPECT_EQ(ca.pixel(1, 8), kWhite);
    EXPECT_EQ(ca.pixel(0, 0), kBlack);
}

TEST(CanvasFlood, StopsAtTheBorderColourAndPaintsEverythingElse) {
    QImage img = newImage(12, 10);
    Canvas c(img);
    c.setPen({kWhite, 1, false});
    c.setBrush({kBlack, true});
    // The hollow rectangle leaves a white ring on x 1..8 and y 1..7. The fill inside it stops only
    // at white: the red pixel is painted over, and the stray white pixel at (5,3) stays.
    c.rectangle(1, 1, 9, 8);
    c.setPixel(4, 4, kRed);  // another colour inside is filled over
    c.setPixel(5, 3, kWhite);  // a stray border pixel inside stays
    c.setBrush({kBlue, false});
    c.floodFill(3, 3, kWhite);
    EXPECT_EQ(c.pixel(2, 2), kBlue);
    EXPECT_EQ(c.pixel(4, 4), kBlue);
    EXPECT_EQ(c.pixel(7, 6), kBlue);
    EXPECT_EQ(c.pixel(5, 3), kWhite);
    EXPECT_EQ(c.pixel(1, 1), kWhite);
    EXPECT_EQ(c.pixel(0, 0), kBlack);
    EXPECT_EQ(c.pixel(10, 5), kBlack);
    EXPECT_EQ(c.pixel(5, 9), kBlack);
    // From a border pixel, or outside the image: nothing.
    QImage before = img.copy();
    c.setBrush({kGreen, false});
    // A start point that already has the border colour, or one outside the image, leaves the image
    // unchanged.
    c.floodFill(1, 1, kWhite);
    c.floodFill(-1, 3, kWhite);
    EXPECT_EQ(img, before);
    // Diagonal gaps do not let a four-way fill through.
    c.fill(kBlack);
    c.setPen({kWhite, 1, false});
    // With its end point left out and the row y = −1 clipped, the line sets (0,5) through (5,0).
    // Those pixels touch only at their corners. The four-way fill from (0,0) keeps to the triangle
    // above the line, in the green brush set earlier.
    c.line(0, 5, 6, -1);  // a diagonal wall from (0,5) to (5,0)
    c.floodFill(0, 0, kWhite);
    EXPECT_EQ(c.pixel(1, 1), kGreen);
    EXPECT_EQ(c.pixel(5, 5), kBlack);
}

TEST(CanvasBitmaps, PutAndOrCombineBitwiseAndClip) {
    QImage img = newImage(6, 4, rgb(0x12, 0x34, 0x56));
    Canvas c(img);
    QImage bmp = newImage(3, 2, rgb(0x0F, 0xF0, 0x3C));
    c.andBitmap(0, 0, bmp);
    // The AND works on each channel: 0x12 & 0x0F = 0x02, 0x34 & 0xF0 = 0x30, and 0x56 & 0x3C =
    // 0x14. Pixels outside the 3 × 2 area keep their colour.
    EXPECT_EQ(c.pixel(0, 0), rgb(0x02, 0x30, 0x14));
    EXPECT_EQ(c.pixel(2, 1), rgb(0x02, 0x30, 0x14));
    EXPECT_EQ(c.pixel(3, 0), rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(c.pixel(0, 2), rgb(0x12, 0x34, 0x56));
    c.orBitmap(4, 3, bmp);  // partly outside
    // The OR gives 0x12 | 0x0F = 0x1F, 0x34 | 0xF0 = 0xF4 and 0x56 | 0x3C = 0x7E. Only row 3,
    // columns 4 and 5, fall inside the image.
    EXPECT_EQ(c.pixel(4, 3), rgb(0x1F, 0xF4, 0x7E));
    EXPECT_EQ(c.pixel(5, 3), rgb(0x1F, 0xF4, 0x7E));
    EXPECT_EQ(c.pixel(3, 3), rgb(0x12, 0x34, 0x56));
    // At (−2,−1), only the bitmap's pixel (2,1) lands in the image, at (0,0), and it replaces the
    // colour outright.
    c.putBitmap(-2, -1, bmp);
    EXPECT_EQ(c.pixel(0, 0), rgb(0x0F, 0xF0, 0x3C));
    EXPECT_EQ(c.pixel(1, 0), rgb(0x02, 0x30, 0x14));
    EXPECT_EQ(c.pixel(0, 1), rgb(0x02, 0x30, 0x14));
    EXPECT_EQ(c.pixel(3, 0), rgb(0x12, 0x34, 0x56));
    // Wholly outside, an empty bitmap, an id that names no bitmap: nothing changes.
    const QImage before = img.copy();
    c.putBitmap(100, 100, bmp);
    c.orBitmap(-3, 0, bmp);
    c.putBitmap(0, 0, QImage());
    c.andBitmap(0, 0, QImage());
    // The id overloads take any integer; ids that name no bitmap, 0 included, draw nothing.
    for (const int unknown : {-12345, 0, 99999}) {
        c.putBitmap(0, 0, unknown);
        c.andBitmap(0, 0, unknown);
        c.orBitmap(0, 0, unknown);
    }
    EXPECT_EQ(img, before);
}

// The canvas writes its pixels itself: a copy taken between calls keeps its picture, and
// the canvas's own image gets every later change.
TEST(CanvasImage, CopiesTakenBetweenCallsAreNotPaintedOn) {
    QImage img = newImage(40, 20);
    Canvas c(img);
    c.fillRect(0, 0, 5, 5, kRed);
    // The snapshot shares img's pixel data under Qt's implicit sharing. The checks below show that
    // later canvas calls change img but never the snapshot.
    QImage snapshot = img;
    c.fillRect(0, 0, 40, 20, kBlue);
    c.setFont(labelFont());
    c.setTextColour(kWhite);
    c.text(2, 2, "7");
    EXPECT_EQ(snapshot.pixel(0, 0), toQRgb(kRed));
    EXPECT_EQ(snapshot.pixel(30, 10), toQRgb(kBlack));
    EXPECT_EQ(c.pixel(30, 10), kBlue);
    EXPECT_EQ(img.pixel(0, 0), toQRgb(kBlue));
}

// Each text test starts on a 120 × 40 black image with the label font, white ink and a blue
// background.
class CanvasText : public ::testing::Test {
protected:
    QImage img = newImage(120, 40, kBlack);
    Canvas c{img};
    void SetUp() override {
        c.setFont(labelFont());
        c.setTextColour(kWhite);
        c.setBackgroundColour(kBlue);
    }
};

TEST_F(CanvasText, OpaqueFillsTheCellTransparentDoesNot) {
    c.setTransparentText(false);
    c.text(10, 5, "Certo 12");
    // An opaque cell starts at the given point and is textWidth wide and textHeight tall. Outside
    // it everything stays black, and inside it only ink and background appear.
    const int w = c.textWidth("Certo 12"), h = c.textHeight();
    ASSERT_GT(w, 20);
    ASSERT_GE(h, 10);
    std::set<Colour> colours;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool inCell = x >= 10 && x < 10 + w && y >= 5 && y < 5 + h;
            if (!inCell) EXPECT_EQ(c.pixel(x, y), kBlack) << x << "," << y;
            else colours.insert(c.pixel(x, y));
        }
    EXPECT_EQ(colours, (std::set<Colour>{kWhite, kBlue}));  // ink and background, no blends
    c.fill(kBlack);
    c.setTransparentText(true);
    c.text(10, 5, "Certo 12");
    colours.clear();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) colours.insert(c.pixel(x, y));
    // Transparent text leaves the background untouched, so only white ink joins the black.
    EXPECT_EQ(colours, (std::set<Colour>{kWhite, kBlack}));
}

// AlignRight puts the cell's right edge at x − 1 and AlignBottom its bottom at y − 1. With w = 40,
// for example, the cell spans x 10..49.
TEST_F(CanvasText, AlignmentMovesTheCell) {
    // With ink and background in one colour the cell shows as a solid rectangle.
    c.setTextColour(kBlue);
    c.setTransparentText(false);
    const int w = c.textWidth("Errado"), h = c.textHeight();
    struct Case {
        unsigned align;
        int left, top;
    };
    for (Case k : {Case{AlignLeft, 50, 20}, Case{AlignRight, 50 - w, 20}, Case{AlignBottom, 50, 20 - h},
                   Case{AlignRight | AlignBottom, 50 - w, 20 - h}}) {
        c.fill(kBlack);
        c.text(50, 20, "Errado", k.align);
        Bounds b = boundsOf(changed(c, kBlack));
        EXPECT_EQ(b.left, k.left) << k.align;
        EXPECT_EQ(b.top, k.top) << k.align;
        EXPECT_EQ(b.right, k.left + w - 1) << k.align;
        EXPECT_EQ(b.bottom, k.top + h - 1) << k.align;
    }
}

TEST_F(CanvasText, FacesMapToMetricFonts) {
    // A font is given by face, pixel size and weight. Courier New must be monospaced, Arial
    // proportional, and weight 700 wider than 400.
    c.setFont({"Courier New", 12, 400});
    EXPECT_EQ(c.textWidth("iiii"), c.textWidth("WWWW"));
    const int mono = c.textWidth("0");
    c.setFont({"Arial", 12, 400});
    EXPECT_LT(c.textWidth("iiii"), c.textWidth("WWWW"));
    const int normal = c.textWidth("Ataque");
    c.setFont({"Arial", 12, 700});
    EXPECT_GT(c.textWidth("Ataque"), normal);
    c.setFont({"MS Sans Serif", 10, 400});
    EXPECT_GT(c.textWidth("Comentários"), 0);
    EXPECT_EQ(mono, 7);  // the 12-pixel mono cell is 0.6 em, rounded
    c.setFont({"Arial", 26, 700});
    EXPECT_GE(c.textHeight(), 26);
    EXPECT_LE(c.textHeight(), 32);
}

}  // namespace
}  // namespace vexto
