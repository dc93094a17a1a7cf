#pragma once
// The heatmap picture of an analysis view: the density of its marked events over the field,
// with the field's lines and words drawn over the density.
#include <QImage>

#include "analysis/analysis_picture.h"
#include "analysis/heatmap.h"
#include "analysis/marked_events.h"
#include "paint/canvas.h"

namespace vexto {

// Paints the whole canvas: the field of the sport, the density of the marks' positions on
// its ground and painted areas, and the insert badge. Without marks it is the bare field.
void paintHeatmapView(Canvas& canvas, const AnalysisViewState& state, const MarkedEventList& marks);
// The density of any positions over the field already on the canvas.
void paintHeatmap(Canvas& canvas, const Heatmap& heatmap);
// The same as paintHeatmapView, off screen, at width x height (RGB32).
QImage renderHeatmapPicture(int width, int height, const AnalysisViewState& state, const MarkedEventList& marks);

}  // namespace vexto
