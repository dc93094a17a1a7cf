/*
 * Checks the status pane's layout and data rules. It covers the width at which the watch block
 * moves, where its button is hit, and how menu ids map to watched actions. It also checks how a
 * StatusView takes the watched action's name and outcome counts from a Session.
 */
#include "input/status_pane.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/session.h"

namespace vexto {
namespace {

TEST(StatusPane, WatchBlockMovesRightFrom371Pixels) {
    EXPECT_FALSE(statusWide(370));
    EXPECT_TRUE(statusWide(371));
    // Below 371 pixels the block sits under the direction pictures at (3, 35). From 371 pixels on
    // it sits beside them at (170, 2).
    EXPECT_EQ(watchBlockOrigin(370), (PixelPoint{3, 35}));
    EXPECT_EQ(watchBlockOrigin(371), (PixelPoint{170, 2}));
}

TEST(StatusPane, TheButtonIsHitWhereTheLayoutPutsIt) {
    struct Hit {
        int cw, x, y;
        bool hit;
    };
    // Each hit box starts one pixel inside its block's origin: (171, 3) wide, (4, 36) narrow.
    const std::vector<Hit> hits = {
        // wide: 171 <= x < 218, 3 <= y < 26
        {400, 171, 3, true}, {400, 217, 25, true}, {400, 170, 10, false}, {400, 218, 10, false},
        {400, 200, 2, false}, {400, 200, 26, false}, {400, 10, 40, false},
        // narrow: 4 <= x < 52, 36 <= y < 59
        {300, 4, 36, true}, {300, 51, 58, true}, {300, 3, 40, false}, {300, 52, 40, false},
        {300, 20, 35, false}, {300, 20, 59, false}, {300, 180, 10, false},
    };
    for (const Hit& h : hits) EXPECT_EQ(watchButtonHit(h.cw, h.x, h.y), h.hit) << h.cw << ": " << h.x << "," << h.y;
}

TEST(StatusPane, MenuIdsMapToWatchedActions) {
    // Action 0, nothing watched, maps to id 200. Actions from 1 up map to 99 plus the action, so
    // 18 gives 117. Ids 99 and 201 name no action.
    EXPECT_EQ(watchMenuDefaultId(0), 200);
    EXPECT_EQ(watchMenuDefaultId(1), 100);
    EXPECT_EQ(watchMenuDefaultId(18), 117);
    EXPECT_EQ(watchedActionForId(100), 1);
    EXPECT_EQ(watchedActionForId(117), 18);
    EXPECT_EQ(watchedActionForId(200), 0);
    EXPECT_FALSE(watchedActionForId(99));
    EXPECT_FALSE(watchedActionForId(201));
}

// Builds an event with only the two fields the watch counts read.
EventRecord event(std::uint32_t code, std::uint8_t outcome) {
    EventRecord e;
    e.actionCode = code;
    e.outcome = outcome;
    return e;
}

TEST(StatusPane, WatchedActionShowsItsNameAndCounts) {
    Session s;  // soccer defaults: action 1 "Passe" 7000, action 2 "Cruzamento" 7001
    s.watchedAction = 1;
    StatusView v = statusView(s);
    ASSERT_TRUE(v.watchedName);
    EXPECT_EQ(*v.watchedName, "Passe");
    EXPECT_FALSE(v.hasCounts);  // no events: the name alone

    // Outcome 4 counts as wrong and anything else as correct, so code 7000 gets 3 correct and 1
    // wrong. The 7001 event belongs to another action and is left out.
    for (std::uint8_t o : {3, 4, 3, 0}) s.events.append(event(7000, o));  // 0 from old imports counts correct
    s.events.append(event(7001, 4));
    v = statusView(s);
    EXPECT_TRUE(v.hasCounts);
    // The text reads correct / wrong (total).
    EXPECT_EQ(watchCountsText(v.correct, v.wrong), "3 / 1 (4)");

    s.watchedAction = 3;  // "Drible": no event uses it
    v = statusView(s);
    EXPECT_EQ(watchCountsText(v.correct, v.wrong), "0 / 0 (0)");

    s.attackDirection = 1;
    s.watchedAction = 0;
    v = statusView(s);
    EXPECT_FALSE(v.watchedName);
    EXPECT_EQ(v.attackDirection, 1u);
    // An action table edited shorter than the watched entry: nothing past its end is read.
    s.watchedAction = 10;
    EXPECT_FALSE(statusView(s).watchedName);
}

}  // namespace
}  // namespace vexto
