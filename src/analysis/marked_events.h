#pragma once
// The marks that analyses add, each with its own marker.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/analysis_def.h"
#include "model/event_list.h"
#include "model/roster.h"
#include "model/sport.h"

namespace vexto {

struct MarkedEvent {
    EventRecord event;   // copy taken when the analysis was added
    Marker marker;
    bool linkToNext = false;  // draw a line to the next mark
    bool operator==(const MarkedEvent&) const = default;
};

using MarkedEventList = std::vector<MarkedEvent>;

// Appends a mark for every event that passes the settings, in event order. Returns the
// number added. With roster markers (shape kUseRosterMarkers) an event takes the marker of
// the first roster player with its number; an event of a player who is not on the roster
// (the anonymous player 0, a removed player) gets kDefaultMarker, so that every selected
// event is still drawn. A marker of shape 20 shows the event's player number.
// traceCarries: a mark is linked to the next when the event that follows it in the list
// passes too and either of the two is a carry point (code 7006).
std::size_t addAnalysis(MarkedEventList& marks, const AnalysisDef& def, const EventList& events,
                        const TeamRoster& roster, bool traceCarries);
// Empties the list; returns whether there was anything to remove.
bool deleteAllMarkers(MarkedEventList& marks);

// The black cross of start-up, for an event whose player has no roster marker.
constexpr Marker kDefaultMarker{kShapeCross, 0};

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// An analysis view keeps the field's proportions: after a size change to a client area of
// W x H it compares a = W / H with b = 330 / units Y. When the larger of a/b and b/a reaches
// 1.1 the window is resized, keeping the client width, so that the client height becomes
// W x units Y / 330. Returns the new window size, or nothing when the window stays.
std::optional<WindowSize> proportionalWindowSize(WindowSize window, WindowSize client,
                                                 SportKind sport);
// The client height an analysis view of client width W settles on: trunc(W x units Y / 330).
int proportionalClientHeight(int clientWidth, SportKind sport);

}  // namespace vexto
