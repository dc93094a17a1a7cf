/*
 * Pure helpers for the status pane: where the watch block and its button lie for a client width,
 * how watch-menu ids map to 1-based action numbers, and what the pane shows for a session.
 */
#include "input/status_pane.h"

#include "model/session.h"
#include "numbers/outcome_counts.h"

namespace vexto {

bool statusWide(int cw) { return cw >= 371; }

PixelPoint watchBlockOrigin(int cw) { return statusWide(cw) ? PixelPoint{170, 2} : PixelPoint{3, 35}; }

// The button starts one pixel inside the block's origin: at width 371 a press at (171, 3) hits,
// and at 370 one at (4, 36) does.
bool watchButtonHit(int cw, int x, int y) {
    if (statusWide(cw)) return x >= 171 && x < 218 && y >= 3 && y < 26;
    return x >= 4 && x < 52 && y >= 36 && y < 59;
}

int watchMenuDefaultId(std::int32_t watched) { return watched == 0 ? kWatchNoneId : watched + 99; }

// Ids 100 to 199 give actions 1 to 100, so 102 gives 3, and 200 gives 0, no action.
std::optional<std::int32_t> watchedActionForId(int id) {
    if (id >= 100 && id <= 199) return id - 99;
    if (id == kWatchNoneId) return 0;
    return std::nullopt;
}

std::optional<std::uint32_t> watchedActionCode(const Session& s) {
    const std::int32_t k = s.watchedAction;
    if (k < 1 || static_cast<std::size_t>(k) > s.actions.size()) return std::nullopt;
    return s.actions[static_cast<std::size_t>(k) - 1].code;
}

StatusView statusView(const Session& s, const OutcomeCounts& watched) {
    StatusView v;
    v.attackDirection = s.attackDirection;
    // With no valid watched action the view keeps no name; with a name but no events it has no
    // counts line.
    if (!watchedActionCode(s)) return v;
    v.watchedName = s.actions[static_cast<std::size_t>(s.watchedAction) - 1].name;
    if (!s.events.empty()) {
        v.hasCounts = true;
        v.correct = watched.correct;
        v.wrong = watched.wrong;
    }
    return v;
}

StatusView statusView(const Session& s) {
    const std::optional<std::uint32_t> code = watchedActionCode(s);
    return statusView(s, code ? countOutcomes(s.events, *code, std::nullopt) : OutcomeCounts{});
}

std::string watchCountsText(std::uint32_t correct, std::uint32_t wrong) {
    return std::to_string(correct) + " / " + std::to_string(wrong) + " (" + std::to_string(correct + wrong) + ")";
}

}  // namespace vexto
