/*
 * Paints the comments note: a black fill, a bitmap at the origin, then each comment line in black
 * from y = 35, converted from CP1252 for drawing.
 */
#include "input/comments_painter.h"

#include "input/comment_lines.h"
#include "input/pane_colours.h"
#include "model/cp1252.h"

namespace vexto {

void paintCommentsWindow(Canvas& c, std::string_view comments) {
    c.fill(pane::kBlack);
    c.putBitmap(0, 0, 787);
    c.setFont({"MS Sans Serif", 10, 400});
    c.setTransparentText(true);
    c.setTextColour(pane::kBlack);
    int y = kCommentsFirstLineY;
    for (std::string_view line : commentLines(comments)) {
        // Stops at the first line whose top falls at or past the canvas height.
        if (y >= c.height()) break;
        c.text(5, y, cp1252ToUtf8(line));
        y += kCommentsLineStep;
    }
}

}  // namespace vexto
