#include "paint/bitmaps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "paint/canvas.h"

namespace vexto {
namespace {

struct Size {
    int id, width, height;
};

// Every picture the program draws, with the size its window expects.
const std::vector<Size> kBitmaps = {
    // marker masks and sprites
    {18000, 32, 32}, {18001, 32, 32}, {18002, 32, 32}, {18003, 32, 32}, {18004, 32, 32}, {18005, 32, 32},
    {18006, 32, 32}, {18007, 32, 32}, {18008, 32, 32}, {18009, 32, 32}, {18010, 32, 32}, {18011, 32, 32},
    {18012, 32, 32}, {18013, 32, 32}, {18014, 32, 32}, {18015, 32, 32}, {18016, 32, 32}, {18017, 32, 32},
    {18018, 32, 32}, {18019, 32, 32}, {18020, 32, 32}, {18021, 32, 32}, {18022, 32, 32}, {18023, 32, 32},
    // batch legend and export progress
    {331, 40, 20}, {332, 40, 20},
    {490, 32, 32}, {491, 32, 32}, {492, 32, 32}, {493, 32, 32}, {494, 32, 32}, {495, 32, 32}, {496, 32, 32},
    {497, 32, 32},
    // splash: logo (two screen depths), background tile, buttons normal and pressed
    {598, 240, 198}, {20002, 240, 198}, {924, 263, 99},
    {750, 61, 46}, {751, 61, 46}, {752, 61, 46}, {760, 61, 46}, {761, 61, 46}, {762, 61, 46},
    // About: logo (two screen depths), emblem, mark strip
    {599, 120, 99}, {20001, 120, 99}, {925, 48, 48}, {15666, 120, 16},
    // new-game dialog, field pane insert badge, anonymous badge, position chooser
    {470, 55, 40}, {335, 100, 20}, {338, 20, 20}, {511, 12, 12},
    // clock buttons, normal and held
    {600, 17, 17}, {601, 17, 17}, {602, 17, 17}, {603, 17, 17},
    {620, 17, 17}, {621, 17, 17}, {622, 17, 17}, {623, 17, 17},
    // status pane and comments note
    {440, 48, 24}, {441, 48, 24}, {442, 48, 24}, {443, 48, 24},
    {482, 40, 24}, {483, 40, 24}, {484, 55, 24}, {485, 55, 24}, {787, 350, 200},
    // event sheet outcome marks
    {885, 14, 14}, {886, 14, 14}, {888, 14, 14}, {889, 14, 14},
    // the About box's hidden animation
    {2400, 48, 48}, {2401, 48, 48}, {2402, 48, 48}, {2403, 48, 48},
    {2404, 48, 48}, {2405, 48, 48}, {2406, 48, 48}, {2407, 48, 48},
};

int colourCount(const QImage& img) {
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(Bitmaps, EveryIdHasItsSizeAndAFewColours) {
    for (const Size& s : kBitmaps) {
        SCOPED_TRACE(s.id);
        ASSERT_TRUE(hasBitmap(s.id));
        const QImage& img = bitmap(s.id);
        EXPECT_EQ(img.width(), s.width);
        EXPECT_EQ(img.height(), s.height);
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_LE(colourCount(img), 16);
        EXPECT_GE(colourCount(img), 2);
        EXPECT_EQ(&bitmap(s.id), &img);  // drawn once
    }
}

TEST(Bitmaps, UnknownIdsAreNull) {
    for (int id : {0, -1, 17999, 18024, 489, 498, 333, 2399, 2408}) {
        EXPECT_FALSE(hasBitmap(id)) << id;
        EXPECT_TRUE(bitmap(id).isNull()) << id;
    }
}

// Pictures that stand for different states must look different, and pairs that mirror or
// press each other must do so.
TEST(Bitmaps, StatesCanBeToldApart) {
    EXPECT_EQ(bitmap(483), bitmap(482).mirrored(true, false));
    EXPECT_NE(bitmap(484), bitmap(485));
    EXPECT_NE(bitmap(598), bitmap(20002));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bitmap(600 + i).pixel(0, 0), toQRgb(rgb(255, 255, 255)));  // raised
        EXPECT_EQ(bitmap(620 + i).pixel(0, 0), toQRgb(rgb(0, 0, 0)));        // held down
        EXPECT_NE(bitmap(600 + i).copy(2, 2, 13, 13), bitmap(620 + i).copy(2, 2, 13, 13));
        for (int j = 0; j < i; ++j) EXPECT_NE(bitmap(600 + i), bitmap(600 + j));
    }
    for (int i = 0; i < 3; ++i) EXPECT_NE(bitmap(750 + i).copy(2, 2, 57, 42), bitmap(760 + i).copy(2, 2, 57, 42));
    for (int id : {440, 442, 443}) EXPECT_NE(bitmap(id), bitmap(441)) << id;
    // Outcome marks: the row colour in the corners (navy when selected), green for correct,
    // red for wrong in the disc.
    EXPECT_EQ(bitmap(885).pixel(0, 0), toQRgb(rgb(0, 0, 128)));
    EXPECT_EQ(bitmap(886).pixel(0, 0), toQRgb(rgb(0, 0, 128)));
    EXPECT_EQ(bitmap(888).pixel(0, 0), toQRgb(rgb(255, 255, 255)));
    EXPECT_EQ(bitmap(889).pixel(0, 0), toQRgb(rgb(255, 255, 255)));
    EXPECT_GT(qGreen(bitmap(888).pixel(2, 7)), 100);
    EXPECT_GT(qRed(bitmap(889).pixel(2, 7)), 150);
    // The chooser's mark is centred on its pixel (6, 6).
    EXPECT_EQ(bitmap(511).pixel(6, 6), toQRgb(rgb(0, 0, 0)));
}

TEST(Bitmaps, ProgressFramesDiffer) {
    for (int id = 490; id <= 497; ++id) {
        for (int other = 490; other < id; ++other) EXPECT_NE(bitmap(other), bitmap(id)) << other << " " << id;
    }
}

// ---- Marker sprites ----------------------------------------------------------------------

struct Shape {
    int base;
    int top, bottom;  // rows around the centre (16, 16)
    int width;        // widest row
};
const std::vector<Shape> kShapes = {
    {kSpriteTriangle, -5, 3, 9},
    {kSpriteInvertedTriangle, -3, 5, 9},
    {kSpriteStar, -5, 5, 11},
    {kSpriteRhombus, -4, 4, 11},
};

bool isShape(const QImage& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < 32 && y < 32 && mask.pixel(x, y) == toQRgb(0);
}

TEST(MarkerSprites, MasksAreBlackShapesOnWhiteCentredOnTheMark) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.base);
        const QImage& mask = bitmap(s.base);
        int top = 99, bottom = -99, widest = 0;
        for (int y = 0; y < 32; ++y) {
            int left = 99, right = -99;
            for (int x = 0; x < 32; ++x) {
                const QRgb p = mask.pixel(x, y);
                ASSERT_TRUE(p == toQRgb(0) || p == toQRgb(0xFFFFFF));
                if (p != toQRgb(0)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y - 16);
                bottom = std::max(bottom, y - 16);
            }
            if (right < 0) continue;
            EXPECT_EQ(left + right, 32) << "row " << y << " not centred on x = 16";
            widest = std::max(widest, right - left + 1);
        }
        EXPECT_EQ(top, s.top);
        EXPECT_EQ(bottom, s.bottom);
        EXPECT_EQ(widest, s.width);
    }
    // The triangle points up and the inverted one down.
    EXPECT_TRUE(isShape(bitmap(kSpriteTriangle), 16, 11));
    EXPECT_FALSE(isShape(bitmap(kSpriteTriangle), 15, 11));
    EXPECT_TRUE(isShape(bitmap(kSpriteInvertedTriangle), 16, 21));
    EXPECT_FALSE(isShape(bitmap(kSpriteInvertedTriangle), 15, 21));
}

// Mask with AND, then a colour image with OR, at the same place: the coloured shape with
// its outline on an otherwise untouched background, whatever the background is.
TEST(MarkerSprites, MaskThenColourGivesTheShapeOnAnUntouchedBackground) {
    const Colour fills[] = {rgb(255, 255, 0), rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 0, 0), rgb(255, 255, 255)};
    QImage background(48, 44, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)  // every bit pattern shows up somewhere
        for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, 0xFF000000u | ((x * 97 + y * 7919) * 2654435761u >> 8));
    for (const Shape& s : kShapes) {
        const QImage& mask = bitmap(s.base);
        for (int ci = 1; ci <= 5; ++ci) {
            SCOPED_TRACE(std::to_string(s.base) + " + " + std::to_string(ci));
            const QImage& colour = bitmap(s.base + ci);
            QImage byId = background.copy(), byImage = background.copy();
            {
                Canvas c(byId);
                c.andBitmap(5, 3, s.base);
                c.orBitmap(5, 3, s.base + ci);
                Canvas d(byImage);
                d.andBitmap(5, 3, mask);
                d.orBitmap(5, 3, colour);
            }
            EXPECT_EQ(byId, byImage);
            int inner = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb got = byId.pixel(5 + x, 3 + y);
                    if (!isShape(mask, x, y)) {
                        ASSERT_EQ(got, background.pixel(5 + x, 3 + y)) << x << "," << y;
                        ASSERT_EQ(colour.pixel(x, y), toQRgb(0)) << x << "," << y;
                        continue;
                    }
                    const bool outline = !isShape(mask, x - 1, y) || !isShape(mask, x + 1, y) ||
                                         !isShape(mask, x, y - 1) || !isShape(mask, x, y + 1);
                    const Colour want = outline ? (ci == 4 ? rgb(255, 255, 255) : rgb(0, 0, 0)) : fills[ci - 1];
                    ASSERT_EQ(got, toQRgb(want)) << x << "," << y;
                    inner += outline ? 0 : 1;
                }
            }
            EXPECT_GE(inner, 6);  // enough colour to tell the sprites apart
            EXPECT_EQ(byId.pixel(0, 0), background.pixel(0, 0));
        }
    }
}

TEST(LegendMarks, ShowTheCorrectAndWrongColoursOnTheContainerGrey) {
    const QImage& certo = bitmap(331);
    const QImage& errado = bitmap(332);
    EXPECT_EQ(certo.pixel(0, 0), toQRgb(rgb(128, 128, 128)));
    EXPECT_EQ(certo.pixel(20, 10), toQRgb(rgb(255, 255, 255)));
    EXPECT_EQ(errado.pixel(20, 10), toQRgb(0x6060FF));
}

}  // namespace
}  // namespace vexto
