/*
 * Computes geometry and scrolling for the event sheet. It maps rows to event indexes from a top
 * index, and picks the top index after appends, inserts, selection moves and scrollbar requests.
 * It moves selection and top together for keys, and supplies the texts and bitmaps each row shows.
 * Indexes are signed 64-bit, so negative intermediate values can be clamped back into range.
 */
#include "input/event_sheet.h"

#include <algorithm>

#include "input/clock_pane.h"

namespace vexto {

// Row r sits at y = kSheetRowStep * (r + 1), so the top step holds no row.
PixelRect sheetRowRect(int row) { return {35, kSheetRowStep * (row + 1), 1280, 17}; }

std::optional<std::int64_t> rowEvent(int row, std::int64_t top, std::int64_t count) {
    const std::int64_t k = top + row;
    if (row < 0 || k < 0 || k >= count) return std::nullopt;
    return k;
}

std::int64_t settleTopIndex(std::int64_t top, std::int64_t count) {
    // A top past the count moves to the last event, and the max turns an empty or negative result
    // into 0. For example, top 12 with count 10 gives 9.
    if (top > count) top = count - 1;
    return std::max<std::int64_t>(top, 0);
}

std::int64_t topIndexAfterAppend(std::int64_t count, int bodyClientHeight) {
    const std::int64_t v = bodyClientHeight / kSheetRowStep - 1;
    // v + 1 is the body height in steps. When count reaches v, top = count - v + 2, clamped to
    // 0..count. For example, count 20 and v = 8 give top 14, which puts the newest event, 19, on
    // row 5.
    std::int64_t top = count >= v ? std::clamp<std::int64_t>(count - v + 2, 0, std::max<std::int64_t>(count, 0)) : 0;
    // A body with room for fewer than three rows would be scrolled past the newest event.
    if (count > 0) top = std::min(top, count - 1);
    return settleTopIndex(top, count);
}

std::int64_t topIndexAfterInsert(std::int64_t selected, std::int64_t count) {
    // Keeps three rows above the selection where possible: selection 10 gives top 7, and selection
    // 2 gives 0.
    return settleTopIndex(std::max<std::int64_t>(selected - 3, 0), count);
}

int sheetRowsInView(int h) {
    const PixelRect first = sheetRowRect(0);
    // Counts whole steps from the bottom of row 0 down to h, plus row 0 itself, and never returns
    // fewer than one row.
    return std::max((h - first.y - first.height) / kSheetRowStep + 1, 1);
}

std::int64_t topIndexShowing(std::int64_t row, std::int64_t top, std::int64_t count, int h) {
    if (count <= 0) return 0;
    row = std::clamp<std::int64_t>(row, 0, count - 1);
    const int n = sheetRowsInView(h);
    // Scrolls as little as possible: up to the row when it lies above, or until it is the last
    // visible row when it lies below.
    if (row < top) top = row;
    else if (row >= top + n) top = row - n + 1;
    return settleTopIndex(top, count);
}

std::int64_t scrollTopIndex(SheetScroll request, std::int64_t top, std::int64_t count, std::int64_t thumb) {
    // For example, with count 10 a downward scroll stops at top 8.
    const std::int64_t last = count - 2;  // the lowest first row a scroll down reaches
    switch (request) {
        case SheetScroll::LineUp: top = top > 0 ? top - 1 : top; break;
        case SheetScroll::LineDown: top = std::min(top + 1, last); break;
        // PageUp has no floor here; the max at the end brings a negative top back to 0.
        case SheetScroll::PageUp: top -= kSheetPageStep; break;
        case SheetScroll::PageDown: top = std::min(top + kSheetPageStep, last); break;
        case SheetScroll::ThumbPosition:
        case SheetScroll::ThumbTrack:
            top = thumb;
            // Thumb positions are held to last only with more than five events. With five or
            // fewer, only the floor at 0 applies.
            if (count > 5) top = std::min(top, last);
            break;
    }
    return std::max<std::int64_t>(top, 0);
}

std::int64_t clampSelection(std::int64_t k, std::int64_t count) {
    if (count <= 0) return -1;
    if (k < 0) return count - 1;  // a negative request is a huge unsigned one
    return std::min(k, count - 1);
}

SheetPosition sheetKey(SheetKey key, int repeat, SheetPosition p, std::int64_t count) {
    // Only the low byte of the repeat count is used, so a repeat of 256 makes no move.
    const int times = repeat & 0xFF;
    for (int i = 0; i < times; ++i) {
        switch (key) {
            case SheetKey::PageUp:
                p.topIndex = scrollTopIndex(SheetScroll::PageUp, p.topIndex, count);
                // A selection less than a page from the top goes to 0.
                p.selectedIndex = clampSelection(std::max<std::int64_t>(p.selectedIndex, kSheetPageStep) - kSheetPageStep, count);
                break;
            case SheetKey::PageDown:
                p.topIndex = scrollTopIndex(SheetScroll::PageDown, p.topIndex, count);
                p.selectedIndex = clampSelection(p.selectedIndex + kSheetPageStep, count);
                break;
            case SheetKey::Up:
                p.topIndex = scrollTopIndex(SheetScroll::LineUp, p.topIndex, count);
                // Up at the first event keeps it there. From -1, meaning no selection,
                // clampSelection picks the last event.
                if (p.selectedIndex != 0) p.selectedIndex = clampSelection(p.selectedIndex - 1, count);
                break;
            case SheetKey::Down:
                p.topIndex = scrollTopIndex(SheetScroll::LineDown, p.topIndex, count);
                // Down from -1 selects event 0.
                p.selectedIndex = clampSelection(p.selectedIndex + 1, count);
                break;
        }
    }
    return p;
}

std::string sheetTimeText(std::uint32_t period, std::uint32_t minutes, std::uint32_t seconds) {
    // For example, period 2 at 5 minutes 7 seconds gives "2-05:07".
    return std::to_string(period) + "-" + clockTimeText(minutes, seconds);
}

int outcomeMarkBitmap(std::uint8_t outcome, bool selected) {
    // Any outcome other than wrong draws the correct marks.
    if (outcome == kOutcomeWrong) return selected ? 886 : 889;
    return selected ? 885 : 888;
}

SheetRowView sheetRowView(const SheetContent& c, std::int64_t k) {
    SheetRowView v;
    v.selected = k >= 0 && k == c.selectedIndex;
    // While loading, or for a row past the events, only the selection flag is set and event stays
    // unset.
    if (c.loading || k < 0 || static_cast<std::uint64_t>(k) >= c.events.size()) return v;
    v.event = c.events[static_cast<std::size_t>(k)];
    v.actionName = actionName(c.actions, v.event->actionCode);
    return v;
}

}  // namespace vexto
