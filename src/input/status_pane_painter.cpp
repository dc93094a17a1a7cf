/*
 * Draws the status pane onto a canvas: grey fill, the watched action's name and counts at the
 * watch block, then the three direction pictures and the menu button.
 */
#include "input/status_pane_painter.h"

#include "input/pane_colours.h"
#include "model/cp1252.h"

namespace vexto {

void paintStatusPane(Canvas& c, const StatusView& v, bool menuOpen) {
    c.fill(pane::kLightGrey);
    const PixelPoint b = watchBlockOrigin(c.width());
    c.setFont({"Arial", 12, 400});
    c.setTransparentText(true);
    c.setTextColour(pane::kNavy);
    c.text(b.x + 55, b.y, v.watchedName ? cp1252ToUtf8(*v.watchedName) : "Nenhum");
    // Counts show only beside a real name and when the session has events.
    if (v.watchedName && v.hasCounts) {
        c.setTextColour(pane::kBlack);
        c.text(b.x + 80, b.y + 14, watchCountsText(v.correct, v.wrong));
    }
    // DEFESA -> ATAQUE while attacking left to right, ATAQUE <- DEFESA the other way.
    const bool leftToRight = v.attackDirection == 0;
    c.putBitmap(3, 2, leftToRight ? 485 : 484);
    c.putBitmap(58, 2, leftToRight ? 482 : 483);
    c.putBitmap(98, 2, leftToRight ? 484 : 485);
    // The button picture differs while the menu is open.
    c.putBitmap(b.x, b.y, menuOpen ? 442 : 441);
}

}  // namespace vexto
