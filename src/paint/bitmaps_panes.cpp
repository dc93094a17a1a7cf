// Pictures of the panes: clock buttons, status pictures, badges, outcome marks, the note and
// the new-game dialog's picture.
#include <algorithm>
#include <string>

#include "paint/bitmaps_internal.h"

namespace vexto::bitmaps {

namespace {

constexpr Colour kFace = rgb(192, 192, 192);  // the light grey of buttons and panes
constexpr Colour kShadow = rgb(128, 128, 128);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kNavy = rgb(0, 0, 128);

// A two-pixel button border: raised (light top-left) or pressed (dark top-left).
void bevel(Canvas& c, bool pressed) {
    const int w = c.width(), h = c.height();
    const Colour outerLight = pressed ? kBlack : kWhite, outerDark = pressed ? kWhite : kBlack;
    const Colour innerLight = pressed ? kShadow : kFace, innerDark = pressed ? kFace : kShadow;
    c.fillRect(0, 0, w, 1, outerLight);
    c.fillRect(0, 0, 1, h, outerLight);
    c.fillRect(0, h - 1, w, h, outerDark);
    c.fillRect(w - 1, 0, w, h, outerDark);
    c.fillRect(1, 1, w - 1, 2, innerLight);
    c.fillRect(1, 1, 2, h - 1, innerLight);
    c.fillRect(1, h - 2, w - 1, h - 1, innerDark);
    c.fillRect(w - 2, 1, w - 1, h - 1, innerDark);
}

// A triangle pointing right, `rows` high (odd), its left edge at x.
void triangleRight(Canvas& c, int x, int top, int rows, Colour col) {
    for (int r = 0; r < rows; ++r) {
        const int len = 1 + std::min(r, rows - 1 - r);
        c.fillRect(x, top + r, x + len, top + r + 1, col);
    }
}

// Clock buttons, 17 x 17: start, pause, reset, advance period; pressed ones sunken with the
// symbol moved one pixel down and right.
QImage clockButton(int index, bool pressed) {
    QImage img = blank(17, 17, kFace);
    Canvas c(img);
    bevel(c, pressed);
    const int o = pressed ? 1 : 0;
    switch (index) {
        case 0: triangleRight(c, 6 + o, 4 + o, 9, rgb(0, 128, 0)); break;
        case 1:
            c.fillRect(5 + o, 4 + o, 8 + o, 13 + o, kNavy);
            c.fillRect(10 + o, 4 + o, 13 + o, 13 + o, kNavy);
            break;
        case 2: c.fillRect(5 + o, 5 + o, 12 + o, 12 + o, rgb(192, 0, 0)); break;
        default:
            triangleRight(c, 3 + o, 5 + o, 7, kBlack);
            triangleRight(c, 7 + o, 5 + o, 7, kBlack);
            c.fillRect(11 + o, 5 + o, 13 + o, 12 + o, kBlack);
            break;
    }
    return img;
}

// The watch-menu button of the status pane, 48 x 24: 441 normal, 442 pressed (menu open),
// 440 unavailable, 443 with the focus frame.
QImage watchButton(int id) {
    QImage img = blank(48, 24, kFace);
    Canvas c(img);
    const bool pressed = id == 442;
    bevel(c, pressed);
    const int o = pressed ? 1 : 0;
    c.setFont(labelFont());
    c.setTransparentText(true);
    const Colour ink = id == 440 ? kShadow : kBlack;
    const int ty = (24 - c.textHeight()) / 2 + o;
    if (id == 440) {
        c.setTextColour(kWhite);
        c.text(9, ty + 1, "Ver");
    }
    c.setTextColour(ink);
    c.text(8 + o, ty, "Ver");
    for (int r = 0; r < 4; ++r) c.fillRect(31 + o + r, 10 + o + r, 38 + o - r, 11 + o + r, ink);
    if (id == 443)
        for (int x = 4; x < 44; x += 2) {
            c.setPixel(x, 4, kBlack);
            c.setPixel(x, 19, kBlack);
            if (x < 20) {
                c.setPixel(4, x, kBlack);
                c.setPixel(43, x, kBlack);
            }
        }
    return img;
}

// Attack-direction arrows, 40 x 24; the left one is the right one mirrored.
QImage directionArrow(bool right) {
    QImage img = blank(40, 24, kFace);
    Canvas c(img);
    c.setPen({kBlack, 1, false});
    c.setBrush({rgb(0, 0, 160), false});
    // Shaft rows 9 to 14, head with two-to-one slopes from row 2 to row 21.
    c.polygon({{3, 9}, {24, 9}, {24, 2}, {37, 11}, {37, 12}, {24, 21}, {24, 14}, {3, 14}});
    return right ? img : img.mirrored(true, false);
}

// A word in bold capitals, 55 x 24, embossed on the pane's grey.
QImage word(const char* text, Colour colour) {
    QImage img = blank(55, 24, kFace);
    Canvas c(img);
    int size = 15;
    do {
        c.setFont({"Arial", size, 700});
    } while (c.textWidth(text) > 51 && --size > 8);
    const int x = (55 - c.textWidth(text)) / 2, y = (24 - c.textHeight()) / 2;
    c.setTransparentText(true);
    c.setTextColour(kWhite);
    c.text(x + 1, y + 1, text);
    c.setTextColour(colour);
    c.text(x, y, text);
    return img;
}

// Insert mode on the field pane, 100 x 20.
QImage insertBadge() {
    QImage img = blank(100, 20, rgb(255, 255, 0));
    Canvas c(img);
    c.setPen({kBlack, 1, false});
    c.setBrush({0, true});
    c.rectangle(0, 0, 100, 20);
    c.setFont({"Arial", 14, 700});
    c.setTransparentText(true);
    c.setTextColour(kBlack);
    const char* text = "INSERÇÃO";
    c.text((100 - c.textWidth(text)) / 2, (20 - c.textHeight()) / 2 + 1, text);
    return img;
}

// Anonymous-player mode over a player button, 20 x 20: a faceless figure.
QImage anonymousBadge() {
    QImage img = blank(20, 20, rgb(255, 255, 160));
    Canvas c(img);
    const Colour figure = rgb(64, 64, 64);
    c.setPen({figure, 1, false});
    c.setBrush({figure, false});
    c.ellipse(3, 12, 17, 26);  // shoulders, cut by the bottom edge
    c.ellipse(6, 3, 14, 11);   // head
    c.setFont({"Arial", 10, 700});
    c.setTransparentText(true);
    c.setTextColour(rgb(255, 255, 0));
    c.text(10 - c.textWidth("?") / 2, 2, "?");
    c.setPen({kBlack, 1, false});
    c.setBrush({0, true});
    c.rectangle(0, 0, 20, 20);
    return img;
}

// The position chooser's mark, 12 x 12, its centre on pixel (6, 6).
QImage chooserMark() {
    QImage img = blank(12, 12, kWhite);
    Canvas c(img);
    c.setPen({kBlack, 1, false});
    c.setBrush({0, true});
    c.rectangle(0, 0, 12, 12);
    c.setPen({rgb(255, 0, 0), 1, false});
    c.ellipse(2, 2, 11, 11);
    c.fillRect(6, 4, 7, 9, kBlack);
    c.fillRect(4, 6, 9, 7, kBlack);
    return img;
}

// Outcome marks of the event sheet, 14 x 14: a green tick or a red cross in a disc, on a
// white row or a selected (navy) one.
QImage outcomeMark(bool correct, bool selected) {
    QImage img = blank(14, 14, selected ? kNavy : kWhite);
    Canvas c(img);
    const Colour disc = correct ? rgb(0, 150, 0) : rgb(210, 0, 0);
    c.setPen({disc, 1, false});
    c.setBrush({disc, false});
    c.ellipse(0, 0, 14, 14);
    c.setPen({kWhite, 2, false});
    if (correct) {
        c.polyline({{2, 6}, {5, 9}, {10, 3}});
    } else {
        c.line(3, 3, 9, 9);
        c.line(9, 3, 3, 9);
    }
    return img;
}

// The new-game dialog's picture, 55 x 40: a diskette with a pitch on its label.
QImage diskette() {
    QImage img = blank(55, 40, kFace);
    Canvas c(img);
    c.setPen({kBlack, 1, false});
    c.setBrush({rgb(40, 60, 150), false});
    c.polygon({{10, 2}, {41, 2}, {45, 6}, {45, 38}, {10, 38}});
    c.setBrush({kFace, false});
    c.rectangle(17, 2, 37, 15);
    c.fillRect(31, 4, 35, 13, rgb(40, 60, 150));
    c.setBrush({kWhite, false});
    c.rectangle(14, 20, 41, 38);
    c.setPen({kWhite, 1, false});
    c.setBrush({rgb(20, 130, 20), false});
    c.rectangle(16, 22, 39, 36);
    c.fillRect(27, 22, 28, 36, kWhite);
    c.fillRect(16, 26, 19, 27, kWhite);
    c.fillRect(18, 26, 19, 32, kWhite);
    c.fillRect(16, 31, 19, 32, kWhite);
    c.fillRect(36, 26, 39, 27, kWhite);
    c.fillRect(36, 26, 37, 32, kWhite);
    c.fillRect(36, 31, 39, 32, kWhite);
    return img;
}

// The comments window's note, 350 x 200: a yellow sheet with a title band; the comments are
// written from y = 35 on, one line every 16 pixels, over the rules.
QImage note() {
    const Colour paper = rgb(255, 255, 170), band = rgb(240, 215, 90), rule = rgb(225, 210, 130);
    QImage img = blank(350, 200, paper);
    Canvas c(img);
    c.fillRect(0, 0, 350, 28, band);
    c.fillRect(0, 28, 350, 29, rule);
    for (int y = 35 + 14; y < 196; y += 16) c.fillRect(4, y, 346, y + 1, rule);
    c.setFont({"Arial", 13, 700});
    c.setTransparentText(true);
    c.setTextColour(rgb(96, 64, 0));
    c.text(10, (28 - c.textHeight()) / 2, "Comentários da sessão");
    // A pin in the title band and a folded corner.
    c.setPen({rgb(128, 0, 0), 1, false});
    c.setBrush({rgb(220, 0, 0), false});
    c.ellipse(325, 7, 339, 21);
    c.setPen({paper, 1, true});
    c.setBrush({band, false});
    c.polygon({{350, 182}, {350, 200}, {332, 200}});
    c.setPen({rule, 1, false});
    c.line(332, 200, 350, 182);
    return img;
}

}  // namespace

QImage drawPaneBitmap(int id) {
    if (id >= 600 && id <= 603) return clockButton(id - 600, false);
    if (id >= 620 && id <= 623) return clockButton(id - 620, true);
    switch (id) {
        case 440:
        case 441:
        case 442:
        case 443: return watchButton(id);
        case 482: return directionArrow(true);
        case 483: return directionArrow(false);
        case 484: return word("ATAQUE", rgb(192, 0, 0));
        case 485: return word("DEFESA", kNavy);
        case 335: return insertBadge();
        case 338: return anonymousBadge();
        case 511: return chooserMark();
        case 885: return outcomeMark(true, true);
        case 886: return outcomeMark(false, true);
        case 888: return outcomeMark(true, false);
        case 889: return outcomeMark(false, false);
        case 470: return diskette();
        case 787: return note();
        default: return {};
    }
}

}  // namespace vexto::bitmaps
