/*
 * Converts game clock readings to seconds, applies analysis settings as an event filter, and
 * writes the settings of each batch step into the one AnalysisDef.
 */
#include "analysis/analysis_def.h"

#include <algorithm>

#include "model/roster.h"

namespace vexto {

std::int64_t gameSeconds(std::uint32_t period, std::uint32_t minutes, std::uint32_t seconds) {
    // Period 2 at 3:10 gives 4800 + 180 + 10 = 4990; period 0 at 1:00 gives -4740.
    return (static_cast<std::int64_t>(period) - 1) * kSecondsPerPeriod +
           static_cast<std::int64_t>(minutes) * 60 + static_cast<std::int64_t>(seconds);
}

namespace {

template <std::size_t N>
bool listHolds(const std::array<std::uint32_t, N>& values, std::uint32_t count, std::uint32_t v) {
    // The count is never trusted past the array.
    const auto n = std::min<std::size_t>(count, N);
    // A count of zero makes the list hold nothing, so the filter then rejects every event.
    return std::find(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n), v) !=
           values.begin() + static_cast<std::ptrdiff_t>(n);
}

}  // namespace

bool passesFilters(const AnalysisDef& def, const EventRecord& e) {
    // The time window is inclusive at both ends.
    if (def.timeFilterEnabled) {
        const auto t = gameSeconds(e.period, e.minutes, e.seconds);
        if (t < gameSeconds(def.from.period, def.from.minutes, def.from.seconds)) return false;
        if (t > gameSeconds(def.to.period, def.to.minutes, def.to.seconds)) return false;
    }
    if (def.playerFilterEnabled && !listHolds(def.playerNumbers, def.playerCount, e.player))
        return false;
    if (def.actionFilterEnabled) {
        if (!listHolds(def.actionCodes, def.actionCount, e.actionCode)) return false;
        // A zero mask rejects every event; otherwise any shared bit passes, so outcome 3 passes
        // mask 7 but not mask 4.
        if (def.outcomeMask == 0) return false;
        if ((e.outcome & def.outcomeMask) == 0) return false;
    }
    return true;
}

// Only the fields set here change; the time window, relations and the player list's contents stay
// as they were.
void setBatchActionStep(AnalysisDef& def, std::uint32_t actionCode, bool wrong) {
    def.markerShape = kShapePlayerNumber;
    def.markerColour = wrong ? kBatchWrongColour : kBatchCorrectColour;
    def.playerFilterEnabled = false;
    def.actionFilterEnabled = true;
    def.actionCount = 1;
    def.actionCodes[0] = actionCode;
    def.outcomeMask = wrong ? kOutcomeWrong : kOutcomeCorrect;
    def.timeFilterEnabled = false;
}

void setBatchPlayerStep(AnalysisDef& def, std::int32_t shirtNumber, std::uint32_t actionCode,
                        std::uint32_t markerShape, bool wrong) {
    def.markerShape = markerShape;
    def.markerColour = wrong ? kBatchWrongColour : kBatchCorrectColour;
    def.playerFilterEnabled = true;
    def.playerCount = 1;
    // A negative shirt number wraps to a large unsigned value.
    def.playerNumbers[0] = static_cast<std::uint32_t>(shirtNumber);
    def.actionFilterEnabled = true;
    def.actionCount = 1;
    def.actionCodes[0] = actionCode;
    def.outcomeMask = wrong ? kOutcomeWrong : kOutcomeCorrect;
}

std::uint32_t batchPlayerShape(std::size_t k) {
    // k = 0 gives kShapeCross, k = 7 gives kShapeCross + 7, and k = 8 gives kShapePlayerNumber +
    // 9.
    if (k < 8) return kShapeCross + static_cast<std::uint32_t>(k);
    return kShapePlayerNumber + static_cast<std::uint32_t>(k + 1);
}

}  // namespace vexto
