#pragma once
// Program-wide state that loading a session, a new game or a sport change leaves alone.
#include <cstdint>

#include "analysis/analysis_def.h"
#include "analysis/marked_events.h"
#include "model/roster.h"

namespace vexto {

enum class BatchPhase { PerAction = 0, PerPlayer = 1 };

struct ProgramState {
    AnalysisDef analysis;
    MarkedEventList marks;
    std::uint32_t attackIndication = 0;  // 0 left, 1 right, 2 none (soccer field picture)
    bool autosave = false;
    BatchPhase batchPhase = BatchPhase::PerAction;
    // The one current marker is the marker pair of the analysis settings.
    Marker currentMarker() const { return {analysis.markerShape, analysis.markerColour}; }
};

}  // namespace vexto
