/*
 * Recolours a field already painted on a canvas with the heatmap's density. Each pixel whose
 * colour equals one of the sport's surface colours takes that surface's ramp colour at the pixel's
 * level; every other pixel keeps its colour. paintHeatmapView paints the field, then the density,
 * then the insert badge, and renderHeatmapPicture does the same into a new RGB32 image.
 */
#include "analysis/heatmap_painter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "paint/field_painter.h"

namespace vexto {

namespace {
constexpr int kInsertBadge = 335;
}

void paintHeatmap(Canvas& canvas, const Heatmap& heatmap) {
    if (heatmap.count() == 0) return;
    const int w = canvas.width(), h = canvas.height();
    if (w <= 0 || h <= 0) return;
    // Only the ground and the painted areas take the density: every other pixel is a line, a
    // word or a mark of the field and stays on top.
    const std::vector<Colour> surfaces = fieldSurfaceColours(heatmap.sport());
    std::vector<std::uint32_t> surfaceRgb;
    std::vector<std::array<std::uint32_t, kHeatLevels>> ramps;
    for (Colour c : surfaces) {
        surfaceRgb.push_back(toQRgb(c));
        ramps.push_back(heatRamp(c));
        // The ramp is converted to the image's pixel format, so each level can be written straight
        // into a scan line.
        for (std::uint32_t& r : ramps.back()) r = toQRgb(r);
    }
    const HeatmapRaster raster(heatmap, w, h);
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(w));
    QImage& image = canvas.image();
    for (int y = 0; y < h; ++y) {
        raster.row(y, levels.data());
        auto* px = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint8_t level = levels[static_cast<std::size_t>(x)];
            if (level == 0) continue;
            // The top byte is set before the comparison, so only the colour bytes decide which
            // surface a pixel matches.
            const std::uint32_t c = px[x] | 0xFF000000u;
            for (std::size_t s = 0; s < surfaceRgb.size(); ++s)
                if (c == surfaceRgb[s]) {
                    px[x] = ramps[s][level];
                    break;
                }
        }
    }
}

void paintHeatmapView(Canvas& canvas, const AnalysisViewState& state, const MarkedEventList& marks) {
    paintField(canvas, state.sport, state.attackIndication);
    Heatmap heatmap(state.sport);
    heatmap.addMarks(marks);
    paintHeatmap(canvas, heatmap);
    if (state.insertMode) canvas.putBitmap(5, 5, kInsertBadge);
}

QImage renderHeatmapPicture(int width, int height, const AnalysisViewState& state, const MarkedEventList& marks) {
    QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    // A zero width or height gives a null image, which is returned unpainted.
    if (image.isNull()) return image;
    {
        Canvas canvas(image);
        paintHeatmapView(canvas, state, marks);
    }
    return image;
}

}  // namespace vexto
