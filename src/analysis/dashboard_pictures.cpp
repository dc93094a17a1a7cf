/*
 * Draws the report page's three pictures off screen and encodes each as GIF: every event marked
 * with roster markers, and heatmaps of the correct and the wrong events on the field, all at one
 * size taken from the width and sport.
 */
#include "analysis/dashboard_pictures.h"

#include <QImage>

#include "analysis/analysis_picture.h"
#include "analysis/heatmap_painter.h"
#include "analysis/marked_events.h"
#include "analysis/weirdgif.h"
#include "paint/field_painter.h"

namespace vexto {

namespace {

bool encode(const QImage& image, std::string& gif, std::string& error) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    // The encoder takes the line length in pixels, not bytes.
    const auto stride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(std::uint32_t);
    return encodeGif(gif, image.width(), image.height(), pixels, stride, nullptr, error);
}

QImage heatPicture(const Session& s, int width, int height, const Heatmap& heatmap) {
    QImage image(width, height, QImage::Format_RGB32);
    {
        // The canvas is closed in its own scope before the image is returned.
        Canvas canvas(image);
        paintField(canvas, s.sport, 0);
        paintHeatmap(canvas, heatmap);
    }
    return image;
}

}  // namespace

bool renderDashboardPictures(const Session& s, int width, DashboardPictures& out, std::string& error) {
    const int height = proportionalClientHeight(width, s.sport);
    // Width and height are set even when an encoding later fails.
    out.width = width;
    out.height = height;
    AnalysisDef all;
    all.markerShape = kUseRosterMarkers;
    MarkedEventList marks;
    addAnalysis(marks, all, s.events, s.roster, false);
    if (!encode(renderAnalysisPicture(width, height, {s.sport, 0, false}, marks), out.markers, error)) return false;

    // Correct and wrong by the counting rule, so the two maps hold every event between them.
    Heatmap correct(s.sport), wrong(s.sport);
    for (const EventRecord& e : s.events) (isWrong(e) ? wrong : correct).add(e.x, e.y);
    // && stops at the first failure, leaving its reason in `error`.
    return encode(heatPicture(s, width, height, correct), out.heatCorrect, error) &&
           encode(heatPicture(s, width, height, wrong), out.heatWrong, error);
}

}  // namespace vexto
