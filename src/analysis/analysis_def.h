#pragma once
// The one record of graphic-analysis settings, and the filter it defines.
#include <array>
#include <cstddef>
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

// Seconds from the start of period 1; a period counts as 4800 seconds, so period 1 minute 80
// equals period 2 minute 0. Signed: period 0 lies before period 1. Wide enough that no
// stored value overflows.
std::int64_t gameSeconds(std::uint32_t period, std::uint32_t minutes, std::uint32_t seconds);

bool passesFilters(const AnalysisDef& def, const EventRecord& e);

// The batch output's settings for one step, written into the one AnalysisDef so that the
// wizard shows the last of them afterwards.
// Per action: player numbers (shape 20), white for the correct executions (mask 3) or
// 0x6060FF for the wrong ones (mask 4); player filter off, time filter off.
void setBatchActionStep(AnalysisDef& def, std::uint32_t actionCode, bool wrong);
// Per player: the player filter on with this one number, the action filter on with one code;
// the time filter is left alone.
void setBatchPlayerStep(AnalysisDef& def, std::int32_t shirtNumber, std::uint32_t actionCode,
                        std::uint32_t markerShape, bool wrong);
// Marker shape of action k (0-based) in the per-player images: the eight shapes 4..11 for
// the first eight actions, then the action's ordinal number (k + 1) as text, so that every
// action keeps a visible mark of its own.
std::uint32_t batchPlayerShape(std::size_t k);
constexpr std::uint32_t kBatchCorrectColour = 0xFFFFFF;
constexpr std::uint32_t kBatchWrongColour = 0x6060FF;

}  // namespace vexto
