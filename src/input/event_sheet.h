#pragma once
// The event sheet's arithmetic. The window keeps topIndex (the first event shown) itself;
// the selection is the session's. Indices are event indices, counts event counts.
#include <cstdint>
#include <optional>
#include <string>

#include "input/pixel_geometry.h"
#include "model/action_table.h"
#include "model/event_list.h"

namespace vexto {

constexpr int kSheetRows = 64;
constexpr int kSheetRowStep = 16;
constexpr int kSheetPageStep = 25;
// Row window i in the body: (35, 16 (i + 1)), 1280 x 17, bordered.
PixelRect sheetRowRect(int row);
// The event row i shows, or nothing past the last event.
std::optional<std::int64_t> rowEvent(int row, std::int64_t topIndex, std::int64_t count);

// A plain refresh: a first row past the end goes back to the last event (never below 0).
std::int64_t settleTopIndex(std::int64_t topIndex, std::int64_t count);
// After an append: the newest events in view (v = body client height / 16 - 1 rows); in a
// body too low for that, the newest event in the first row.
std::int64_t topIndexAfterAppend(std::int64_t count, int bodyClientHeight);
// After an insert after the selected event: it shows as the fourth row.
std::int64_t topIndexAfterInsert(std::int64_t selectedIndex, std::int64_t count);
// Row windows whole inside a body of this client height (at least one).
int sheetRowsInView(int bodyClientHeight);
// The first row that puts event `row` in view: unchanged when it is already whole in view,
// otherwise the least scroll that shows it (an undo or redo shows the row it changed).
std::int64_t topIndexShowing(std::int64_t row, std::int64_t topIndex, std::int64_t count, int bodyClientHeight);

enum class SheetScroll { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack };
// The first row after a scroll request; `thumb` is the scroll bar position for the thumb
// requests. Never below 0.
std::int64_t scrollTopIndex(SheetScroll request, std::int64_t topIndex, std::int64_t count,
                            std::int64_t thumb = 0);
// The scroll bar runs from 0 to count + 1.
inline std::int64_t sheetScrollMaximum(std::int64_t count) { return count + 1; }

// The event a selection request for k lands on: the last event for k past the end or
// negative (up from no selection), -1 when there are no events.
std::int64_t clampSelection(std::int64_t k, std::int64_t count);

enum class SheetKey { PageUp, PageDown, Up, Down };
struct SheetPosition {
    std::int64_t topIndex = 0;
    std::int64_t selectedIndex = -1;
    bool operator==(const SheetPosition&) const = default;
};
// A key held for `repeat` presses (the low 8 bits count): each scrolls, then selects.
SheetPosition sheetKey(SheetKey key, int repeat, SheetPosition position, std::int64_t count);

// Row numbers the body draws: from topIndex, client height / 16 + 5 of them.
inline int sheetNumberedRows(int bodyClientHeight) { return bodyClientHeight / kSheetRowStep + 5; }

// "1-05:07".
std::string sheetTimeText(std::uint32_t period, std::uint32_t minutes, std::uint32_t seconds);
// Outcome mark of a row: wrong 889 (886 selected), anything else correct 888 (885 selected).
int outcomeMarkBitmap(std::uint8_t outcome, bool selected);

// What one row window shows.
struct SheetRowView {
    std::optional<EventRecord> event;  // none past the end and while a session loads
    bool selected = false;
    std::string actionName;  // CP1252
};
struct SheetContent {
    const EventList& events;
    const ActionTable& actions;
    std::int64_t selectedIndex = -1;
    bool loading = false;
};
SheetRowView sheetRowView(const SheetContent& content, std::int64_t eventIndex);

}  // namespace vexto
