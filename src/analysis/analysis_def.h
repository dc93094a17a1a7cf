#pragma once
// The one record of graphic-analysis settings, and the filter it defines.
#include <array>
#include <cstdint>

#include "model/event_list.h"

namespace vexto {

constexpr std::uint32_t kUseRosterMarkers = 5000;
constexpr std::size_t kMaxFilterActions = 10;
constexpr std::size_t kMaxFilterPlayers = 15;
constexpr std::int32_t kSecondsPerPeriod = 4800;

enum : std::uint32_t { kRelationsNone = 0, kRelationsTraceCarries = 2 };

struct GameTime {
    std::uint32_t period = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    bool operator==(const GameTime&) const = default;
};

struct AnalysisDef {
    std::uint32_t markerShape = 4;  // 4..11, 20, or kUseRosterMarkers
    std::uint32_t markerColour = 0;
    bool actionFilterEnabled = false;
    bool playerFilterEnabled = false;
    std::uint32_t actionCount = 0;
    std::array<std::uint32_t, kMaxFilterActions> actionCodes{};
    std::uint32_t outcomeMask = 0;  // 0, 3 correct, 4 wrong, 7 both
    std::uint32_t playerCount = 0;
    std::array<std::uint32_t, kMaxFilterPlayers> playerNumbers{};
    bool timeFilterEnabled = false;
    GameTime from;
    GameTime to;
    std::uint32_t relations = kRelationsNone;
    bool operator==(const AnalysisDef&) const = default;
};

bool passesFilters(const AnalysisDef& def, const EventRecord& e);

}  // namespace vexto
