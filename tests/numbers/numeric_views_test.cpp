/*
 * Checks the three numeric pages built from a Session: the team per action, one roster player per
 * action, and one action per roster player. Each page has a caption, a title and rows of name,
 * total, correct cell and wrong cell, where each cell shows a count and its percent of the total.
 * Players are matched by shirt number only, so roster entries that share a number get identical
 * counts. The tests also cover the 23-row cap, indices that are negative or too large, percent
 * formatting and clamped page navigation.
 */
#include "numbers/numeric_views.h"

#include <gtest/gtest.h>

#include "sample_session.h"

namespace vexto {
namespace {

using test::addEvents;
using test::sampleSession;

// Three actions, the carry last; Goleiro 7, Zagueiro 4 and a second 7. Events by 7, by 4,
// by the anonymous player 0 and by a number nobody wears.
class NumericViews : public ::testing::Test {
protected:
    void SetUp() override {
        s = sampleSession({{"Passe", 7000}, {"Finalização", 7004}, {"Condução", kConductionCode}},
                          {{"Goleiro", 7}, {"Zagueiro", 4}, {"Reserva", 7}});
        addEvents(s, 7000, 7, 3, 2);
        addEvents(s, 7000, 7, 0, 1);              // imported, no outcome: correct
        addEvents(s, 7000, 4, 4, 5);
        addEvents(s, 7000, 0, 3, 1);              // anonymous
        addEvents(s, 7000, 55, 4, 2);             // unknown number
        addEvents(s, kConductionCode, 4, 3, 3);   // inner points of a carry
        addEvents(s, kConductionCode, 4, 4, 1);
        addEvents(s, 9999, 7, 3, 4);              // code no longer in the table
    }
    Session s;
};

TEST_F(NumericViews, TeamPageCountsEveryPlayerPerAction) {
    const NumericPage page = teamNumbersPage(s);
    EXPECT_EQ(page.caption, "Análise Numérica");
    EXPECT_EQ(page.title, "Números da Equipe");
    ASSERT_EQ(page.rows.size(), 3u);
    // Passe totals 2+1+5+1+2 = 11 events, counting the anonymous player 0 and the unknown number
    // 55. Only outcome 4 is wrong (5+2 = 7), which leaves 4 correct, 36.36%. The code 9999 events
    // appear in no row because no action carries that code.
    EXPECT_EQ(page.rows[0], (NumericRow{"Passe", "11", "4 (36.36%)", "7 (63.64%)"}));
    EXPECT_EQ(page.rows[1], (NumericRow{"Finalização", "0", "0 (0.00%)", "0 (0.00%)"}));
    // The carry counts its inner points like any action: 3+1 = 4 events, of which 3 (75%) are
    // correct.
    EXPECT_EQ(page.rows[2], (NumericRow{"Condução", "4", "3 (75.00%)", "1 (25.00%)"}));
}

TEST_F(NumericViews, PlayerPageCountsByShirtNumberOnly) {
    NumericPage page = playerNumbersPage(s, 0);
    EXPECT_EQ(page.caption, "Numérica: Por Jogador");
    EXPECT_EQ(page.title, "Números para Goleiro (7)");
    ASSERT_EQ(page.rows.size(), 3u);
    // Player 7 on Passe has 2 events with outcome 3 plus 1 with outcome 0, all correct. The code
    // 9999 events by 7 are not counted.
    EXPECT_EQ(page.rows[0], (NumericRow{"Passe", "3", "3 (100.00%)", "0 (0.00%)"}));
    EXPECT_EQ(page.rows[2], (NumericRow{"Condução", "0", "0 (0.00%)", "0 (0.00%)"}));
    // Same shirt number, same counts.
    EXPECT_EQ(playerNumbersPage(s, 2).rows, page.rows);
    EXPECT_EQ(playerNumbersPage(s, 2).title, "Números para Reserva (7)");

    page = playerNumbersPage(s, 1);
    // Zagueiro (4) has only outcome-4 Passe events, so all 5 are wrong.
    EXPECT_EQ(page.rows[0], (NumericRow{"Passe", "5", "0 (0.00%)", "5 (100.00%)"}));
    EXPECT_EQ(page.rows[2], (NumericRow{"Condução", "4", "3 (75.00%)", "1 (25.00%)"}));

    // Index 3 equals the roster count and -1 is negative; both give empty rows instead of reading
    // a slot.
    EXPECT_TRUE(playerNumbersPage(s, 3).rows.empty());
    EXPECT_TRUE(playerNumbersPage(s, -1).rows.empty());
}

TEST_F(NumericViews, ActionPageHasOneRowPerRosterPlayer) {
    const NumericPage page = actionNumbersPage(s, 0);
    EXPECT_EQ(page.caption, "Numérica: Por Fundamento");
    EXPECT_EQ(page.title, "Números para Passe");
    ASSERT_EQ(page.rows.size(), 3u);
    // There is one row per roster slot, in roster order. Reserva repeats Goleiro's numbers because
    // both wear 7, while players 0 and 55 get no row.
    EXPECT_EQ(page.rows[0], (NumericRow{"Goleiro (7)", "3", "3 (100.00%)", "0 (0.00%)"}));
    EXPECT_EQ(page.rows[1], (NumericRow{"Zagueiro (4)", "5", "0 (0.00%)", "5 (100.00%)"}));
    EXPECT_EQ(page.rows[2], (NumericRow{"Reserva (7)", "3", "3 (100.00%)", "0 (0.00%)"}));
    EXPECT_EQ(actionNumbersPage(s, 1).title, "Números para Finalização");
}

TEST_F(NumericViews, MissingActionGivesAnEmptyPage) {
    for (int a : {-1, 3}) EXPECT_TRUE(actionNumbersPage(s, a).rows.empty()) << a;
    // With no actions, even index 0 is missing: the caption stays, but the title and rows are
    // empty.
    s.actions.clear();
    const NumericPage page = actionNumbersPage(s, 0);
    EXPECT_EQ(page.caption, "Numérica: Por Fundamento");
    EXPECT_TRUE(page.title.empty());
    EXPECT_TRUE(page.rows.empty());
    EXPECT_TRUE(teamNumbersPage(s).rows.empty());
}

TEST(NumericViewPages, NeverMoreThanTwentyThreeRows) {
    Session s = sampleSession({}, {});
    // Thirty actions, but each page stops at 23 rows.
    for (std::uint32_t i = 0; i < 30; ++i) s.actions.push_back({"x", 7000 + i});
    s.roster.count = 40;  // an inconsistent count reads only the 23 slots
    EXPECT_EQ(teamNumbersPage(s).rows.size(), 23u);
    EXPECT_EQ(playerNumbersPage(s, 0).rows.size(), 23u);
    EXPECT_EQ(actionNumbersPage(s, 0).rows.size(), 23u);
    // Index 23 is past the 23 readable slots, so the page is empty.
    EXPECT_TRUE(playerNumbersPage(s, 23).rows.empty());
}

TEST(NumericViewPages, PercentCellMultipliesBeforeDividing) {
    const struct { std::uint32_t count, total; const char* text; } cases[] = {
        {3, 8, "3 (37.50%)"}, {5, 8, "5 (62.50%)"}, {1, 3, "1 (33.33%)"}, {2, 3, "2 (66.67%)"},
        {0, 0, "0 (0.00%)"},  {23, 160, "23 (14.38%)"},  // the reports print 14.37 here
    };
    // Cells read "count (pp.pp%)" with two decimals. A total of 0 gives 0.00% instead of dividing
    // by zero.
    for (const auto& c : cases) EXPECT_EQ(percentCell(c.count, c.total), c.text);
}

TEST(NumericViewPages, PagingStaysPutAtTheEnds) {
    const struct { int page, count, previous, next; } cases[] = {
        {0, 5, 0, 1}, {4, 5, 3, 4}, {2, 5, 1, 3}, {0, 1, 0, 0}, {0, 0, 0, 0},
    };
    // previousPage never goes below 0, and nextPage stops at count - 1. With a count of 0 or 1
    // both stay on page 0.
    for (const auto& c : cases) {
        EXPECT_EQ(previousPage(c.page), c.previous) << c.page << "/" << c.count;
        EXPECT_EQ(nextPage(c.page, c.count), c.next) << c.page << "/" << c.count;
    }
}

}  // namespace
}  // namespace vexto
