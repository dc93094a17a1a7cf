/*
 * Draws an analysis view onto a canvas: the sport's field, then the insert badge in insert mode,
 * then the marks. renderAnalysisPicture does the same into a new RGB32 image.
 */
#include "analysis/analysis_picture.h"

#include <algorithm>

#include "analysis/marker_painter.h"
#include "paint/field_painter.h"

namespace vexto {

namespace {
constexpr int kInsertBadge = 335;
}

void paintAnalysisView(Canvas& canvas, const AnalysisViewState& state, const MarkedEventList& marks) {
    paintField(canvas, state.sport, state.attackIndication);
    if (state.insertMode) canvas.putBitmap(5, 5, kInsertBadge);
    paintMarkers(canvas, marks, state.sport);
}

QImage renderAnalysisPicture(int width, int height, const AnalysisViewState& state,
                             const MarkedEventList& marks) {
    // Negative sizes are clamped to 0, which gives a null image that is returned without painting.
    QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    if (image.isNull()) return image;
    {
        Canvas canvas(image);
        paintAnalysisView(canvas, state, marks);
    }
    return image;
}

}  // namespace vexto
