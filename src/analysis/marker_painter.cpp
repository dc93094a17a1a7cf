#include "analysis/marker_painter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <memory>
#include <vector>

#include "paint/bitmaps.h"

namespace vexto {

namespace {

// Markers are drawn by the thousand (a batch, a long session), so the shapes that would go
// through QPainter (circle, number text) are rendered once into pixel lists and stamped;
// the stamps are taken from the same Canvas calls, so the pixels are the same.

struct Offset {
    std::int16_t dx;
    std::int16_t dy;
};

// Pixel offsets from a mark's place, with the box that holds them all (edges included).
struct Stamp {
    struct Box {
        int left = 0, top = 0, right = -1, bottom = -1;
    };
    std::vector<Offset> offsets;
    Box box;

    void push_back(Offset o) {
        if (offsets.empty()) box = {o.dx, o.dy, o.dx, o.dy};
        box = {std::min<int>(box.left, o.dx), std::min<int>(box.top, o.dy), std::max<int>(box.right, o.dx),
               std::max<int>(box.bottom, o.dy)};
        offsets.push_back(o);
    }
};

// Direct pixel access to the canvas image, clipped.
class Pixels {
public:
    explicit Pixels(QImage& image)
        : bits_(reinterpret_cast<std::uint32_t*>(image.bits())),
          stride_(static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4)),
          w_(image.width()),
          h_(image.height()) {}

    // A stamp whose box lies inside the picture needs no check per pixel.
    void stamp(int x, int y, const Stamp& s, std::uint32_t argb) {
        if (x + s.box.left >= 0 && y + s.box.top >= 0 && x + s.box.right < w_ && y + s.box.bottom < h_) {
            std::uint32_t* origin = bits_ + y * stride_ + x;
            for (const Offset o : s.offsets) origin[o.dy * stride_ + o.dx] = argb;
            return;
        }
        for (const Offset o : s.offsets) {
            const int px = x + o.dx, py = y + o.dy;
            if (px >= 0 && py >= 0 && px < w_ && py < h_) bits_[py * stride_ + px] = argb;
        }
    }
    // d = (d & and) | or over a w x h box at (x, y), clipped.
    void blend(int x, int y, int w, int h, const std::uint32_t* andBits, const std::uint32_t* orBits) {
        const int x0 = std::max(0, x), y0 = std::max(0, y);
        const int x1 = std::min(w_, x + w), y1 = std::min(h_, y + h);
        for (int yy = y0; yy < y1; ++yy) {
            std::uint32_t* d = bits_ + yy * stride_;
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(yy - y) * w - x;
            const std::uint32_t* a = andBits + at;
            const std::uint32_t* o = orBits + at;
            for (int xx = x0; xx < x1; ++xx) d[xx] = 0xFF000000u | (d[xx] & a[xx]) | o[xx];
        }
    }

private:
    std::uint32_t* bits_;
    std::ptrdiff_t stride_;
    int w_, h_;
};

constexpr std::uint32_t kKeyPen = 0xFF0000;   // blue, as 0x00BBGGRR
constexpr std::uint32_t kKeyBrush = 0x00FF00; // green

struct TwoTone {
    Stamp outer;  // outline colour
    Stamp inner;  // marker colour
};

// Classifies a scratch picture drawn around (cx, cy) on black.
TwoTone collect(const QImage& img, int cx, int cy, std::uint32_t outerKey, std::uint32_t innerKey) {
    TwoTone t;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const Colour c = fromQRgb(row[x]);
            const Offset o{static_cast<std::int16_t>(x - cx), static_cast<std::int16_t>(y - cy)};
            if (c == outerKey) t.outer.push_back(o);
            else if (c == innerKey) t.inner.push_back(o);
        }
    }
    return t;
}

const TwoTone& circleStamp() {
    static const TwoTone stamp = [] {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            Canvas c(img);
            c.setPen({kKeyPen, 1, false});
            c.setBrush({kKeyBrush, false});
            c.ellipse(16 - 4, 16 - 4, 16 + 4, 16 + 4);
        }
        return collect(img, 16, 16, kKeyPen, kKeyBrush);
    }();
    return stamp;
}

// The eight ring offsets of the number's outline, then the place of the number itself.
constexpr Offset kRing[8] = {{-4, -4}, {-6, -6}, {-6, -4}, {-4, -6},
                             {-4, -5}, {-6, -5}, {-5, -4}, {-5, -6}};
constexpr Offset kNumberAt{-5, -5};

// A number mark is the label text ringed by its outline. The label face draws a text one
// character at a time (each character at the sum of the advances before it), so the mark of
// any number is put together from the stamps of its characters: no number is ever rendered
// and a session of many distinct player numbers costs the same per mark as one of few.
struct CharacterStamp {
    int advance = 0;
    TwoTone pixels;  // outer: the ring around the character; inner: the character itself
};

CharacterStamp renderCharacter(char ch) {
    const std::string text(1, ch);
    constexpr int margin = 24;
    CharacterStamp stamp;
    {
        QImage probe(1, 1, QImage::Format_RGB32);
        Canvas c(probe);
        c.setFont(labelFont());
        stamp.advance = c.textWidth(text);
    }
    QImage img(stamp.advance + 2 * margin, 2 * margin + 16, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        Canvas c(img);
        c.setFont(labelFont());
        c.setTransparentText(true);
        c.setTextColour(0xFFFFFF);
        c.text(margin, margin, text);
    }
    std::vector<Offset> glyph;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0)
                glyph.push_back({static_cast<std::int16_t>(x - margin), static_cast<std::int16_t>(y - margin)});
    }
    // Each ring pixel once; the ring may cover the character, which is drawn over it.
    constexpr int kSpan = 128;  // wider than a character with its ring and margin
    std::vector<char> isRing(kSpan * kSpan, 0);
    for (const Offset g : glyph) {
        stamp.pixels.inner.push_back({static_cast<std::int16_t>(g.dx + kNumberAt.dx),
                                      static_cast<std::int16_t>(g.dy + kNumberAt.dy)});
        for (const Offset r : kRing) {
            const int dx = g.dx + r.dx, dy = g.dy + r.dy;
            char& seen = isRing[static_cast<std::size_t>((dy + kSpan / 2) * kSpan + dx + kSpan / 2)];
            if (seen) continue;
            seen = 1;
            stamp.pixels.outer.push_back({static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)});
        }
    }
    return stamp;
}

const CharacterStamp& characterStamp(char ch) {
    static const std::array<CharacterStamp, 11> stamps = [] {
        std::array<CharacterStamp, 11> all;
        for (int i = 0; i < 10; ++i) all[static_cast<std::size_t>(i)] = renderCharacter(static_cast<char>('0' + i));
        all[10] = renderCharacter('-');
        return all;
    }();
    return stamps[ch == '-' ? 10 : static_cast<std::size_t>(ch - '0')];
}

// A sprite mark is its mask ANDed onto the picture, then its colour image ORed. Both are
// cut down to the box of the pixels that change anything (AND with white and OR with black
// leave the picture as it is) and applied in one pass: d = (d & mask) | image.
struct SpritePair {
    int x = 0, y = 0, w = 0, h = 0;  // the box, from the sprites' top left corner
    std::vector<std::uint32_t> andBits;
    std::vector<std::uint32_t> orBits;
};

SpritePair cutSprites(int maskId, int imageId) {
    const QImage mask = bitmap(maskId).convertToFormat(QImage::Format_RGB32);
    const QImage image = bitmap(imageId).convertToFormat(QImage::Format_RGB32);
    auto maskAt = [&](int x, int y) {
        return x < mask.width() && y < mask.height() ? mask.pixel(x, y) & 0xFFFFFFu : 0xFFFFFFu;
    };
    auto imageAt = [&](int x, int y) {
        return x < image.width() && y < image.height() ? image.pixel(x, y) & 0xFFFFFFu : 0u;
    };
    const int w = std::max(mask.width(), image.width()), h = std::max(mask.height(), image.height());
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (maskAt(x, y) != 0xFFFFFFu || imageAt(x, y) != 0u) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    SpritePair s;
    if (x1 < 0) return s;
    s.x = x0, s.y = y0, s.w = x1 - x0 + 1, s.h = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            s.andBits.push_back(0xFF000000u | maskAt(x, y));
            s.orBits.push_back(imageAt(x, y));
        }
    return s;
}

int spriteBase(std::uint32_t shape) {
    switch (shape) {
    case kShapeTriangle: return kSpriteTriangle;
    case kShapeInvertedTriangle: return kSpriteInvertedTriangle;
    case kShapeStar: return kSpriteStar;
    case kShapeRhombus: return kSpriteRhombus;
    default: return 0;
    }
}

// The 1-pixel pen rectangle: outline on the box edges, brush inside, right and bottom
// edges excluded.
void box(Canvas& c, int l, int t, int r, int b, Colour pen, Colour brush) {
    c.fillRect(l + 1, t + 1, r - 1, b - 1, brush);
    c.fillRect(l, t, r, t + 1, pen);
    c.fillRect(l, b - 1, r, b, pen);
    c.fillRect(l, t, l + 1, b, pen);
    c.fillRect(r - 1, t, r, b, pen);
}

// Far-off stored positions still give a drawable pixel position.
int scaled(std::uint32_t v, int size, double units) {
    const double p = static_cast<double>(v) * size / units;
    return static_cast<int>(std::clamp(p, -65536.0, 65536.0));
}

class MarkPainter {
public:
    explicit MarkPainter(Canvas& c) : c_(c), px_(c.image()), savedPen_(c.pen()), savedBrush_(c.brush()) {}
    ~MarkPainter() {
        c_.setPen(savedPen_);
        c_.setBrush(savedBrush_);
    }

    void line(int x1, int y1, int x2, int y2, Colour colour) {
        // Setting a pen costs more than a short line: only on a change of colour.
        if (!penSet_ || penColour_ != colour) {
            c_.setPen({colour, 1, false});
            penSet_ = true;
            penColour_ = colour;
        }
        c_.line(x1, y1, x2, y2);
    }

    void mark(const Marker& m, int px, int py) {
        const Colour colour = m.colour & 0xFFFFFF;
        switch (m.shape) {
        case kShapeCross:
            line(px - 3, py - 3, px + 4, py + 4, colour);
            line(px - 2, py - 3, px + 5, py + 4, colour);
            line(px + 3, py - 3, px - 4, py + 4, colour);
            line(px + 4, py - 3, px - 3, py + 4, colour);
            break;
        case kShapeTriangle:
        case kShapeInvertedTriangle:
        case kShapeStar:
        case kShapeRhombus: {
            const SpritePair& s = sprites(m.shape, colour);
            px_.blend(px - 16 + s.x, py - 16 + s.y, s.w, s.h, s.andBits.data(), s.orBits.data());
            break;
        }
        case kShapeSquare:
            box(c_, px - 4, py - 4, px + 4, py + 4, outlineColour(colour), colour);
            break;
        case kShapeCircle: {
            const TwoTone& s = circleStamp();
            px_.stamp(px, py, s.outer, toQRgb(outlineColour(colour)));
            px_.stamp(px, py, s.inner, toQRgb(colour));
            break;
        }
        case kShapePlus:
            box(c_, px - 1, py - 4, px + 2, py + 5, outlineColour(colour), colour);
            box(c_, px - 4, py - 1, px + 5, py + 2, outlineColour(colour), colour);
            break;
        case kShapeNothing:
            break;
        default:
            number(static_cast<std::int32_t>(m.shape - kShapePlayerNumber), px, py, colour,
                   outlineColour(colour));
            break;
        }
    }

    // The whole outline first, then the text over it, as the ringed text is drawn.
    void number(std::int32_t n, int px, int py, Colour fill, Colour outline) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        const std::uint32_t outer = toQRgb(outline), inner = toQRgb(fill);
        int x = px;
        for (const char* d = digits; d != end; ++d) {
            const CharacterStamp& s = characterStamp(*d);
            px_.stamp(x, py, s.pixels.outer, outer);
            x += s.advance;
        }
        x = px;
        for (const char* d = digits; d != end; ++d) {
            const CharacterStamp& s = characterStamp(*d);
            px_.stamp(x, py, s.pixels.inner, inner);
            x += s.advance;
        }
    }

private:
    // The sprites of a sprite shape in a colour; cut once for the whole run.
    static const SpritePair& sprites(std::uint32_t shape, Colour colour) {
        static_assert(kSpriteInvertedTriangle == kSpriteTriangle + 6 && kSpriteStar == kSpriteTriangle + 12 &&
                      kSpriteRhombus == kSpriteTriangle + 18, "a mask and five colours per sprite shape");
        static std::array<std::array<std::unique_ptr<SpritePair>, 6>, 4> cut;
        const int base = spriteBase(shape);
        const int index = spriteIndex(colour);
        auto& slot = cut[static_cast<std::size_t>((base - kSpriteTriangle) / 6)][static_cast<std::size_t>(index)];
        if (!slot) slot = std::make_unique<SpritePair>(cutSprites(base, base + index));
        return *slot;
    }

    Canvas& c_;
    Pixels px_;
    Pen savedPen_;
    Brush savedBrush_;
    bool penSet_ = false;
    Colour penColour_ = 0;
};

}  // namespace

int spriteIndex(Colour colour) {
    switch (colour & 0xFFFFFF) {
    case 0x00FFFF: return 1;
    case 0x0000FF: return 2;
    case 0xFF0000: return 3;
    case 0xFFFFFF: return 5;
    default: return 4;
    }
}

Colour outlineColour(Colour colour) { return (colour & 0xFFFFFF) == 0x0000FF ? 0x000040 : 0x000000; }

void paintMarkers(Canvas& canvas, const MarkedEventList& marks, SportKind sport) {
    if (marks.empty()) return;
    const int w = canvas.width(), h = canvas.height();
    if (w + h < 100) return;
    const double unitsY = sportInfo(sport).unitsY;
    MarkPainter painter(canvas);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const MarkedEvent& m = marks[i];
        const int px = scaled(m.event.x, w, kUnitsX), py = scaled(m.event.y, h, unitsY);
        if (m.linkToNext && i + 1 < marks.size()) {
            const MarkedEvent& next = marks[i + 1];
            painter.line(px, py, scaled(next.event.x, w, kUnitsX), scaled(next.event.y, h, unitsY),
                         m.marker.colour & 0xFFFFFF);
        }
        painter.mark(m.marker, px, py);
    }
}

void paintMarker(Canvas& canvas, const Marker& marker, int px, int py) {
    MarkPainter painter(canvas);
    painter.mark(marker, px, py);
}

void paintMarkerNumber(Canvas& canvas, std::int32_t number, int px, int py, Colour fill,
                       Colour outline) {
    MarkPainter painter(canvas);
    painter.number(number, px, py, fill, outline);
}

}  // namespace vexto
