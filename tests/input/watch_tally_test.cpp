// The status pane's running tally of the watched action against a full count, through
// random sequences of every session operation, undo and redo included.
#include "input/watch_tally.h"

#include <gtest/gtest.h>

#include "input/status_pane.h"
#include "model/change_log.h"
#include "model/session.h"
#include "support/fakes.h"
#include "support/random_changes.h"

namespace vexto {
namespace {

// Hands the row notifications to the tally as the status pane does.
class TallyFeed : public SessionObserver {
public:
    TallyFeed(const Session& s, WatchTally& tally) : s_(s), tally_(tally) {}
    void eventsInserted(std::size_t first, std::size_t count, RowFocus) override { tally_.inserted(s_, first, count); }
    void eventsRemoved(std::size_t, const std::vector<EventRecord>& removed) override { tally_.removed(removed); }
    void eventChanged(std::size_t, const EventRecord& before, const EventRecord& after) override {
        tally_.changed(before, after);
    }
    void eventsReset() override { tally_.invalidate(); }
    void watchedActionChanged(std::int32_t) override { tally_.invalidate(); }
    void actionButtonsRebuilt() override { tally_.invalidate(); }

private:
    const Session& s_;
    WatchTally& tally_;
};

OutcomeCounts fullCount(const Session& s) {
    const auto code = watchedActionCode(s);
    return code ? countOutcomes(s.events, *code, std::nullopt) : OutcomeCounts{};
}

TEST(WatchTally, FollowsEveryChangeAsAFullCountWould) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Session s;
        FieldInput pane;
        WatchTally tally;
        TallyFeed feed(s, tally);
        test::RandomPrompter prompter(rng);
        test::ManualTime time;
        ChangeLog log;
        Ports ports{prompter, feed, time, &log};
        for (int step = 0; step < 400; ++step) {
            time.t += rng() % 5;
            test::randomOperation(s, pane, ports, rng, true);
            // Mostly watch something, so that commits, edits and deletes meet the tally.
            if (s.watchedAction == 0 && rng() % 3 == 0)
                setWatchedAction(s, ports, 1 + static_cast<std::int32_t>(rng() % s.actions.size()));
            // Read now and then only: several changes pile up between two reads.
            if (rng() % 4 == 0) {
                ASSERT_EQ(tally.counts(s), fullCount(s)) << "step " << step;
            }
        }
        EXPECT_EQ(tally.counts(s), fullCount(s));
    }
}

TEST(WatchTally, CountsRowsByOutcomeAndRecountsWhenTheWatchedActionChanges) {
    test::FakePorts f;
    Session s;
    WatchTally tally;
    s.watchedAction = 1;  // "Passe", 7000
    EXPECT_EQ(tally.counts(s), OutcomeCounts{});
    // Rows arrive as the list already holds them.
    for (std::uint8_t o : {3, 4, 3, 0}) s.events.append({1, 1, 0, 0, 7000, o, 0, 0});
    s.events.append({1, 1, 0, 0, 7001, 4, 0, 0});
    tally.inserted(s, 0, 5);
    EXPECT_EQ(tally.counts(s), (OutcomeCounts{3, 1}));
    tally.changed(s.events[1], {1, 1, 0, 0, 7000, 3, 0, 0});  // wrong becomes correct
    EXPECT_EQ(tally.counts(s), (OutcomeCounts{4, 0}));
    tally.changed(s.events[4], {1, 1, 0, 0, 7000, 4, 0, 0});  // another action becomes this one
    EXPECT_EQ(tally.counts(s), (OutcomeCounts{4, 1}));
    tally.removed({s.events[0], s.events[2]});
    EXPECT_EQ(tally.counts(s), (OutcomeCounts{2, 1}));

    // Rows the tally never counted cannot take it below zero: it counts again instead.
    s.events = {};
    s.events.append({1, 1, 0, 0, 7000, 3, 0, 0});
    tally.removed({{1, 1, 0, 0, 7000, 4, 0, 0}, {1, 1, 0, 0, 7000, 4, 0, 0}});
    EXPECT_EQ(tally.counts(s), (OutcomeCounts{1, 0}));
    // A notification naming rows past the list makes it count again too.
    tally.inserted(s, 0, 7);
    EXPECT_EQ(tally.counts(s), (OutcomeCounts{1, 0}));

    s.watchedAction = 0;
    tally.invalidate();
    EXPECT_EQ(tally.counts(s), OutcomeCounts{});
    tally.inserted(s, 0, 1);  // nothing watched: nothing counted
    EXPECT_EQ(tally.counts(s), OutcomeCounts{});
}

}  // namespace
}  // namespace vexto
