/*
 * Keeps pictures by id. bitmapEntry draws a picture on first request by trying the analysis, pane
 * and splash drawers in turn, converts it to RGB32 and records two bounding boxes. bitmap and
 * hasBitmap are lookups through bitmapEntry.
 */
#include "paint/bitmaps.h"

#include <unordered_map>

#include "paint/bitmaps_internal.h"

namespace vexto {

namespace {

template <typename Keep>
BitmapBox boxOf(const QImage& img, Keep keep) {
    // The box starts inverted (left at the width, right at 0), so any kept pixel shrinks it. If no
    // pixel is kept, right stays at or below left and the box is reset to all zeros.
    BitmapBox b{img.width(), img.height(), 0, 0};
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The top byte is masked off, so only the colour takes part in the test.
            if (!keep(line[x] & 0xFFFFFFu)) continue;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x + 1);
            b.bottom = std::max(b.bottom, y + 1);
        }
    }
    if (b.right <= b.left) b = {};
    return b;
}

BitmapEntry makeEntry(QImage img) {
    if (img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
    BitmapEntry e;
    // andBox bounds the pixels that are not white, and orBox bounds the pixels that are not black.
    e.andBox = boxOf(img, [](std::uint32_t v) { return v != 0xFFFFFFu; });
    e.orBox = boxOf(img, [](std::uint32_t v) { return v != 0u; });
    e.image = std::move(img);
    return e;
}

}  // namespace

// Pictures are drawn on first use and kept for the run (entries never move once made).
const BitmapEntry* bitmapEntry(int id) {
    // unordered_map never moves its elements on rehash, so the returned pointers stay valid. An id
    // that no drawer knows is not stored, so it is drawn again on each request.
    static std::unordered_map<int, BitmapEntry> cache;
    auto it = cache.find(id);
    if (it != cache.end()) return &it->second;
    QImage img = bitmaps::drawAnalysisBitmap(id);
    if (img.isNull()) img = bitmaps::drawPaneBitmap(id);
    if (img.isNull()) img = bitmaps::drawSplashBitmap(id);
    if (img.isNull()) return nullptr;
    return &cache.emplace(id, makeEntry(std::move(img))).first->second;
}

const QImage& bitmap(int id) {
    // An unknown id gets a reference to this shared null image.
    static const QImage none;
    const BitmapEntry* e = bitmapEntry(id);
    return e ? e->image : none;
}

bool hasBitmap(int id) { return bitmapEntry(id) != nullptr; }

QImage bitmaps::blank(int width, int height, Colour background) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(toQRgb(background));
    return img;
}

}  // namespace vexto
