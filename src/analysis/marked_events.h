#pragma once
// The marks that analyses add, each with its own marker.
#include <cstdint>
#include <vector>

#include "analysis/analysis_def.h"
#include "model/event_list.h"
#include "model/roster.h"

namespace vexto {

struct MarkedEvent {
    EventRecord event;   // copy taken when the analysis was added
    Marker marker;
    bool linkToNext = false;  // draw a line to the next mark
    bool operator==(const MarkedEvent&) const = default;
};

using MarkedEventList = std::vector<MarkedEvent>;

// Appends a mark for every event that passes the settings. Returns the number added.
std::size_t addAnalysis(MarkedEventList& marks, const AnalysisDef& def, const EventList& events,
                        const TeamRoster& roster, bool traceCarries);
// Empties the list; returns whether there was anything to remove.
bool deleteAllMarkers(MarkedEventList& marks);

}  // namespace vexto
