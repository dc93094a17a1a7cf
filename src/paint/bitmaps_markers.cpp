// Pictures of the analysis: marker sprites and masks, the legend marks of the batch output
// and the frames of the export progress window.
#include <array>
#include <cmath>
#include <cstdlib>

#include "paint/bitmaps.h"
#include "paint/bitmaps_internal.h"

namespace vexto::bitmaps {

namespace {

constexpr int kSpriteSize = 32;
constexpr int kCentre = 16;

// 11 x 11, rows -5 to +5 around the centre.
constexpr std::array<const char*, 11> kStar = {
    ".....#.....",  //
    "....###....",  //
    "....###....",  //
    "###########",  //
    ".#########.",  //
    "..#######..",  //
    "...#####...",  //
    "..#######..",  //
    "..###.###..",  //
    ".###...###.",  //
    ".#.......#.",
};

// Whether the pixel (dx, dy) from the centre belongs to the shape, outline included.
bool inShape(int base, int dx, int dy) {
    switch (base) {
        case kSpriteTriangle:  // apex up, rows -5 to +3, 9 wide at the base
            return dy >= -5 && dy <= 3 && std::abs(dx) <= (dy + 5) / 2;
        case kSpriteInvertedTriangle:  // rows -3 to +5
            return dy >= -3 && dy <= 5 && std::abs(dx) <= (5 - dy) / 2;
        case kSpriteStar:
            return dx >= -5 && dx <= 5 && dy >= -5 && dy <= 5 && kStar[static_cast<std::size_t>(dy + 5)][dx + 5] == '#';
        case kSpriteRhombus:  // 11 wide, 9 high
            return std::abs(dx) / 5.5 + std::abs(dy) / 4.5 <= 1.0 + 1e-9;
        default:
            return false;
    }
}

// A shape pixel with a four-way neighbour outside the shape is outline.
bool onOutline(int base, int dx, int dy) {
    return !inShape(base, dx - 1, dy) || !inShape(base, dx + 1, dy) || !inShape(base, dx, dy - 1) ||
           !inShape(base, dx, dy + 1);
}

QImage sprite(int base, int index) {
    // index 0: the mask; 1 yellow, 2 red, 3 blue, 4 black with a white outline, 5 white.
    constexpr std::array<Colour, 6> kFill = {0, rgb(255, 255, 0), rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 0, 0),
                                             rgb(255, 255, 255)};
    QImage img = blank(kSpriteSize, kSpriteSize, index == 0 ? rgb(255, 255, 255) : rgb(0, 0, 0));
    for (int y = 0; y < kSpriteSize; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        for (int x = 0; x < kSpriteSize; ++x) {
            const int dx = x - kCentre, dy = y - kCentre;
            if (!inShape(base, dx, dy)) continue;
            Colour c = 0;
            if (index != 0) {
                if (!onOutline(base, dx, dy))
                    c = kFill[static_cast<std::size_t>(index)];
                else
                    c = index == 4 ? rgb(255, 255, 255) : rgb(0, 0, 0);
            }
            line[x] = toQRgb(c);
        }
    }
    return img;
}

// Legend marks: a swatch of the colour the batch output gives correct (white) and wrong
// (0x6060FF) executions, on the container's grey.
QImage legendMark(Colour colour) {
    QImage img = blank(40, 20, rgb(128, 128, 128));
    Canvas c(img);
    c.setPen({rgb(0, 0, 0), 1, false});
    c.setBrush({colour, false});
    c.rectangle(4, 4, 36, 16);
    return img;
}

// Progress: seven dots on a ring; frame f (0-6) lights dot f with a fading tail, the idle
// picture shows every dot grey.
QImage progressFrame(int frame) {
    QImage img = blank(32, 32, rgb(255, 255, 255));
    Canvas c(img);
    constexpr double kPi = 3.14159265358979323846;
    for (int k = 0; k < 7; ++k) {
        Colour col = rgb(200, 200, 200);
        if (frame >= 0) {
            const int behind = (frame - k + 7) % 7;
            if (behind == 0) col = rgb(0, 0, 128);
            else if (behind == 1) col = rgb(64, 96, 192);
            else if (behind == 2) col = rgb(150, 170, 225);
        }
        const double angle = kPi / 2 - k * 2 * kPi / 7;  // clockwise from the top
        const int cx = 16 + static_cast<int>(std::lround(10.5 * std::cos(angle)));
        const int cy = 16 - static_cast<int>(std::lround(10.5 * std::sin(angle)));
        c.setPen({col, 1, false});
        c.setBrush({col, false});
        c.ellipse(cx - 3, cy - 3, cx + 4, cy + 4);
    }
    return img;
}

}  // namespace

QImage drawAnalysisBitmap(int id) {
    if (id >= kSpriteTriangle && id < kSpriteRhombus + 6) {
        const int base = kSpriteTriangle + (id - kSpriteTriangle) / 6 * 6;
        return sprite(base, id - base);
    }
    if (id == 331) return legendMark(rgb(255, 255, 255));
    if (id == 332) return legendMark(rgb(255, 96, 96));
    if (id >= 490 && id <= 497) return progressFrame(id - 491);
    return {};
}

}  // namespace vexto::bitmaps
