/*
 * Turns an event list into marks using an analysis definition's filters and marker, and works out
 * the window sizes that keep an analysis view in the field's proportions. addAnalysis walks the
 * events once and calls passesFilters once per event, carrying each answer forward as the current
 * event's result.
 */
#include "analysis/marked_events.h"

#include <cmath>

namespace vexto {

namespace {

// When a roster number has several players, findNumber's answer decides which marker is used. A
// missing player falls back to the default cross.
Marker markerFor(const AnalysisDef& def, const EventRecord& e, const TeamRoster& roster) {
    if (def.markerShape == kUseRosterMarkers) {
        const Player* p = roster.findNumber(static_cast<std::int32_t>(e.player));
        if (!p) return kDefaultMarker;
        Marker m = p->marker;
        // A roster player's number marker shows that player's number; the roster itself
        // keeps shape 20.
        if (m.shape == kShapePlayerNumber) m.shape += static_cast<std::uint32_t>(p->number);
        return m;
    }
    Marker m{def.markerShape, def.markerColour};
    if (m.shape == kShapePlayerNumber) m.shape += e.player;
    return m;
}

}  // namespace

std::size_t addAnalysis(MarkedEventList& marks, const AnalysisDef& def, const EventList& events,
                        const TeamRoster& roster, bool traceCarries) {
    std::size_t added = 0;
    const std::size_t n = events.size();
    // Whether the successor passes is asked once per event, not twice.
    bool passes = n > 0 && passesFilters(def, events[0]);
    for (std::size_t k = 0; k < n; ++k) {
        const bool nextPasses = k + 1 < n && passesFilters(def, events[k + 1]);
        if (passes) {
            const EventRecord& e = events[k];
            MarkedEvent mark{e, markerFor(def, e, roster), false};
            // The link needs the next event to pass, since only then is it the next mark in the
            // list and the line joins two marks.
            if (traceCarries && nextPasses &&
                (e.actionCode == kConductionCode || events[k + 1].actionCode == kConductionCode))
                mark.linkToNext = true;
            marks.push_back(mark);
            ++added;
        }
        passes = nextPasses;
    }
    return added;
}

bool deleteAllMarkers(MarkedEventList& marks) {
    if (marks.empty()) return false;
    marks.clear();
    // Also releases the list's storage, not only its elements.
    marks.shrink_to_fit();
    return true;
}

std::optional<WindowSize> proportionalWindowSize(WindowSize window, WindowSize client,
                                                 SportKind sport) {
    const double unitsY = sportInfo(sport).unitsY;
    const double b = kUnitsX / unitsY;
    if (client.width <= 0 && client.height <= 0) return std::nullopt;  // nothing to keep
    const double a = client.height > 0 ? static_cast<double>(client.width) / client.height
                                       : HUGE_VAL;
    // With units Y 165, b is 2. A client of 400 x 250 gives a = 1.6 and m = 1.25, which reaches
    // 1.1, so the new height is the border plus 400 * 165 / 330 = 200.
    const double m = a > b ? a / b : b / a;
    if (m < 1.1) return std::nullopt;
    const double borderHeight = window.height - client.height;
    // The window width comes out unchanged: client width plus the border width.
    return WindowSize{client.width + (window.width - client.width),
                      static_cast<int>(borderHeight + client.width * unitsY / kUnitsX)};
}

int proportionalClientHeight(int clientWidth, SportKind sport) {
    return static_cast<int>(clientWidth * sportInfo(sport).unitsY / kUnitsX);
}

}  // namespace vexto
