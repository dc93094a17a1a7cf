/*
 * Draws the action and player button faces onto a Canvas the size of the button's client area.
 * Both painters work out w and h as the last pixel column and row, fill the face, draw the label,
 * and finish with bevel. The button's state only chooses which colours bevel uses for the light
 * and dark edges. actionHalfColour is kept separate from paintActionButton so the colours of each
 * half can be asked for by themselves.
 */
#include "input/button_painter.h"

#include "input/buttons.h"
#include "input/pane_colours.h"
#include "model/cp1252.h"
#include "model/event_list.h"

namespace vexto {

namespace {

// Edges along x = 0, y = 0 (light) and x = w, y = h (dark) of a w + 1 by h + 1 face; the
// dark edge takes the top-right corner, the light one the bottom-left.
void bevel(Canvas& c, Colour light, Colour dark) {
    const int w = c.width() - 1, h = c.height() - 1;
    // The top row stops short of x = w and the bottom row starts at x = 1. That is how the
    // top-right corner goes to the dark edge and the bottom-left corner to the light one.
    c.fillRect(0, 0, w, 1, light);
    c.fillRect(0, 0, 1, h + 1, light);
    c.fillRect(1, h, w + 1, h + 1, dark);
    c.fillRect(w, 0, w + 1, h + 1, dark);
}

}  // namespace

Colour actionHalfColour(int half, bool pressed, int screenDepth) {
    // At 8 bits per pixel or fewer, full-strength palette colours are used instead of the muted
    // ones.
    const bool palette = screenDepth <= 8;
    // Only kOutcomeWrong gets red; any other value of half gets the green of the correct side.
    if (half == kOutcomeWrong) {
        if (pressed) return palette ? rgb(255, 0, 0) : rgb(180, 60, 60);
        return palette ? rgb(128, 0, 0) : rgb(90, 40, 40);
    }
    if (pressed) return palette ? rgb(0, 255, 0) : rgb(60, 180, 60);
    return palette ? rgb(0, 128, 0) : rgb(40, 90, 40);
}

void paintActionButton(Canvas& c, const ActionButtonLook& look) {
    const int w = c.width() - 1, h = c.height() - 1;
    const bool pressed = look.pressedHalf != 0;
    c.fill(pane::kGrey);
    c.setPen({pane::kBlack, 1, false});
    c.setBrush({actionHalfColour(kOutcomeWrong, look.pressedHalf == kOutcomeWrong, look.screenDepth), false});
    // The two outlined rectangles share one column at w / 2 + 1, which serves as the dividing
    // line. For a width of 101, w is 100: the left half spans 0 to 52 and the right half starts at
    // 51.
    c.rectangle(0, 0, w / 2 + 2, h + 1);
    c.setBrush({actionHalfColour(kOutcomeCorrect, look.pressedHalf == kOutcomeCorrect, look.screenDepth), false});
    c.rectangle(w / 2 + 1, 0, w + 1, h + 1);
    c.setFont(labelFont());
    c.setTransparentText(true);
    c.setTextColour(pane::kWhite);
    const int s = static_cast<int>(look.spacing);
    // When pressed, the label moves one pixel right and down with the sunken edge. With a spacing
    // of 50 it sits at y 25, or 26 while pressed.
    c.text(pressed ? 3 : 2, pressed ? s / 2 + 1 : s / 2, cp1252ToUtf8(look.name));
    if (pressed)
        bevel(c, pane::kBlack, pane::kLightGrey);
    else
        bevel(c, pane::kLightGrey, pane::kBlack);
}

void paintPlayerButton(Canvas& c, const PlayerButtonLook& look) {
    c.fill(pane::kLightGrey);
    // A button that is not ready shows only its light grey face: no label, no edge and no
    // anonymous badge.
    if (!look.ready) return;
    const int w = c.width() - 1, h = c.height() - 1;
    const int o = look.sunken ? 1 : 0;
    c.setTransparentText(true);
    c.setTextColour(pane::kBlack);
    c.setFont({"Arial", 14, 400});
    c.text(5 + o, 3 + o, cp1252ToUtf8(look.name));
    if (playerButtonShowsNumber(c.height())) {
        c.setFont({"Courier New", 12, 400});
        c.text(w - 4 + o, h - 4 + o, cp1252ToUtf8(look.numberText), AlignRight | AlignBottom);
    }
    if (look.sunken)
        bevel(c, pane::kGrey, pane::kWhite);
    else
        bevel(c, pane::kWhite, pane::kGrey);
    // The badge is drawn last, so it covers the bevel at the top left corner.
    if (look.anonymous) c.putBitmap(0, 0, kAnonymousBadgeBitmap);
}

}  // namespace vexto
