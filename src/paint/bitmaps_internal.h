#pragma once
// Inside the paint layer: the registry's entries, and the drawing of the bitmap families.
#include <QImage>

#include "paint/canvas.h"

namespace vexto {

struct BitmapBox {  // right and bottom excluded
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct BitmapEntry {
    QImage image;      // Format_RGB32
    BitmapBox andBox;  // the pixels that are not white (the only ones AND changes)
    BitmapBox orBox;   // the pixels that are not black (the only ones OR changes)
};

const BitmapEntry* bitmapEntry(int id);  // null for an unknown id

namespace bitmaps {

QImage blank(int width, int height, Colour background);

// Each draws the picture of an id of its family, or returns a null image.
QImage drawAnalysisBitmap(int id);  // marker sprites, legend marks, progress frames
QImage drawPaneBitmap(int id);      // buttons, status pictures, badges, outcome marks, note
QImage drawSplashBitmap(int id);    // splash and About pictures

}  // namespace bitmaps
}  // namespace vexto
