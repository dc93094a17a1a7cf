/*
 * Draws the event sheet without keeping any state. paintSheetBody fills the grey body with column
 * headings, vertical rules and grey row numbers. paintSheetRow draws one row window: white, or a
 * navy band with white text when selected, showing player, outcome mark, action name, coordinates
 * and time. paintEventSheet builds the whole sheet as one picture: it paints each row into one
 * reused off-screen image and copies that image inside a black outline at the place sheetRowRect
 * gives.
 */
#include "input/event_sheet_painter.h"

#include <algorithm>
#include <string>

#include "input/pane_colours.h"
#include "model/cp1252.h"

namespace vexto {

namespace {

Font sheetFont() { return {"MS Sans Serif", 10, 400}; }

void verticalLines(Canvas& c, std::initializer_list<int> xs) {
    c.setPen({pane::kBlack, 1, false});
    for (int x : xs) c.line(x, 0, x, c.height());
}

}  // namespace

void paintSheetBody(Canvas& c, std::int64_t top) {
    c.fill(pane::kLightGrey);
    c.setFont(sheetFont());
    c.setTransparentText(true);
    c.setTextColour(pane::kBlack);
    c.text(40, 2, "Jogador #");
    c.text(100, 2, "Evento");
    c.text(260, 2, "X");
    c.text(300, 2, "Y");
    c.text(340, 2, "Tempo");
    verticalLines(c, {35, 95, 255, 295, 335, 410});
    c.setTextColour(pane::kGrey);
    // It draws more numbers than whole rows fit, so a partly visible bottom row is numbered too.
    // Numbers start at 1: with top 0, the first row reads "1".
    const int rows = sheetNumberedRows(c.height());
    for (int i = 0; i < rows; ++i) {
        // Row i's number sits at 18 + 16 i, and its short tick is drawn two pixels above it.
        const int y = 18 + kSheetRowStep * i;
        c.text(3, y, std::to_string(top + i + 1));
        c.line(0, y - 2, 50, y - 2);
    }
}

void paintSheetRow(Canvas& c, const SheetRowView& row) {
    c.fill(pane::kWhite);
    c.setFont(sheetFont());
    c.setTransparentText(true);
    c.setTextColour(pane::kBlack);
    if (row.selected) {
        c.setPen({pane::kBlack, 1, false});
        c.setBrush({pane::kNavy, false});
        c.rectangle(-1, -1, c.width() + 1, 15);
        c.setTextColour(pane::kWhite);
    }
    if (const auto& e = row.event) {
        c.text(4, 1, std::to_string(e->player));
        c.putBitmap(64, 0, outcomeMarkBitmap(e->outcome, row.selected));
        c.text(84, 1, cp1252ToUtf8(row.actionName));
        c.text(224, 1, std::to_string(e->x));
        c.text(264, 1, std::to_string(e->y));
        c.text(304, 1, sheetTimeText(e->period, e->minutes, e->seconds));
    }
    verticalLines(c, {59, 219, 259, 299, 374});
}

void paintEventSheet(Canvas& c, std::int64_t top, const SheetContent& content) {
    paintSheetBody(c, top);
    const PixelRect first = sheetRowRect(0);
    // The row image is the row window less its two border pixels, cut to what is left of the
    // canvas right of the row's left edge. When nothing is left, no rows are drawn.
    const int rowWidth = std::min(first.width - 2, c.width() - first.x - 1);
    if (rowWidth <= 0) return;
    // One image serves every row. paintSheetRow fills it completely before each copy, so nothing
    // from the previous row remains.
    QImage rowImage(rowWidth, first.height - 2, QImage::Format_RGB32);
    Canvas row(rowImage);
    c.setPen({pane::kBlack, 1, false});
    c.setBrush({0, true});
    for (int i = 0; i < kSheetRows; ++i) {
        const PixelRect r = sheetRowRect(i);
        // Rows are laid out top to bottom, so the first one starting below the canvas ends the
        // loop.
        if (r.y >= c.height()) break;
        paintSheetRow(row, sheetRowView(content, top + i));
        c.rectangle(r.x, r.y, r.x + r.width, r.y + r.height);
        // The image goes one pixel inside the outline just drawn, so only the border rectangle's
        // edge stays visible around it.
        c.putBitmap(r.x + 1, r.y + 1, rowImage);
    }
}

}  // namespace vexto
