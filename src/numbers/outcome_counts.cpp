#include "numbers/outcome_counts.h"

#include <algorithm>

namespace vexto {

OutcomeCounts countOutcomes(const EventList& events, std::uint32_t code,
                            std::optional<std::int32_t> player, std::size_t limit) {
    OutcomeCounts c;
    const std::size_t n = std::min(limit, events.size());
    const auto number = player ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*player))
                               : std::nullopt;
    for (std::size_t k = 0; k < n; ++k) {
        const EventRecord& e = events[k];
        if (e.actionCode != code) continue;
        if (number && e.player != *number) continue;
        if (isWrong(e))
            ++c.wrong;
        else
            ++c.correct;
    }
    return c;
}

namespace {

// Maps a handful of 32-bit keys (action codes, shirt numbers) to 0..n-1. Keys close together,
// the usual case, go through a direct table; scattered keys through a small open-addressing
// hash. Either way a lookup costs a few instructions, which keeps the tally near the speed of
// a plain walk over the events.
class KeyIndex {
public:
    explicit KeyIndex(const std::vector<std::uint32_t>& distinct) {
        if (distinct.empty()) return;
        const auto [lo, hi] = std::minmax_element(distinct.begin(), distinct.end());
        base_ = *lo;
        const std::uint64_t span = static_cast<std::uint64_t>(*hi) - *lo + 1;
        if (span <= kDirectSpan) {
            direct_.assign(static_cast<std::size_t>(span), -1);
            for (std::size_t i = 0; i < distinct.size(); ++i)
                direct_[distinct[i] - base_] = static_cast<std::int32_t>(i);
            return;
        }
        hashed_ = true;
        std::size_t cap = 8;
        while (cap < 2 * distinct.size()) cap *= 2;
        mask_ = cap - 1;
        keys_.assign(cap, 0);
        slots_.assign(cap, -1);
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            std::size_t h = hash(distinct[i]);
            while (slots_[h] >= 0) h = (h + 1) & mask_;
            keys_[h] = distinct[i];
            slots_[h] = static_cast<std::int32_t>(i);
        }
    }

    std::int32_t find(std::uint32_t key) const {
        if (!hashed_) {
            const std::uint32_t k = key - base_;  // wraps for keys below the base
            return k < direct_.size() ? direct_[k] : -1;
        }
        for (std::size_t h = hash(key);; h = (h + 1) & mask_) {
            const std::int32_t s = slots_[h];
            if (s < 0 || keys_[h] == key) return s;
        }
    }

private:
    static constexpr std::uint64_t kDirectSpan = 4096;
    std::size_t hash(std::uint32_t key) const { return (key * 0x9E3779B1u >> 7) & mask_; }

    bool hashed_ = false;
    std::uint32_t base_ = 0;
    std::vector<std::int32_t> direct_;
    std::size_t mask_ = 0;
    std::vector<std::uint32_t> keys_;
    std::vector<std::int32_t> slots_;
};

// Distinct keys in first-seen order, and for every input its position among them.
std::vector<std::uint32_t> distinctKeys(const std::vector<std::uint32_t>& keys,
                                        std::vector<std::int32_t>& position) {
    std::vector<std::uint32_t> distinct;
    position.clear();
    for (std::uint32_t k : keys) {
        auto it = std::find(distinct.begin(), distinct.end(), k);
        if (it == distinct.end()) {
            distinct.push_back(k);
            it = distinct.end() - 1;
        }
        position.push_back(static_cast<std::int32_t>(it - distinct.begin()));
    }
    return distinct;
}

}  // namespace

OutcomeTally::OutcomeTally(const EventList& events, const ActionTable& actions,
                           const TeamRoster& roster, std::size_t limit) {
    std::vector<std::uint32_t> codes;
    codes.reserve(actions.size());
    for (const ActionDef& a : actions) codes.push_back(a.code);
    const std::vector<std::uint32_t> distinctCodes = distinctKeys(codes, actionSlot_);

    std::vector<std::uint32_t> numbers;
    for (std::size_t i = 0; i < roster.size(); ++i)
        numbers.push_back(static_cast<std::uint32_t>(roster[i].number));
    const std::vector<std::uint32_t> distinctNumbers = distinctKeys(numbers, playerSlot_);

    // The last column gathers the events of players outside the roster (and player 0), which
    // count for the team only.
    columns_ = distinctNumbers.size() + 1;
    const auto other = static_cast<std::int32_t>(distinctNumbers.size());
    cells_.assign(distinctCodes.size() * columns_ * 2, 0);

    const KeyIndex codeIndex(distinctCodes);
    const KeyIndex numberIndex(distinctNumbers);
    const std::size_t n = std::min(limit, events.size());
    const EventRecord* e = events.records().data();
    for (std::size_t k = 0; k < n; ++k, ++e) {
        const std::int32_t c = codeIndex.find(e->actionCode);
        if (c < 0) continue;
        std::int32_t p = numberIndex.find(e->player);
        if (p < 0) p = other;
        ++cells_[(static_cast<std::size_t>(c) * columns_ + static_cast<std::size_t>(p)) * 2 +
                 (e->outcome == kOutcomeWrong ? 1 : 0)];
    }

    team_.assign(distinctCodes.size(), {});
    for (std::size_t c = 0; c < distinctCodes.size(); ++c)
        for (std::size_t p = 0; p < columns_; ++p) {
            team_[c].correct += cells_[(c * columns_ + p) * 2];
            team_[c].wrong += cells_[(c * columns_ + p) * 2 + 1];
        }
}

OutcomeCounts OutcomeTally::team(std::size_t actionIndex) const {
    if (actionIndex >= actionSlot_.size()) return {};
    return team_[static_cast<std::size_t>(actionSlot_[actionIndex])];
}

OutcomeCounts OutcomeTally::player(std::size_t actionIndex, std::size_t rosterIndex) const {
    if (actionIndex >= actionSlot_.size() || rosterIndex >= playerSlot_.size()) return {};
    const std::size_t cell = (static_cast<std::size_t>(actionSlot_[actionIndex]) * columns_ +
                              static_cast<std::size_t>(playerSlot_[rosterIndex])) * 2;
    return {cells_[cell], cells_[cell + 1]};
}

}  // namespace vexto
