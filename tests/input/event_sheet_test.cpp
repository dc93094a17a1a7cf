#include "input/event_sheet.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexto {
namespace {

TEST(EventSheet, RowWindowsAndTheEventsTheyShow) {
    EXPECT_EQ(sheetRowRect(0), (PixelRect{35, 16, 1280, 17}));
    EXPECT_EQ(sheetRowRect(63), (PixelRect{35, 1024, 1280, 17}));
    EXPECT_EQ(rowEvent(0, 10, 20), 10);
    EXPECT_EQ(rowEvent(9, 10, 20), 19);
    EXPECT_FALSE(rowEvent(10, 10, 20));  // past the last event
    EXPECT_FALSE(rowEvent(3, 0, 3));
    EXPECT_EQ(sheetNumberedRows(128), 13);
}

TEST(EventSheet, RefreshAppendAndInsertPlaceTheFirstRow) {
    struct Settle {
        std::int64_t top, count, expected;
    };
    for (const Settle& c : std::vector<Settle>{{10, 5, 4}, {5, 5, 5}, {3, 5, 3}, {4, 0, 0}, {-3, 5, 0}})
        EXPECT_EQ(settleTopIndex(c.top, c.count), c.expected) << c.top << " of " << c.count;

    // v = body client height / 16 - 1 = 7 for 128 pixels.
    EXPECT_EQ(topIndexAfterAppend(40, 128), 35);
    EXPECT_EQ(topIndexAfterAppend(7, 128), 2);
    EXPECT_EQ(topIndexAfterAppend(6, 128), 0);
    EXPECT_EQ(topIndexAfterAppend(1'000'000, 160), 1'000'000 - 9 + 2);
    // Too low for v rows: the newest event still shows, in the first row.
    EXPECT_EQ(topIndexAfterAppend(10, 16), 9);
    EXPECT_EQ(topIndexAfterAppend(86, 30), 85);
    EXPECT_EQ(topIndexAfterAppend(86, 48), 85);   // v = 2
    EXPECT_EQ(topIndexAfterAppend(86, 64), 85);   // v = 3: one row of the newest
    EXPECT_EQ(topIndexAfterAppend(86, 80), 84);
    EXPECT_EQ(topIndexAfterAppend(0, 16), 0);

    EXPECT_EQ(topIndexAfterInsert(10, 40), 7);
    EXPECT_EQ(topIndexAfterInsert(2, 40), 0);
    EXPECT_EQ(topIndexAfterInsert(-1, 40), 0);
}

TEST(EventSheet, ARowIsBroughtIntoViewWithTheLeastScroll) {
    // A 158-pixel body holds rows 0 to 7 whole (row 7 ends at 145, row 8 at 161).
    EXPECT_EQ(sheetRowsInView(158), 8);
    EXPECT_EQ(sheetRowsInView(33), 1);
    EXPECT_EQ(sheetRowsInView(20), 1);  // even a body too low for one row scrolls to it
    struct Show {
        std::int64_t row, top, count;
        int height;
        std::int64_t expected;
    };
    const std::vector<Show> cases = {
        {12, 10, 100, 158, 10},  // already in view: no scroll
        {17, 10, 100, 158, 10},  // the last whole row
        {18, 10, 100, 158, 11},  // one below: one line down
        {95, 10, 100, 158, 88},
        {3, 10, 100, 158, 3},    // above: it becomes the first row
        {0, 50, 100, 158, 0},
        {150, 0, 100, 158, 92},  // past the end: the last event
        {0, 7, 0, 158, 0},       // no events
        {40, 0, 41, 33, 40},
    };
    for (const Show& c : cases)
        EXPECT_EQ(topIndexShowing(c.row, c.top, c.count, c.height), c.expected)
            << "row " << c.row << " from " << c.top << " of " << c.count;
}

TEST(EventSheet, ScrollRequestsKeepTheirLimits) {
    struct Scroll {
        SheetScroll request;
        std::int64_t top, count, thumb, expected;
    };
    const std::vector<Scroll> cases = {
        {SheetScroll::LineUp, 0, 100, 0, 0},
        {SheetScroll::LineUp, 5, 100, 0, 4},
        {SheetScroll::LineDown, 5, 100, 0, 6},
        {SheetScroll::LineDown, 98, 100, 0, 98},  // at most count - 2
        {SheetScroll::PageUp, 30, 100, 0, 5},
        {SheetScroll::PageUp, 10, 100, 0, 0},
        {SheetScroll::PageDown, 0, 100, 0, 25},
        {SheetScroll::PageDown, 0, 10, 0, 8},
        {SheetScroll::PageDown, 0, 0, 0, 0},   // never a negative first row
        {SheetScroll::LineDown, 0, 1, 0, 0},
        {SheetScroll::ThumbTrack, 3, 100, 50, 50},
        {SheetScroll::ThumbPosition, 3, 100, 101, 98},
        {SheetScroll::ThumbTrack, 0, 5, 6, 6},  // up to five events the thumb is not limited
    };
    for (const Scroll& c : cases)
        EXPECT_EQ(scrollTopIndex(c.request, c.top, c.count, c.thumb), c.expected)
            << static_cast<int>(c.request) << " from " << c.top << " of " << c.count;
    EXPECT_EQ(sheetScrollMaximum(40), 41);
}

TEST(EventSheet, SelectionRequestsLandOnAnEvent) {
    EXPECT_EQ(clampSelection(5, 10), 5);
    EXPECT_EQ(clampSelection(20, 10), 9);
    EXPECT_EQ(clampSelection(-2, 10), 9);  // up from no selection: the last event
    EXPECT_EQ(clampSelection(0, 0), -1);   // nothing to select in an empty list
    EXPECT_EQ(clampSelection(-2, 0), -1);
}

TEST(EventSheet, KeysScrollThenSelect) {
    struct Key {
        SheetKey key;
        int repeat;
        SheetPosition from;
        std::int64_t count;
        SheetPosition to;
    };
    const std::vector<Key> cases = {
        {SheetKey::Down, 1, {0, -1}, 10, {1, 0}},       // nothing selected: the first event
        {SheetKey::Up, 1, {0, -1}, 10, {0, 9}},         // nothing selected: the last event
        {SheetKey::Up, 1, {3, 0}, 10, {2, 0}},          // the first stays selected
        {SheetKey::Up, 1, {3, 5}, 10, {2, 4}},
        {SheetKey::PageUp, 1, {10, 10}, 40, {0, 0}},
        {SheetKey::PageUp, 1, {40, 60}, 100, {15, 35}},
        {SheetKey::PageDown, 2, {0, 0}, 100, {50, 50}},
        {SheetKey::PageDown, 1, {0, 0}, 10, {8, 9}},
        {SheetKey::Down, 3, {0, 7}, 10, {3, 9}},
        {SheetKey::Down, 257, {0, 0}, 100, {1, 1}},     // the repeat count's low 8 bits
        {SheetKey::Down, 1, {0, -1}, 0, {0, -1}},       // an empty sheet selects nothing
        {SheetKey::PageUp, 1, {0, -1}, 0, {0, -1}},
    };
    for (const Key& c : cases) {
        const SheetPosition got = sheetKey(c.key, c.repeat, c.from, c.count);
        EXPECT_EQ(got.topIndex, c.to.topIndex) << static_cast<int>(c.key) << " x" << c.repeat;
        EXPECT_EQ(got.selectedIndex, c.to.selectedIndex) << static_cast<int>(c.key) << " x" << c.repeat;
    }
}

TEST(EventSheet, RowTextsAndMarks) {
    EXPECT_EQ(sheetTimeText(1, 5, 7), "1-05:07");
    EXPECT_EQ(sheetTimeText(2, 45, 0), "2-45:00");
    EXPECT_EQ(sheetTimeText(12, 120, 59), "12-120:59");
    EXPECT_EQ(outcomeMarkBitmap(kOutcomeWrong, false), 889);
    EXPECT_EQ(outcomeMarkBitmap(kOutcomeWrong, true), 886);
    EXPECT_EQ(outcomeMarkBitmap(kOutcomeCorrect, false), 888);
    EXPECT_EQ(outcomeMarkBitmap(kOutcomeCorrect, true), 885);
    EXPECT_EQ(outcomeMarkBitmap(0, false), 888);  // anything but wrong counts as correct
}

TEST(EventSheet, RowViewsComeFromTheSession) {
    EventList events;
    events.append({7, 1, 5, 7, 7000, 3, 100, 50});
    events.append({9, 1, 6, 0, 9999, 4, 10, 20});
    const ActionTable actions = defaultActions(SportKind::Soccer);
    SheetContent content{events, actions, 1, false};

    SheetRowView first = sheetRowView(content, 0);
    ASSERT_TRUE(first.event);
    EXPECT_EQ(first.event->player, 7u);
    EXPECT_EQ(first.actionName, "Passe");
    EXPECT_FALSE(first.selected);
    SheetRowView second = sheetRowView(content, 1);
    EXPECT_TRUE(second.selected);
    EXPECT_EQ(second.actionName, "<Indefinido>");
    EXPECT_FALSE(sheetRowView(content, 2).event);

    content.loading = true;  // rows show nothing while a session is read
    EXPECT_FALSE(sheetRowView(content, 0).event);
    EXPECT_TRUE(sheetRowView(content, 1).selected);
}

}  // namespace
}  // namespace vexto
