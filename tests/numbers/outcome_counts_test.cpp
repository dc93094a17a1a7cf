/*
 * Tests outcome counting over event records. countOutcomes scans the first limit records for one
 * action code and, optionally, one shirt number; outcome 4 counts as wrong and every other outcome
 * as correct. OutcomeTally is built once from the events, the action table and the roster, then
 * answers team(action) and player(action, player) by position. Duplicate codes or numbers share
 * their counts, and events whose code is not in the table are never read. A randomized test
 * requires the tally to equal one countOutcomes call per cell.
 */
#include "numbers/outcome_counts.h"

#include <gtest/gtest.h>

#include <random>

#include "sample_session.h"

namespace vexto {
namespace {

using test::addEvents;
using test::sampleSession;

TEST(CountOutcomes, OnlyOutcomeFourIsWrongAndMatchingIsByEqualCodeAndNumber) {
    Session s = sampleSession({{"Passe", 7000}}, {});
    addEvents(s, 7000, 7, 3, 2);
    addEvents(s, 7000, 7, 4, 3);
    addEvents(s, 7000, 7, 0, 1);   // imported without an outcome
    addEvents(s, 7000, 7, 9, 1);   // any other value
    addEvents(s, 7000, 0, 4, 1);   // anonymous player
    addEvents(s, 7001, 7, 3, 5);   // other code

    // nullopt matches every player, the anonymous 0 included. Correct is 2+1+1 = 4 (outcomes 3, 0
    // and 9); wrong is 3+1 = 4.
    EXPECT_EQ(countOutcomes(s.events, 7000, std::nullopt), (OutcomeCounts{4, 4}));
    // Restricting to player 7 drops only the anonymous wrong event, giving {4, 3}.
    EXPECT_EQ(countOutcomes(s.events, 7000, 7), (OutcomeCounts{4, 3}));
    // Player 0 is matched like any other number and finds its single wrong event.
    EXPECT_EQ(countOutcomes(s.events, 7000, 0), (OutcomeCounts{0, 1}));
    EXPECT_EQ(countOutcomes(s.events, 7000, 8), (OutcomeCounts{}));
    EXPECT_EQ(countOutcomes(s.events, 7002, std::nullopt).total(), 0u);
    // Only the first `limit` records count.
    EXPECT_EQ(countOutcomes(s.events, 7000, std::nullopt, 4), (OutcomeCounts{2, 2}));
    EXPECT_EQ(countOutcomes(s.events, 7000, std::nullopt, 0), (OutcomeCounts{}));
}

TEST(OutcomeTally, SharesCountsOfDuplicateCodesAndNumbersAndKeepsOutsidersForTheTeam) {
    Session s = sampleSession({{"Passe", 7000}, {"Chute", 7004}, {"Passe 2", 7000}},
                              {{"A", 10}, {"B", 7}, {"A bis", 10}});
    addEvents(s, 7000, 10, 3, 2);
    addEvents(s, 7000, 10, 4, 1);
    addEvents(s, 7000, 7, 4, 4);
    addEvents(s, 7000, 0, 3, 5);    // anonymous
    addEvents(s, 7000, 99, 3, 6);   // number nobody has
    addEvents(s, 7777, 10, 3, 8);   // code no longer in the table
    addEvents(s, kConductionCode, 7, 3, 1);

    // For code 7000, team(0) is correct 2+5+6 = 13 and wrong 1+4 = 5. The 7777 and carry events
    // are not counted because no table action carries those codes.
    const OutcomeTally t(s.events, s.actions, s.roster);
    EXPECT_EQ(t.team(0), (OutcomeCounts{13, 5}));
    // Action 2 repeats code 7000, so it reads the same counts as action 0.
    EXPECT_EQ(t.team(2), t.team(0));
    // Chute has no events at all.
    EXPECT_EQ(t.team(1), (OutcomeCounts{}));
    EXPECT_EQ(t.player(0, 0), (OutcomeCounts{2, 1}));
    EXPECT_EQ(t.player(0, 2), t.player(0, 0));
    EXPECT_EQ(t.player(2, 2), t.player(0, 0));
    // B (7) has only four wrong Passe events; the carry event by 7 is not counted for code 7000.
    EXPECT_EQ(t.player(0, 1), (OutcomeCounts{0, 4}));
    // Indices past the table or the roster read nothing.
    EXPECT_EQ(t.team(3), (OutcomeCounts{}));
    EXPECT_EQ(t.player(0, 3), (OutcomeCounts{}));
    EXPECT_EQ(t.player(3, 0), (OutcomeCounts{}));
}

TEST(OutcomeTally, EmptyTableAndRosterCountNothing) {
    Session s = sampleSession({}, {});
    addEvents(s, 7000, 1, 3, 3);
    const OutcomeTally t(s.events, s.actions, s.roster);
    // With no actions and no players, the code 7000 event has no cell to land in.
    EXPECT_EQ(t.team(0), (OutcomeCounts{}));
    EXPECT_EQ(t.player(0, 0), (OutcomeCounts{}));
}

// The tally must give exactly what one countOutcomes per cell gives, whatever the codes and
// numbers: near together (odd seeds), scattered over the whole 32-bit range and negative
// (even seeds), duplicated, and events just outside the range of the table.
TEST(OutcomeTally, AgreesWithCountOutcomesOnRandomSessions) {
    // Even seeds scatter codes and numbers over the full 32-bit range. Seeds 3 and 6 also apply a
    // limit of 1234 records out of the 3000 generated.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const bool scattered = seed % 2 == 0;
        // Uniform over 0..n-1, so n must be at least 1. nActions therefore ranges from 1 to 18.
        auto pick = [&](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng); };

        Session s;
        s.actions.clear();
        const std::uint32_t nActions = 1 + pick(18);
        for (std::uint32_t i = 0; i < nActions; ++i) {
            std::uint32_t code = scattered ? static_cast<std::uint32_t>(rng()) : 7000 + pick(12);
            if (i > 0 && pick(5) == 0) code = s.actions[pick(i)].code;  // a duplicate
            s.actions.push_back({"a", code});
        }
        // The roster count is 0 to 23; a count of 0 exercises the empty roster.
        s.roster.count = static_cast<std::int32_t>(pick(24));
        for (std::int32_t i = 0; i < s.roster.count; ++i) {
            std::int32_t number = scattered ? static_cast<std::int32_t>(rng()) : static_cast<std::int32_t>(pick(30));
            if (i > 0 && pick(5) == 0) number = s.roster[pick(static_cast<std::uint32_t>(i))].number;
            s.roster[static_cast<std::size_t>(i)].number = number;
        }
        for (int k = 0; k < 3000; ++k) {
            EventRecord e;
            // One event in six takes a random 32-bit code or a code in 6990..7029, which brackets
            // the dense 7000..7011 table codes; the rest reuse a table code.
            e.actionCode = pick(6) == 0 ? (pick(2) == 0 ? static_cast<std::uint32_t>(rng()) : 6990 + pick(40))
                                         : s.actions[pick(nActions)].code;
            // About three in four events wear a roster number when the roster has players. The
            // rest take 0..39 or an arbitrary value that no roster player is likely to wear.
            if (s.roster.count > 0 && pick(4) != 0)
                e.player = static_cast<std::uint32_t>(s.roster[pick(static_cast<std::uint32_t>(s.roster.count))].number);
            else
                e.player = pick(3) == 0 ? pick(40) : static_cast<std::uint32_t>(rng());
            // Two thirds of the events have outcome 3 or 4; the rest take 0..5, including outcomes
            // that are neither.
            e.outcome = static_cast<std::uint8_t>(pick(3) == 0 ? pick(6) : 3 + pick(2));
            s.events.append(e);
        }
        const std::size_t limit = seed % 3 == 0 ? 1234 : SIZE_MAX;

        const OutcomeTally t(s.events, s.actions, s.roster, limit);
        for (std::size_t a = 0; a < s.actions.size(); ++a) {
            // Each cell is compared under the same limit, so the tally must respect it exactly as
            // countOutcomes does.
            ASSERT_EQ(t.team(a), countOutcomes(s.events, s.actions[a].code, std::nullopt, limit)) << a;
            for (std::size_t p = 0; p < s.roster.size(); ++p)
                ASSERT_EQ(t.player(a, p), countOutcomes(s.events, s.actions[a].code, s.roster[p].number, limit))
                    << a << "," << p;
        }
    }
}

}  // namespace
}  // namespace vexto
