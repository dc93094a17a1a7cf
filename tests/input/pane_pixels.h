#pragma once
// Pixel checks shared by the pane picture tests.
#include <QImage>

#include "paint/bitmaps.h"
#include "paint/canvas.h"

namespace vexto::test {

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kFace = rgb(192, 192, 192);
constexpr Colour kGrey = rgb(128, 128, 128);
constexpr Colour kNavy = rgb(0, 0, 128);
constexpr Colour kOrange = rgb(255, 128, 0);

// A canvas-ready picture filled with a colour no pane uses, so unpainted pixels show.
inline QImage blankPane(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(toQRgb(rgb(255, 0, 255)));
    return img;
}

inline Colour at(const QImage& img, int x, int y) { return fromQRgb(img.pixel(x, y)); }

// Whether the picture holds bitmap `id` with its top-left corner at (x, y).
inline bool showsBitmap(const QImage& img, int x, int y, int id) {
    const QImage& b = bitmap(id);
    return !b.isNull() && img.copy(x, y, b.width(), b.height()) == b;
}

// Pixels of one colour in the box (left, top) to (right, bottom), right and bottom excluded.
inline int countColour(const QImage& img, int left, int top, int right, int bottom, Colour c) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += at(img, x, y) == c;
    return n;
}

}  // namespace vexto::test
