/*
 * Checks the default action table for each sport, the spacing of the action buttons for a given
 * pane height, and moveCarryLast, which puts the carry entry at the end by swapping it with the
 * last entry rather than shifting the rest.
 */
#include <gtest/gtest.h>

#include "model/action_table.h"
#include "model/cp1252.h"

namespace vexto {
namespace {

TEST(ActionTable, DefaultTablesKeepTheCarryLastAndHideItWhereCarriesAreDrawn) {
    struct Case {
        SportKind sport;
        std::size_t count, visible;
        const char* first;
        std::uint32_t lastCode;
    };
    // Soccer and futsal hold nine entries with eight shown, and basketball eight with seven. Beach
    // volleyball holds six, all shown, and ends with 6005 rather than 7006.
    for (auto c : {Case{SportKind::Soccer, 9, 8, "Passe", 7006}, Case{SportKind::BeachVolleyball, 6, 6, "Recepção", 6005},
                   Case{SportKind::Futsal, 9, 8, "Passe", 7006}, Case{SportKind::Basketball, 8, 7, "Passe", 7006}}) {
        ActionTable t = defaultActions(c.sport);
        EXPECT_EQ(t.size(), c.count);
        EXPECT_EQ(visibleActionButtons(t, c.sport), c.visible);
        EXPECT_EQ(t.front().name, cp(c.first));
        EXPECT_EQ(t.back().code, c.lastCode);
    }
    // Codes are per sport.
    EXPECT_EQ(actionName(defaultActions(SportKind::Soccer), 7001), cp("Cruzamento"));
    EXPECT_EQ(actionName(defaultActions(SportKind::Basketball), 7001), cp("Arremesso"));
    EXPECT_EQ(actionName(defaultActions(SportKind::Soccer), 7008), cp("Recepção"));
    EXPECT_EQ(actionName(defaultActions(SportKind::Soccer), 9999), "<Indefinido>");
}

TEST(ActionTable, ButtonSpacing) {
    struct Case {
        std::uint32_t height;
        std::size_t visible;
        std::uint32_t spacing;
    };
    // Each height is written as 90 plus a per-button amount. For eight buttons, 47 per button
    // still gives the full 50 and 44 gives 44. Zero visible buttons gives 50.
    for (auto c : {Case{590, 8, 50}, Case{400, 8, 38}, Case{90 + 47 * 8, 8, 50}, Case{90 + 44 * 8, 8, 44},
                   Case{700, 0, 50}}) {
        EXPECT_EQ(actionButtonSpacing(c.height, c.visible), c.spacing) << c.height << " / " << c.visible;
    }
}

TEST(ActionTable, CarryMovedLastBySwappingWithTheLastEntry) {
    ActionTable t = {{"A", 1}, {"Carry", 7006}, {"B", 2}, {"C", 3}};
    moveCarryLast(t);
    // The carry and the last entry trade places, so C moves up to index 1 and B keeps its slot. A
    // table without code 7006 is left as it was.
    EXPECT_EQ(t, (ActionTable{{"A", 1}, {"C", 3}, {"B", 2}, {"Carry", 7006}}));
    ActionTable none = {{"A", 1}, {"B", 2}};
    moveCarryLast(none);
    EXPECT_EQ(none, (ActionTable{{"A", 1}, {"B", 2}}));
}

}  // namespace
}  // namespace vexto
