#pragma once
// The picture of every bitmap resource id the program draws. Pictures are built once, in
// code, with small palettes; an unknown id gives a null image.
#include <QImage>

namespace vexto {

const QImage& bitmap(int id);
bool hasBitmap(int id);

// Marker sprites: per shape a mask (white around a black shape) and five colour images
// (black around the coloured shape), 32 x 32, centred on (16, 16).
enum : int {
    kSpriteTriangle = 18000,
    kSpriteInvertedTriangle = 18006,
    kSpriteStar = 18012,
    kSpriteRhombus = 18018,
};

}  // namespace vexto
