#pragma once
// The picture of an analysis view's client area: the field of the sport, then the marks.
#include "analysis/marked_events.h"
#include "model/sport.h"

#include <QImage>

#include <cstdint>

#include "paint/canvas.h"

namespace vexto {

struct AnalysisViewState {
    SportKind sport = SportKind::Soccer;
    std::uint32_t attackIndication = 0;  // soccer: 0 left, 1 right, 2 none
    bool insertMode = false;             // the field shows the insert badge
};

// Paints the whole canvas as the analysis view shows it.
void paintAnalysisView(Canvas& canvas, const AnalysisViewState& state, const MarkedEventList& marks);
// The same, off screen, at a client size of width x height (RGB32).
QImage renderAnalysisPicture(int width, int height, const AnalysisViewState& state,
                             const MarkedEventList& marks);

}  // namespace vexto
