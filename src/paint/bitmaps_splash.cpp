// Pictures of the splash window and the About dialog.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "paint/bitmaps.h"
#include "paint/bitmaps_internal.h"

namespace vexto::bitmaps {

namespace {

constexpr Colour kFace = rgb(192, 192, 192);
constexpr Colour kShadow = rgb(128, 128, 128);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kGrass = rgb(20, 130, 20);

// A top-down pitch with its markings in the box, lines `lw` pixels wide.
void miniPitch(Canvas& c, int x0, int y0, int x1, int y1, int lw, bool stripes) {
    // The grass is laid first and the lighter stripes go over every other band of a tenth of the
    // width, starting one band in; for x0 = 10 and x1 = 230 the band is 22, so stripes cover
    // 32–53, 76–97 and so on, and the last one is cut at x1.
    c.fillRect(x0, y0, x1, y1, kGrass);
    if (stripes) {
        const int band = std::max(2, (x1 - x0) / 10);
        for (int x = x0 + band; x < x1; x += 2 * band) c.fillRect(x, y0, std::min(x + band, x1), y1, rgb(30, 146, 30));
    }
    const int w = x1 - x0, h = y1 - y0;
    // Draws an outline `lw` pixels thick just inside the box; right and bottom are excluded, as in
    // fillRect.
    auto frame = [&](int l, int t, int r, int b) {
        c.fillRect(l, t, r, t + lw, kWhite);
        c.fillRect(l, b - lw, r, b, kWhite);
        c.fillRect(l, t, l + lw, b, kWhite);
        c.fillRect(r - lw, t, r, b, kWhite);
    };
    frame(x0, y0, x1, y1);
    // The halfway line is `lw` wide, centred on w / 2: with lw = 2 it covers the columns w / 2 - 1
    // and w / 2.
    c.fillRect(x0 + w / 2 - lw / 2, y0, x0 + w / 2 - lw / 2 + lw, y1, kWhite);
    const int r = h / 5;
    c.setPen({kWhite, lw, false});
    c.setBrush({0, true});
    // The ellipse box runs one pixel past the radius on the right and bottom, so it is 2r + 1 wide
    // and has a middle pixel at x0 + w / 2, the same column as the halfway line.
    c.ellipse(x0 + w / 2 - r, y0 + h / 2 - r, x0 + w / 2 + r + 1, y0 + h / 2 + r + 1);
    // The boxes keep fixed ratios of the pitch: for the 240 x 198 logo the pitch is 220 x 150,
    // giving boxW = 33 and boxH = 88, centred vertically 31 pixels below y0.
    const int boxW = w * 16 / 105, boxH = h * 40 / 68;
    frame(x0, y0 + (h - boxH) / 2, x0 + boxW + lw, y0 + (h + boxH) / 2);
    frame(x1 - boxW - lw, y0 + (h - boxH) / 2, x1, y0 + (h + boxH) / 2);
}

// A mark drawn as the analysis draws it: mask, then colour sprite, centred on (x, y).
void mark(Canvas& c, int base, int colourIndex, int x, int y) {
    // Order matters: the AND with the mask blacks out the shape and keeps the surround, then the
    // OR writes the colours into that black hole. Without the AND the colours would mix with the
    // grass. The sprites are 32 x 32 and centred on (16, 16), hence the offset.
    c.andBitmap(x - 16, y - 16, base);
    c.orBitmap(x - 16, y - 16, base + colourIndex);
}

// Bold text centred on x, sized down until it fits `maxWidth`.
void fittedText(Canvas& c, const char* text, int centreX, int top, int maxWidth, int size, Colour colour,
                Colour shadow) {
    // The font is set at least once. The loop stops when the text fits or the size drops to 8, so
    // the smallest font it reaches is 9. A start size of 9 or less is used as given.
    do {
        c.setFont({"Arial", size, 700});
    } while (c.textWidth(text) > maxWidth && --size > 8);
    const int x = centreX - c.textWidth(text) / 2;
    c.setTransparentText(true);
    // The shadow goes first, one pixel down and right, so the text covers all of it but that
    // one-pixel offset.
    c.setTextColour(shadow);
    c.text(x + 1, top + 1, text);
    c.setTextColour(colour);
    c.text(x, top, text);
}

// The logo: a pitch with a few analysis marks and a ball carry, under a title band. `rich`
// for screens of more than 256 colours (mown stripes, a two-tone band).
QImage logo(int w, int h, bool rich) {
    QImage img = blank(w, h, rgb(10, 70, 10));
    Canvas c(img);
    // For 240 x 198 the band is 33 high with a size-22 title at y = 5; for 120 x 99 it is 16 high
    // with size 10 at y = 3; the 48 x 48 emblem gets no band.
    const bool titled = w >= 100;  // an emblem-sized logo has no room for words
    const int band = titled ? std::max(14, h / 6) : 0;
    if (titled) {
        // Only the lower half of the band, rows band / 2 to band, gets the lighter green, which
        // gives the two tones.
        if (rich) c.fillRect(0, band / 2, w, band, rgb(16, 96, 16));
        const int size = std::max(10, band * 2 / 3);
        fittedText(c, "SCOUTING ESPORTIVO", w / 2, (band - size) / 2, w - 8, size, kWhite, kBlack);
    }
    // The margin keeps the pitch off the edges. Example, 120 x 99: m = 5, so the pitch runs from
    // (5, 18) to (115, 94), with one-pixel lines because w < 160.
    const int m = std::max(3, w / 24);
    const int x0 = m, y0 = band + m / 2, x1 = w - m, y1 = h - m;
    miniPitch(c, x0, y0, x1, y1, w >= 160 ? 2 : 1, rich);
    if (w >= 100) {
        const int pw = x1 - x0, ph = y1 - y0;
        // Maps fractions of the pitch to pixels, truncating toward the top-left corner.
        auto at = [&](double fx, double fy) { return Point{x0 + static_cast<int>(fx * pw), y0 + static_cast<int>(fy * ph)}; };
        const std::array<Point, 4> carry = {at(0.30, 0.70), at(0.42, 0.52), at(0.55, 0.62), at(0.72, 0.38)};
        c.setPen({rgb(255, 128, 0), 1, false});
        // The carry is drawn before the marks, so each mark covers the line's ends at its own
        // point.
        c.polyline({carry.begin(), carry.end()});
        mark(c, kSpriteTriangle, 1, carry[0].x, carry[0].y);
        mark(c, kSpriteRhombus, 3, carry[1].x, carry[1].y);
        mark(c, kSpriteTriangle, 1, carry[2].x, carry[2].y);
        mark(c, kSpriteStar, 2, carry[3].x, carry[3].y);
        const Point p = at(0.2, 0.3), q = at(0.85, 0.78), r = at(0.62, 0.22);
        mark(c, kSpriteInvertedTriangle, 5, p.x, p.y);
        mark(c, kSpriteStar, 1, q.x, q.y);
        mark(c, kSpriteRhombus, 2, r.x, r.y);
    } else {
        // For the 48 x 48 emblem this puts the single yellow star at (34, 23).
        mark(c, kSpriteStar, 1, x0 + (x1 - x0) * 3 / 4, (y0 + y1) / 2);
    }
    // The frame comes last, with a hollow brush, so it overwrites whatever the pitch or the marks
    // left on the outer pixels.
    c.setPen({kBlack, 1, false});
    c.setBrush({0, true});
    c.rectangle(0, 0, w, h);
    return img;
}

// The splash background, tiled every 263 x 99 pixels: faint pitch markings on blue-grey.
QImage tile() {
    const Colour base = rgb(206, 216, 230), motif = rgb(220, 228, 240);
    QImage img = blank(263, 99, base);
    Canvas c(img);
    auto frame = [&](int l, int t, int r, int b) {
        c.fillRect(l, t, r, t + 1, motif);
        c.fillRect(l, b - 1, r, b, motif);
        c.fillRect(l, t, l + 1, b, motif);
        c.fillRect(r - 1, t, r, b, motif);
    };
    // Outline, halfway line at x = 131, centre circle and two boxes, all one pixel wide in the
    // motif colour.
    frame(8, 6, 255, 93);
    c.fillRect(131, 6, 132, 93, motif);
    c.setPen({motif, 1, false});
    c.setBrush({0, true});
    c.ellipse(114, 32, 149, 67);
    frame(8, 26, 45, 73);
    frame(218, 26, 255, 73);
    // A pen with `none` set draws no outline, so the 3 x 3 centre spot is brush only.
    c.setPen({base, 1, true});
    c.setBrush({motif, false});
    c.ellipse(130, 48, 133, 51);
    return img;
}

// The splash's buttons, 61 x 46: new game, open session, close; pressed ones sunken.
QImage splashButton(int index, bool pressed) {
    QImage img = blank(61, 46, kFace);
    Canvas c(img);
    // The two-pixel border has an outer ring white over black and an inner ring face over shadow;
    // pressing swaps light and dark.
    const Colour outerLight = pressed ? kBlack : kWhite, outerDark = pressed ? kWhite : kBlack;
    const Colour innerLight = pressed ? kShadow : kFace, innerDark = pressed ? kFace : kShadow;
    c.fillRect(0, 0, 61, 1, outerLight);
    c.fillRect(0, 0, 1, 46, outerLight);
    c.fillRect(0, 45, 61, 46, outerDark);
    c.fillRect(60, 0, 61, 46, outerDark);
    c.fillRect(1, 1, 60, 2, innerLight);
    c.fillRect(1, 1, 2, 45, innerLight);
    c.fillRect(1, 44, 60, 45, innerDark);
    c.fillRect(59, 1, 60, 45, innerDark);
    // When pressed, the symbol and the label move one pixel down and right, together with the
    // sunken border.
    const int o = pressed ? 1 : 0;
    c.setPen({kBlack, 1, false});
    switch (index) {
        case 0:  // a new sheet
            c.setBrush({kWhite, false});
            c.polygon({{22 + o, 5 + o}, {33 + o, 5 + o}, {38 + o, 10 + o}, {38 + o, 26 + o}, {22 + o, 26 + o}});
            c.polyline({{33 + o, 5 + o}, {33 + o, 10 + o}, {38 + o, 10 + o}});
            c.fillRect(34 + o, 15 + o, 37 + o, 26 + o, rgb(0, 150, 0));
            c.fillRect(30 + o, 19 + o, 41 + o, 22 + o, rgb(0, 150, 0));
            break;
        case 1:  // a folder
            c.setBrush({rgb(200, 150, 0), false});
            c.polygon({{19 + o, 8 + o}, {26 + o, 8 + o}, {28 + o, 10 + o}, {38 + o, 10 + o}, {38 + o, 26 + o}, {19 + o, 26 + o}});
            c.setBrush({rgb(255, 210, 60), false});
            c.polygon({{23 + o, 14 + o}, {43 + o, 14 + o}, {38 + o, 26 + o}, {19 + o, 26 + o}});
            break;
        default:  // close
            c.setPen({rgb(192, 0, 0), 1, false});
            c.setBrush({rgb(192, 0, 0), false});
            c.ellipse(21 + o, 5 + o, 40 + o, 24 + o);
            c.setPen({kWhite, 2, false});
            c.line(25 + o, 9 + o, 34 + o, 18 + o);
            c.line(34 + o, 9 + o, 25 + o, 18 + o);
            break;
    }
    // The index comes from drawSplashBitmap as 0 to 2, in the order new game, open, close.
    static constexpr const char* kLabels[] = {"Novo", "Abrir", "Fechar"};
    c.setFont(labelFont());
    c.setTransparentText(true);
    c.setTextColour(kBlack);
    const char* label = kLabels[index];
    c.text(30 + o - c.textWidth(label) / 2, 29 + o, label);
    return img;
}

// About: a row of marks in the five colours, 120 x 16, on the dialog's grey.
QImage markStrip() {
    QImage img = blank(120, 16, kFace);
    Canvas c(img);
    constexpr int kShapes[] = {kSpriteTriangle, kSpriteStar, kSpriteRhombus, kSpriteInvertedTriangle};
    // The shapes repeat every 4 marks and the colours 1–5 every 5, so neighbours always differ.
    // Example: k = 5 gives a yellow star centred at (81, 8). The AND and OR boxes clip each sprite
    // to the 16-pixel strip.
    for (int k = 0; k < 8; ++k) mark(c, kShapes[k % 4], k % 5 + 1, 11 + 14 * k, 8);
    return img;
}

// The About box's hidden animation, 48 x 48 on white: an egg rocks, cracks and hatches a
// ball that bounces on its shell.
constexpr Colour kShell = rgb(250, 238, 200);
constexpr Colour kShellEdge = rgb(140, 110, 60);

void egg(Canvas& c, int dx) {
    c.setPen({kShellEdge, 1, false});
    c.setBrush({kShell, false});
    // The egg box is 18 x 32; dx shifts it sideways to rock it.
    c.ellipse(15 + dx, 8, 33 + dx, 40);
}

// A soccer ball, 17 pixels across, its top at y.
void ball(Canvas& c, int top) {
    c.setPen({kBlack, 1, false});
    c.setBrush({kWhite, false});
    c.ellipse(16, top, 33, top + 17);
    c.setBrush({kBlack, false});
    // The ball's box is 16–33, which puts its centre at x = 24.5. The pentagon patch starts
    // straight up, because y grows downward and the angle starts at −π/2.
    const double cx = 24.5, cy = top + 8.5;
    std::vector<Point> patch;
    for (int i = 0; i < 5; ++i) {
        const double a = -3.14159265358979 / 2 + i * 2 * 3.14159265358979 / 5;
        patch.push_back({static_cast<int>(std::lround(cx + 3.5 * std::cos(a))), static_cast<int>(std::lround(cy + 3.5 * std::sin(a)))});
    }
    c.polygon(patch);
}

// The lower half of the broken shell: a zigzag rim at y = 30 over half an ellipse.
void shellCup(Canvas& c) {
    // The zigzag rim runs left to right. The arc then runs from angle π/12 to 11π/12, radius 10
    // around (24, 30), going from (34, 33) under the ball back to (14, 33). The polygon closes it
    // at (14, 30).
    std::vector<Point> cup = {{14, 30}, {17, 27}, {20, 31}, {24, 27}, {28, 31}, {31, 27}, {34, 30}};
    for (int i = 1; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 12;
        cup.push_back({static_cast<int>(std::lround(24 + 10 * std::cos(a))), static_cast<int>(std::lround(30 + 10 * std::sin(a)))});
    }
    c.setPen({kShellEdge, 1, false});
    c.setBrush({kShell, false});
    c.polygon(cup);
}

QImage animationFrame(int k) {
    QImage img = blank(48, 48, kWhite);
    Canvas c(img);
    c.setPen({kWhite, 1, true});
    c.setBrush({rgb(210, 210, 210), false});
    // The shadow uses a pen with `none` set, so it is one flat grey ellipse, 2 × shadow + 1 wide.
    const int shadow = k == 7 ? 6 : k == 6 ? 8 : 10;  // smaller while the ball is high
    c.ellipse(24 - shadow, 41, 25 + shadow, 46);
    switch (k) {
        case 0: egg(c, 0); break;
        case 1: egg(c, -2); break;
        case 2: egg(c, 2); break;
        case 3:
        case 4:
            egg(c, 0);
            c.setPen({kShellEdge, 1, false});
            c.polyline({{15, 24}, {19, 20}, {23, 26}, {27, 20}, {31, 25}, {33, 23}});
            if (k == 4) c.polyline({{23, 26}, {22, 31}, {25, 35}});
            break;
        default:
            // Frames 5–7 raise the ball's top to 16, 6 and 1. The cup is drawn after the ball so
            // it hides the ball's lower part while the ball is low.
            ball(c, k == 5 ? 16 : k == 6 ? 6 : 1);
            shellCup(c);
            break;
    }
    return img;
}

}  // namespace

QImage drawSplashBitmap(int id) {
    // Ids 2400–2407 are the eight frames: 0–2 rock the egg, 3 cracks it, 4 adds a second crack and
    // 5–7 are the ball.
    if (id >= 2400 && id <= 2407) return animationFrame(id - 2400);
    switch (id) {
        // Each logo size has a rich id and a plain id, except the emblem, which exists only rich.
        case 598: return logo(240, 198, true);
        case 20002: return logo(240, 198, false);
        case 599: return logo(120, 99, true);
        case 20001: return logo(120, 99, false);
        case 925: return logo(48, 48, true);
        case 15666: return markStrip();
        case 924: return tile();
        case 750:
        case 751:
        case 752: return splashButton(id - 750, false);
        case 760:
        case 761:
        case 762: return splashButton(id - 760, true);
        default: return {};
    }
}

}  // namespace vexto::bitmaps
