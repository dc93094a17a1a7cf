#include "paint/field_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vexto {
namespace {

constexpr Colour kUnpainted = rgb(255, 0, 255);
constexpr Colour kWhite = rgb(255, 255, 255);

struct Size {
    int w, h;
};
// The field picture sizes, an odd stretched one, a small one and an odd near-square one.
const std::vector<Size> kSizes = {{605, 385}, {605, 303}, {605, 327}, {1000, 400}, {157, 101}, {331, 211}, {299, 301}};

QImage painted(SportKind sport, Size s, std::uint32_t attack = 2) {
    QImage img(s.w, s.h, QImage::Format_RGB32);
    img.fill(toQRgb(kUnpainted));
    Canvas c(img);
    paintField(c, sport, attack);
    return img;
}

Colour at(const QImage& img, int x, int y) { return fromQRgb(img.pixel(x, y)); }

// Pixel of a ground position: `metres` from the left (top) edge of `total` metres of ground.
int px(double metres, double total, int size) { return static_cast<int>(std::floor(metres * size / total)); }

TEST(FieldPainters, FillTheWholeCanvasWithAFewColours) {
    for (SportKind sport : {SportKind::Soccer, SportKind::BeachVolleyball, SportKind::Futsal, SportKind::Basketball}) {
        for (Size s : kSizes) {
            SCOPED_TRACE(std::to_string(sportIndex(sport)) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            QImage img = painted(sport, s, 0);
            std::vector<QRgb> colours{img.pixel(0, 0)};
            for (int y = 0; y < s.h; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = 0; x < s.w; ++x)
                    if (line[x] != colours.back() && std::find(colours.begin(), colours.end(), line[x]) == colours.end()) colours.push_back(line[x]);
            }
            EXPECT_EQ(std::count(colours.begin(), colours.end(), toQRgb(kUnpainted)), 0);
            EXPECT_LE(colours.size(), 8u);
        }
    }
}

TEST(FieldPainters, PaintFieldPaintsTheSportsPicture) {
    const Size s{331, 211};
    auto direct = [&](void (*paint)(Canvas&)) {
        QImage img(s.w, s.h, QImage::Format_RGB32);
        Canvas c(img);
        paint(c);
        return img;
    };
    EXPECT_EQ(painted(SportKind::BeachVolleyball, s), direct(paintBeachVolleyballCourt));
    EXPECT_EQ(painted(SportKind::Futsal, s), direct(paintFutsalCourt));
    EXPECT_EQ(painted(SportKind::Basketball, s), direct(paintBasketballCourt));
    QImage soccer(s.w, s.h, QImage::Format_RGB32);
    Canvas c(soccer);
    paintSoccerField(c, 1);
    EXPECT_EQ(painted(SportKind::Soccer, s, 1), soccer);
    EXPECT_NE(painted(SportKind::Soccer, s, 0), soccer);
}

// 105 x 68 m in 110 x 70 m of grass: three field units a metre.
TEST(FieldPainters, SoccerLinesSitWhereTheFieldUnitsSay) {
    for (Size s : kSizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        QImage img = painted(SportKind::Soccer, s);
        auto X = [&](double units) { return px(units, 330, s.w); };
        auto Y = [&](double units) { return px(units, 210, s.h); };
        EXPECT_EQ(at(img, s.w / 2, s.h / 4), kWhite);                    // halfway line
        EXPECT_EQ(at(img, s.w / 2, s.h * 3 / 4), kWhite);
        EXPECT_EQ(at(img, X(57), s.h / 2), kWhite);                      // penalty area, 16.5 m
        EXPECT_EQ(at(img, s.w - 1 - X(57), s.h / 2), kWhite);
        EXPECT_EQ(at(img, X(7.5), s.h / 3), kWhite);                     // goal line
        EXPECT_EQ(at(img, s.w / 3, Y(3)), kWhite);                       // touchline
        EXPECT_EQ(at(img, s.w / 3, Y(207)), kWhite);
        EXPECT_EQ(at(img, X(165 + 27.45), Y(105)), kWhite);              // centre circle, 9.15 m
        EXPECT_EQ(at(img, X(165), Y(105 - 27.45)), kWhite);
        EXPECT_EQ(at(img, X(165 + 14), Y(105)), rgb(20, 130, 20));       // grass inside it
        EXPECT_EQ(at(img, X(40), Y(105)), kWhite);                       // penalty spot, 11 m
        EXPECT_EQ(at(img, 0, 0), rgb(20, 130, 20));
    }
}

TEST(FieldPainters, SoccerShowsTheAttackIndication) {
    const Size s{605, 385};
    // White pixels in the open ground of each half, away from every marking.
    auto whiteIn = [&](const QImage& img, double fromUnits, double toUnits) {
        int n = 0;
        for (int y = px(6, 210, s.h); y < px(42, 210, s.h); ++y)
            for (int x = px(fromUnits, 330, s.w); x < px(toUnits, 330, s.w); ++x) n += at(img, x, y) == kWhite;
        return n;
    };
    QImage left = painted(SportKind::Soccer, s, 0), right = painted(SportKind::Soccer, s, 1);
    QImage none = painted(SportKind::Soccer, s, 2), odd = painted(SportKind::Soccer, s, 7);
    EXPECT_GT(whiteIn(left, 60, 150), 100);
    EXPECT_EQ(whiteIn(left, 180, 270), 0);
    EXPECT_EQ(whiteIn(right, 60, 150), 0);
    EXPECT_GT(whiteIn(right, 180, 270), 100);
    EXPECT_EQ(whiteIn(none, 60, 150) + whiteIn(none, 180, 270), 0);
    EXPECT_EQ(odd, none);
    // The arrow points the right way: its tip is the outermost white pixel of its row.
    int leftTip = s.w, rightTip = 0;
    for (int y = px(6, 210, s.h); y < px(42, 210, s.h); ++y)
        for (int x = px(60, 330, s.w); x < px(150, 330, s.w); ++x)
            if (at(left, x, y) == kWhite) leftTip = std::min(leftTip, x);
    for (int y = px(6, 210, s.h); y < px(42, 210, s.h); ++y)
        for (int x = px(180, 330, s.w); x < px(270, 330, s.w); ++x)
            if (at(right, x, y) == kWhite) rightTip = std::max(rightTip, x);
    EXPECT_LT(leftTip, s.w - 1 - rightTip + 3);
    EXPECT_GT(leftTip, s.w - 1 - rightTip - 3);
}

TEST(FieldPainters, CourtLinesSitWhereTheFieldUnitsSay) {
    for (Size s : kSizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // Beach volleyball: 16 x 8 m court in 24 x 12 m, net across the middle.
        QImage bv = painted(SportKind::BeachVolleyball, s);
        const Colour blue = rgb(0, 70, 200);
        EXPECT_EQ(at(bv, px(4, 24, s.w), s.h / 3), blue);
        EXPECT_EQ(at(bv, px(20, 24, s.w), s.h / 3), blue);
        EXPECT_EQ(at(bv, s.w / 3, px(2, 12, s.h)), blue);
        EXPECT_EQ(at(bv, s.w / 3, px(10, 12, s.h)), blue);
        EXPECT_EQ(at(bv, s.w / 2, s.h * 2 / 5), rgb(60, 60, 60));
        EXPECT_NE(at(bv, 1, 1), at(bv, s.w / 4, s.h / 2));  // free zone and court differ
        // Futsal: 40 x 20 m in 42 x 21 m.
        QImage fu = painted(SportKind::Futsal, s);
        EXPECT_EQ(at(fu, s.w / 2, s.h / 4), kWhite);
        EXPECT_EQ(at(fu, px(1, 42, s.w), s.h / 4), kWhite);
        EXPECT_EQ(at(fu, px(41, 42, s.w), s.h / 4), kWhite);
        EXPECT_EQ(at(fu, s.w / 3, px(0.5, 21, s.h)), kWhite);
        EXPECT_EQ(at(fu, px(7, 42, s.w), s.h / 2), kWhite);  // penalty area, 6 m
        // Basketball: 28 x 15 m in 29 x 15.64 m.
        QImage bb = painted(SportKind::Basketball, s);
        const double gy = 29.0 * 178 / 330, oy = (gy - 15) / 2;
        EXPECT_EQ(at(bb, s.w / 2, s.h / 5), kWhite);
        EXPECT_EQ(at(bb, px(0.5, 29, s.w), s.h / 5), kWhite);
        EXPECT_EQ(at(bb, s.w / 3, px(oy, gy, s.h)), kWhite);
        EXPECT_EQ(at(bb, px(6.3, 29, s.w), s.h / 2 + 1), kWhite);           // free-throw line, 5.8 m
        EXPECT_EQ(at(bb, px(0.5 + 1.575 + 6.75, 29, s.w), px(oy + 7.5, gy, s.h)), kWhite);  // 3-point arc
    }
}

}  // namespace
}  // namespace vexto
