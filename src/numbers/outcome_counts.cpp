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

// Maps a handful of 32-bit keys (action codes, shirt numbers) to 0..n-1, and every other key
// to n. Keys close together, the usual case, go through a direct table without a branch;
// scattered keys through a small open-addressing hash. Keeping lookups branch-free keeps the
// tally near the speed of a plain walk over the events.
class KeyIndex {
public:
    explicit KeyIndex(const std::vector<std::uint32_t>& distinct)
        : absent_(static_cast<std::uint32_t>(distinct.size())) {
        if (distinct.empty()) {
            direct_.assign(1, absent_);
            return;
        }
        const auto [lo, hi] = std::minmax_element(distinct.begin(), distinct.end());
        base_ = *lo;
        const std::uint64_t span = static_cast<std::uint64_t>(*hi) - *lo + 1;
        if (span <= kDirectSpan) {
            // One extra entry past the span answers every key outside it.
            direct_.assign(static_cast<std::size_t>(span) + 1, absent_);
            span_ = static_cast<std::uint32_t>(span);
            for (std::size_t i = 0; i < distinct.size(); ++i)
                direct_[distinct[i] - base_] = static_cast<std::uint32_t>(i);
            return;
        }
        std::size_t cap = 8;
        while (cap < 2 * distinct.size()) cap *= 2;
        mask_ = cap - 1;
        keys_.assign(cap, 0);
        slots_.assign(cap, kEmpty);
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            std::size_t h = hash(distinct[i]);
            while (slots_[h] != kEmpty) h = (h + 1) & mask_;
            keys_[h] = distinct[i];
            slots_[h] = static_cast<std::uint32_t>(i);
        }
    }

    bool direct() const { return !direct_.empty(); }
    std::uint32_t absent() const { return absent_; }

    std::uint32_t findDirect(std::uint32_t key) const {
        // Keys below the base wrap to large values and land on the extra entry too.
        return direct_[std::min(key - base_, span_)];
    }

    std::uint32_t findHashed(std::uint32_t key) const {
        for (std::size_t h = hash(key);; h = (h + 1) & mask_) {
            const std::uint32_t s = slots_[h];
            if (s == kEmpty) return absent_;
            if (keys_[h] == key) return s;
        }
    }

private:
    static constexpr std::uint64_t kDirectSpan = 4096;
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    std::size_t hash(std::uint32_t key) const { return (key * 0x9E3779B1u >> 7) & mask_; }

    std::uint32_t absent_;
    std::uint32_t base_ = 0;
    std::uint32_t span_ = 0;
    std::vector<std::uint32_t> direct_;
    std::size_t mask_ = 0;
    std::vector<std::uint32_t> keys_;
    std::vector<std::uint32_t> slots_;
};

// The counting walk, one instance per kind of lookup so the loop itself has no branch.
// Row `codes` of the cells takes the events whose code is in no table entry and is dropped.
template <class CodeOf, class NumberOf>
void countPass(const EventRecord* e, std::size_t n, CodeOf codeOf, NumberOf numberOf,
               std::size_t columns, std::uint32_t* cells) {
    for (std::size_t k = 0; k < n; ++k, ++e) {
        const std::size_t c = codeOf(e->actionCode);
        const std::size_t p = numberOf(e->player);
        ++cells[(c * columns + p) * 2 + (e->outcome == kOutcomeWrong ? 1 : 0)];
    }
}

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
    std::vector<std::uint32_t> cells((distinctCodes.size() + 1) * columns_ * 2, 0);

    const KeyIndex codeIndex(distinctCodes);
    const KeyIndex numberIndex(distinctNumbers);
    const std::size_t n = std::min(limit, events.size());
    const EventRecord* first = events.records().data();
    auto withNumbers = [&](auto codeOf) {
        if (numberIndex.direct())
            countPass(first, n, codeOf, [&](std::uint32_t k) { return numberIndex.findDirect(k); },
                      columns_, cells.data());
        else
            countPass(first, n, codeOf, [&](std::uint32_t k) { return numberIndex.findHashed(k); },
                      columns_, cells.data());
    };
    if (codeIndex.direct())
        withNumbers([&](std::uint32_t k) { return codeIndex.findDirect(k); });
    else
        withNumbers([&](std::uint32_t k) { return codeIndex.findHashed(k); });
    cells.resize(distinctCodes.size() * columns_ * 2);  // drop the row of unknown codes
    cells_ = std::move(cells);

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
