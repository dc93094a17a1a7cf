/*
 * Tests passesFilters with its time, player and action filters, and the helpers that set an
 * analysis definition for each step of a batch. Events come from at(), which fixes player 7,
 * action 7000 and a correct outcome so that each case changes only what it checks. Time windows
 * come from timeWindow, which switches on the time filter alone.
 */
#include <gtest/gtest.h>

#include "analysis/analysis_def.h"

namespace vexto {
namespace {

// Only the game time varies; player, action and outcome keep one baseline for every case.
EventRecord at(std::uint8_t period, std::uint8_t minutes, std::uint8_t seconds) {
    EventRecord e;
    e.period = period;
    e.minutes = minutes;
    e.seconds = seconds;
    e.player = 7;
    e.actionCode = 7000;
    e.outcome = kOutcomeCorrect;
    return e;
}

// The other filters keep their AnalysisDef defaults, which the last filter test shows are off.
AnalysisDef timeWindow(GameTime from, GameTime to) {
    AnalysisDef d;
    d.timeFilterEnabled = true;
    d.from = from;
    d.to = to;
    return d;
}

// A time counts as period * 4800 + minutes * 60 + seconds: period 1 minute 80 is 4800 + 4800 =
// 9600, the same as period 2 minute 0.
TEST(PassesFilters, TimeWindowIncludesBothEndsAndCountsPeriodsAs4800Seconds) {
    struct Case {
        GameTime from, to;
        EventRecord event;
        bool passes;
    } cases[] = {
        {{1, 0, 0}, {1, 45, 0}, at(1, 45, 0), true},
        {{1, 0, 0}, {1, 45, 0}, at(1, 45, 1), false},
        {{1, 0, 0}, {1, 45, 0}, at(1, 0, 0), true},
        {{1, 0, 0}, {1, 45, 0}, at(0, 59, 59), false},
        // Period 1 minute 80 is period 2 minute 0.
        {{2, 0, 0}, {2, 0, 0}, at(1, 80, 0), true},
        {{1, 80, 0}, {1, 80, 0}, at(2, 0, 0), true},
        {{2, 0, 0}, {2, 0, 0}, at(1, 79, 59), false},
        // Period 0 lies before period 1 (signed arithmetic), and the top of the ranges works.
        {{0, 0, 0}, {0, 0, 0}, at(0, 0, 0), true},
        {{1, 0, 0}, {255, 255, 255}, at(0, 0, 0), false},
        {{0, 0, 0}, {255, 255, 255}, at(255, 255, 255), true},
        // An inverted window passes nothing.
        {{2, 0, 0}, {1, 0, 0}, at(1, 30, 0), false},
    };
    for (const auto& c : cases) {
        // The byte fields are cast to int so the failure message shows numbers rather than
        // characters.
        EXPECT_EQ(passesFilters(timeWindow(c.from, c.to), c.event), c.passes)
            << "from " << c.from.period << ":" << int(c.from.minutes) << ":" << int(c.from.seconds)
            << " to " << c.to.period << ":" << int(c.to.minutes) << ":" << int(c.to.seconds)
            << " event " << int(c.event.period) << ":" << int(c.event.minutes) << ":"
            << int(c.event.seconds);
    }
    // A disabled time filter keeps its values but ignores them.
    AnalysisDef off = timeWindow({2, 0, 0}, {1, 0, 0});
    // The inverted window that passes nothing in the cases above passes the event once the filter
    // is switched off.
    off.timeFilterEnabled = false;
    EXPECT_TRUE(passesFilters(off, at(1, 30, 0)));
}

TEST(PassesFilters, PlayerFilterPassesOnlyTheChosenNumbers) {
    AnalysisDef d;
    d.playerFilterEnabled = true;
    EventRecord e = at(1, 0, 0);
    // An enabled filter with a count of zero rejects everything, unlike a disabled one.
    EXPECT_FALSE(passesFilters(d, e)) << "no player chosen passes nothing";
    d.playerCount = 2;
    d.playerNumbers[0] = 10;
    d.playerNumbers[1] = 7;
    EXPECT_TRUE(passesFilters(d, e));
    e.player = 9;
    EXPECT_FALSE(passesFilters(d, e));
    // A number stored beyond the count is not chosen.
    d.playerNumbers[2] = 9;
    // Only the first playerCount entries are searched, so the 9 at index 2 stays unchosen.
    EXPECT_FALSE(passesFilters(d, e));
    // A count beyond the list reads no further than the list.
    d.playerCount = 1000;
    // With the count raised, the 9 at index 2 is found, and the search still stops at the end of
    // the array.
    EXPECT_TRUE(passesFilters(d, e));
}

// The cases show mask 3 accepting outcome 3, mask 4 accepting outcome 4, mask 7 accepting both,
// and no mask accepting outcome 0.
TEST(PassesFilters, ActionFilterNeedsAChosenCodeAndAnOutcomeInTheMask) {
    AnalysisDef d;
    d.actionFilterEnabled = true;
    d.actionCount = 1;
    d.actionCodes[0] = 7000;
    struct Case {
        std::uint32_t mask;
        std::uint8_t outcome;
        bool passes;
    } cases[] = {
        {0, 3, false}, {0, 4, false},  // neither "Corretos" nor "Errados"
        {3, 3, true},  {3, 4, false},  {4, 3, false}, {4, 4, true},
        {7, 3, true},  {7, 4, true},   {7, 0, false}, {3, 0, false}, {4, 0, false},
    };
    // The same definition is reused, and each case sets only the mask and the event's outcome.
    for (const auto& c : cases) {
        d.outcomeMask = c.mask;
        EventRecord e = at(1, 0, 0);
        e.outcome = c.outcome;
        EXPECT_EQ(passesFilters(d, e), c.passes) << "mask " << c.mask << " outcome " << int(c.outcome);
    }
    d.outcomeMask = 7;
    EventRecord other = at(1, 0, 0);
    other.actionCode = 7004;
    // Even with every outcome accepted, a code missing from the list fails.
    EXPECT_FALSE(passesFilters(d, other));
    d.actionCount = 0;
    EXPECT_FALSE(passesFilters(d, at(1, 0, 0))) << "no action chosen passes nothing";
}

// The filters combine with AND: breaking any one of them rejects an event that passes the rest.
TEST(PassesFilters, AllFiltersMustPass) {
    AnalysisDef d = timeWindow({1, 0, 0}, {1, 45, 0});
    d.playerFilterEnabled = true;
    d.playerCount = 1;
    d.playerNumbers[0] = 7;
    d.actionFilterEnabled = true;
    d.actionCount = 1;
    d.actionCodes[0] = 7000;
    d.outcomeMask = 3;
    EXPECT_TRUE(passesFilters(d, at(1, 10, 0)));
    // Minute 50 lies outside the 45-minute window.
    EXPECT_FALSE(passesFilters(d, at(1, 50, 0)));
    EventRecord e = at(1, 10, 0);
    e.player = 8;
    EXPECT_FALSE(passesFilters(d, e));
    // A default AnalysisDef has every filter off.
    EXPECT_TRUE(passesFilters(AnalysisDef{}, e)) << "the start-up settings pass every event";
}

// setBatchActionStep sets shape 20, switches off the player and time filters, and chooses one
// code: a correct step is white with mask 3, a wrong one is 0x6060FF with mask 4.
TEST(BatchSettings, EachStepLeavesItsValuesInTheSettings) {
    AnalysisDef d = timeWindow({1, 0, 0}, {1, 45, 0});
    d.playerFilterEnabled = true;
    d.relations = kRelationsTraceCarries;
    setBatchActionStep(d, 7004, false);
    EXPECT_EQ(d.markerShape, 20u);
    EXPECT_EQ(d.markerColour, 0xFFFFFFu);
    EXPECT_FALSE(d.playerFilterEnabled);
    EXPECT_FALSE(d.timeFilterEnabled);
    EXPECT_TRUE(d.actionFilterEnabled);
    EXPECT_EQ(d.actionCount, 1u);
    EXPECT_EQ(d.actionCodes[0], 7004u);
    EXPECT_EQ(d.outcomeMask, 3u);
    EXPECT_EQ(d.relations, kRelationsTraceCarries) << "the batch never changes the relations";
    // A second call on the same definition switches it to the wrong-execution values.
    setBatchActionStep(d, 7004, true);
    EXPECT_EQ(d.markerColour, 0x6060FFu);
    EXPECT_EQ(d.outcomeMask, 4u);

    AnalysisDef p = timeWindow({1, 0, 0}, {1, 45, 0});
    // setBatchPlayerStep for player 10 and action 7001 with shape 6 as a wrong step keeps the time
    // window but sets the player, the action and the wrong-step colour and mask.
    setBatchPlayerStep(p, 10, 7001, 6, true);
    EXPECT_TRUE(p.timeFilterEnabled) << "the per-player steps leave the time filter alone";
    EXPECT_TRUE(p.playerFilterEnabled);
    EXPECT_EQ(p.playerCount, 1u);
    EXPECT_EQ(p.playerNumbers[0], 10u);
    EXPECT_EQ(p.actionCodes[0], 7001u);
    EXPECT_EQ(p.markerShape, 6u);
    EXPECT_EQ(p.markerColour, 0x6060FFu);
    EXPECT_EQ(p.outcomeMask, 4u);
}

// batchPlayerShape(k) is 4 + k for k below 8 and 20 + k + 1 above that.
TEST(BatchSettings, EveryActionGetsADrawnShapeOfItsOwn) {
    // The first eight actions take the shapes 4..11; later ones show their ordinal number.
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(batchPlayerShape(k), 4 + k);
    // k = 8 is the ninth action and gives 29.
    EXPECT_EQ(batchPlayerShape(8), 20u + 9u);
    EXPECT_EQ(batchPlayerShape(17), 20u + 18u);
}

}  // namespace
}  // namespace vexto
