#pragma once
// The event sheet's pictures: the body (headings, lines, row numbers) and the row windows.
#include <cstdint>

#include "input/event_sheet.h"
#include "paint/canvas.h"

namespace vexto {

// The body's client area under its row windows, first row showing event topIndex.
void paintSheetBody(Canvas& canvas, std::int64_t topIndex);
// One row window's client area (1278 x 15 at most).
void paintSheetRow(Canvas& canvas, const SheetRowView& row);
// The body with every row window that falls inside it, borders included, as one picture.
void paintEventSheet(Canvas& canvas, std::int64_t topIndex, const SheetContent& content);

}  // namespace vexto
