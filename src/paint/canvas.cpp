#include "paint/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "paint/bitmaps.h"
#include "paint/bitmaps_internal.h"

namespace vexto {

namespace {

// One row of pixels, both ends included; empty when lo > hi.
struct Span {
    int lo = 1;
    int hi = 0;
    bool empty() const { return lo > hi; }
};

// ---- Text --------------------------------------------------------------------------------
// A string is rendered once per font into a one-bit picture (runs of set pixels relative to
// the top-left corner of its character cell); drawing it is then a few span fills. This
// keeps number marks and labels cheap and gives exactly the pixels QPainter would give.

struct Run {
    int dx;
    int dy;
    int len;
};

struct TextPicture {
    int advance = 0;
    std::vector<Run> runs;
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

QString familyFor(const std::string& face) {
    if (face == "Courier New") return QStringLiteral("Liberation Mono");
    if (face == "Arial" || face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    return QString::fromStdString(face);
}

class FontFace {
public:
    FontFace(const Font& f) : face_(f.face), pixelHeight_(std::max(1, f.pixelHeight)), bold_(f.weight >= 600) {
        qfont_ = QFont(familyFor(face_));
        qfont_.setPixelSize(pixelHeight_);
        qfont_.setWeight(bold_ ? QFont::Bold : QFont::Normal);
        qfont_.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
        // One-bit glyphs need whole-pixel advances fitted to their stems, as the old desktop's
        // text had; the default (vertical only) leaves uneven gaps inside small words.
        qfont_.setHintingPreference(QFont::PreferFullHinting);
        // Small bold text rendered in one bit loses its weight (stems snap to one pixel), so
        // it is made the way bitmap fonts did it: the regular glyphs, doubled one pixel to
        // the right, each one pixel wider than its regular advance (the bold font's hinted
        // advances would open gaps inside words).
        doubled_ = bold_ && pixelHeight_ < 12;
        if (doubled_) {
            glyphs_ = qfont_;
            glyphs_.setWeight(QFont::Normal);
        }
        QFontMetrics fm(qfont_);
        ascent_ = fm.ascent();
        height_ = fm.height();
    }

    bool matches(const Font& f) const {
        return pixelHeight_ == std::max(1, f.pixelHeight) && bold_ == (f.weight >= 600) && face_ == f.face;
    }
    int height() const { return height_; }

    const TextPicture& picture(std::string_view utf8) {
        auto it = texts_.find(utf8);
        if (it != texts_.end()) return it->second;
        if (texts_.size() >= 4096) texts_.clear();  // a bound, not a policy: strings repeat
        return texts_.emplace(std::string(utf8), render(utf8)).first->second;
    }

private:
    TextPicture render(std::string_view utf8) const {
        const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const QFontMetrics fm(qfont_);
        TextPicture pic;
        const QFontMetrics regular(glyphs_);
        if (doubled_) {
            for (QChar ch : s) pic.advance += regular.horizontalAdvance(ch) + 1;
        } else {
            pic.advance = fm.horizontalAdvance(s);
        }
        if (s.isEmpty()) return pic;
        // Glyphs may overhang their cell; the margin catches that.
        const int margin = pixelHeight_ + 4;
        QImage scratch(pic.advance + 2 * margin, height_ + 2 * margin, QImage::Format_RGB32);
        scratch.fill(0u);
        {
            QPainter p(&scratch);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setPen(QColor(255, 255, 255));
            if (doubled_) {
                p.setFont(glyphs_);
                int x = margin;
                for (QChar ch : s) {
                    p.drawText(x, margin + ascent_, QString(ch));
                    p.drawText(x + 1, margin + ascent_, QString(ch));
                    x += regular.horizontalAdvance(ch) + 1;
                }
            } else {
                p.setFont(qfont_);
                p.drawText(margin, margin + ascent_, s);
            }
        }
        for (int y = 0; y < scratch.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
            for (int x = 0; x < scratch.width();) {
                if (((line[x] >> 8) & 0xFF) < 128) {
                    ++x;
                    continue;
                }
                int start = x;
                while (x < scratch.width() && ((line[x] >> 8) & 0xFF) >= 128) ++x;
                pic.runs.push_back({start - margin, y - margin, x - start});
            }
        }
        return pic;
    }

    std::string face_;
    int pixelHeight_;
    bool bold_;
    QFont qfont_;
    bool doubled_ = false;
    QFont glyphs_;  // the regular face of a doubled bold one
    int ascent_ = 0;
    int height_ = 0;
    std::unordered_map<std::string, TextPicture, StringHash, std::equal_to<>> texts_;
};

// Faces live for the whole run; a program uses a handful of them.
FontFace& faceFor(const Font& f) {
    static std::vector<std::unique_ptr<FontFace>> faces;
    for (auto& face : faces)
        if (face->matches(f)) return *face;
    faces.push_back(std::make_unique<FontFace>(f));
    return *faces.back();
}

bool isDirectFormat(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

struct Canvas::State {
    QImage& image;
    std::uint32_t* bits = nullptr;
    qsizetype stride = 0;  // in pixels
    int w = 0;
    int h = 0;

    Pen pen;
    Brush brush;
    Font font;
    FontFace* face = nullptr;  // looked up at the first text call
    Colour textColour = 0;
    Colour background = 0xFFFFFF;
    bool transparentText = false;

    // Scratch buffers reused between calls.
    std::vector<Span> outer, inner, interior;
    std::vector<double> crossings;
    std::vector<std::uint8_t> seen;
    std::vector<std::pair<int, int>> stack;

    explicit State(QImage& img) : image(img) {
        if (!image.isNull() && !isDirectFormat(image.format())) image = image.convertToFormat(QImage::Format_RGB32);
    }

    // Called at the start of every writing operation: takes the pixels for writing (detaching
    // them from any copy made since the last call) and the current size.
    void begin() {
        w = image.width();
        h = image.height();
        bits = w > 0 ? reinterpret_cast<std::uint32_t*>(image.bits()) : nullptr;
        stride = image.bytesPerLine() / 4;
    }

    std::uint32_t* row(int y) { return bits + static_cast<qsizetype>(y) * stride; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

    void plot(int x, int y, std::uint32_t v) {
        if (inside(x, y)) row(y)[x] = v;
    }
    void span(int y, int x0, int x1, std::uint32_t v) {  // x1 included
        if (y < 0 || y >= h) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, w - 1);
        if (x0 <= x1) std::fill(row(y) + x0, row(y) + x1 + 1, v);
    }
    void box(int left, int top, int right, int bottom, std::uint32_t v) {  // right, bottom excluded
        top = std::max(top, 0);
        bottom = std::min(bottom, h);
        for (int y = top; y < bottom; ++y) span(y, left, right - 1, v);
    }

    FontFace& currentFace() {
        if (!face) face = &faceFor(font);
        return *face;
    }

    // One-pixel line without its end point (Bresenham). A line whose ends are both inside
    // the picture lies inside it whole: its pixels go in without a check each.
    void thinLine(int x1, int y1, int x2, int y2, std::uint32_t v) {
        int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
        if (inside(x1, y1) && inside(x2, y2)) {
            // The same steps, one pixel per step in the longer direction, taken with masks:
            // a near-diagonal line would otherwise guess wrong at every other pixel.
            std::uint32_t* p = row(y1) + x1;
            const qsizetype stepY = sy * stride;
            for (int n = std::max(dx, -dy); n > 0; --n) {
                *p = v;
                const int e2 = 2 * err;
                const int mx = e2 >= dy ? -1 : 0, my = e2 <= dx ? -1 : 0;
                err += (dy & mx) + (dx & my);
                p += (sx & mx) + (stepY & my);
            }
            return;
        }
        while (x1 != x2 || y1 != y2) {
            plot(x1, y1, v);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x1 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y1 += sy;
            }
        }
    }

    // A wide line: every pixel whose centre lies closer than width / 2 to the segment, so the
    // ends are round. Even widths are centred between two pixel rows (or columns).
    void wideLine(int x1, int y1, int x2, int y2, int width, std::uint32_t v) {
        if (x1 == x2 && y1 == y2) return;
        const double off = width % 2 == 0 ? 1.0 : 0.5;
        const double ax = x1 + off, ay = y1 + off, bx = x2 + off, by = y2 + off;
        const double r = width / 2.0, r2 = r * r - 1e-9;
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)));
        const int bottom = std::min(h - 1, static_cast<int>(std::ceil(std::max(ay, by) + r)));
        const int xmin = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - r)));
        const int xmax = std::min(w - 1, static_cast<int>(std::ceil(std::max(ax, bx) + r)));
        for (int y = top; y <= bottom; ++y) {
            const double cy = y + 0.5;
            int lo = xmin, hi = xmax;
            if (dy != 0) {  // only the pixels near the path of this row need the test
                const double xc = ax + dx * (cy - ay) / dy;
                const double reach = r * std::sqrt(len2) / std::abs(dy) + 1.0;
                lo = std::max(lo, static_cast<int>(std::floor(xc - reach)));
                hi = std::min(hi, static_cast<int>(std::ceil(xc + reach)));
            }
            std::uint32_t* line = row(y);
            for (int x = lo; x <= hi; ++x) {
                const double px = x + 0.5 - ax, py = cy - ay;
                const double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
                const double ex = px - t * dx, ey = py - t * dy;
                if (ex * ex + ey * ey < r2) line[x] = v;
            }
        }
    }

    void penLine(int x1, int y1, int x2, int y2) {
        if (pen.none) return;
        if (pen.width <= 1)
            thinLine(x1, y1, x2, y2, toQRgb(pen.colour));
        else
            wideLine(x1, y1, x2, y2, pen.width, toQRgb(pen.colour));
    }

    // Rows of the pixels whose centres lie inside the ellipse inscribed in a bw x bh box that
    // is shrunk by `inset` on every side; index = row within the box.
    static void ellipseSpans(int bw, int bh, int inset, std::vector<Span>& out) {
        out.assign(static_cast<std::size_t>(bh), Span{});
        const int iw = bw - 2 * inset, ih = bh - 2 * inset;
        if (iw <= 0 || ih <= 0) return;
        const double a = iw / 2.0, b = ih / 2.0;
        for (int y = 0; y < ih; ++y) {
            const double py = y + 0.5 - b;
            const double t = 1.0 - (py * py) / (b * b);
            const double half = t > 0 ? a * std::sqrt(t) + 1e-9 : 0.0;
            Span s{static_cast<int>(std::ceil(a - half - 0.5)), static_cast<int>(std::floor(a + half - 0.5))};
            // Thin ellipses still reach every edge of their box: each row keeps its middle
            // pixel(s) and the middle row(s) run the full width.
            s.lo = std::min(s.lo, (iw - 1) / 2);
            s.hi = std::max(s.hi, iw / 2);
            if (y == (ih - 1) / 2 || y == ih / 2) s = {0, iw - 1};
            out[static_cast<std::size_t>(y + inset)] = {s.lo + inset, s.hi + inset};
        }
    }

    // Splits an ellipse box into `outer` (all its pixels) and `interior` (what the brush fills);
    // the outline is outer minus interior, `penWidth` pixels thick and closed for a
    // four-way flood fill.
    void ellipseParts(int bw, int bh, int penWidth) {
        ellipseSpans(bw, bh, 0, outer);
        if (penWidth <= 0) {
            interior = outer;
            return;
        }
        const std::vector<Span>* in = &outer;
        if (penWidth > 1) {
            ellipseSpans(bw, bh, penWidth - 1, inner);
            in = &inner;
        }
        interior.assign(outer.size(), Span{});
        for (int y = 1; y + 1 < bh; ++y) {
            const Span& up = (*in)[static_cast<std::size_t>(y - 1)];
            const Span& mid = (*in)[static_cast<std::size_t>(y)];
            const Span& down = (*in)[static_cast<std::size_t>(y + 1)];
            if (up.empty() || mid.empty() || down.empty()) continue;
            interior[static_cast<std::size_t>(y)] = {std::max({mid.lo + 1, up.lo, down.lo}),
                                                      std::min({mid.hi - 1, up.hi, down.hi})};
        }
    }

    template <typename Op>
    void blit(int x, int y, const QImage& src, int sx0, int sy0, int sx1, int sy1, Op op) {
        // (sx0, sy0)-(sx1, sy1): the part of the bitmap to transfer, right and bottom excluded.
        const int x0 = std::max(0, x + sx0), y0 = std::max(0, y + sy0);
        const int x1 = std::min(w, x + sx1), y1 = std::min(h, y + sy1);
        for (int yy = y0; yy < y1; ++yy) {
            std::uint32_t* d = row(yy);
            const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(yy - y));
            for (int xx = x0; xx < x1; ++xx) d[xx] = 0xFF000000u | op(d[xx], s[xx - x]);
        }
    }

    template <typename Op>
    void blitImage(int x, int y, const QImage& bmp, Op op) {
        if (bmp.isNull()) return;
        begin();
        if (isDirectFormat(bmp.format())) {
            blit(x, y, bmp, 0, 0, bmp.width(), bmp.height(), op);
        } else {
            const QImage converted = bmp.convertToFormat(QImage::Format_RGB32);
            blit(x, y, converted, 0, 0, converted.width(), converted.height(), op);
        }
    }
};

Canvas::Canvas(QImage& image) : d_(new State(image)) {}

Canvas::~Canvas() { delete d_; }

int Canvas::width() const { return d_->image.width(); }
int Canvas::height() const { return d_->image.height(); }
QImage& Canvas::image() { return d_->image; }

void Canvas::setPen(const Pen& pen) { d_->pen = pen; }
void Canvas::setBrush(const Brush& brush) { d_->brush = brush; }
void Canvas::setFont(const Font& font) {
    if (d_->face && d_->face->matches(font)) return;
    d_->font = font;
    d_->face = nullptr;
}
void Canvas::setTextColour(Colour c) { d_->textColour = c; }
void Canvas::setBackgroundColour(Colour c) { d_->background = c; }
void Canvas::setTransparentText(bool transparent) { d_->transparentText = transparent; }
const Pen& Canvas::pen() const { return d_->pen; }
const Brush& Canvas::brush() const { return d_->brush; }

void Canvas::fill(Colour c) {
    if (!d_->image.isNull()) d_->image.fill(toQRgb(c));
}

void Canvas::fillRect(int left, int top, int right, int bottom, Colour c) {
    d_->begin();
    d_->box(left, top, right, bottom, toQRgb(c));
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    d_->begin();
    const int inset = d_->pen.none ? 0 : std::max(1, d_->pen.width);
    if (!d_->brush.none) d_->box(left + inset, top + inset, right - inset, bottom - inset, toQRgb(d_->brush.colour));
    if (inset == 0) return;
    const std::uint32_t v = toQRgb(d_->pen.colour);
    d_->box(left, top, right, std::min(bottom, top + inset), v);
    d_->box(left, std::max(top, bottom - inset), right, bottom, v);
    d_->box(left, top, std::min(right, left + inset), bottom, v);
    d_->box(std::max(left, right - inset), top, right, bottom, v);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    State& s = *d_;
    s.begin();
    const int bw = right - left, bh = bottom - top;
    s.ellipseParts(bw, bh, s.pen.none ? 0 : std::max(1, s.pen.width));
    const std::uint32_t penV = toQRgb(s.pen.colour), brushV = toQRgb(s.brush.colour);
    for (int y = 0; y < bh; ++y) {
        const Span& o = s.outer[static_cast<std::size_t>(y)];
        const Span& i = s.interior[static_cast<std::size_t>(y)];
        if (o.empty()) continue;
        const int yy = top + y;
        if (!i.empty() && !s.brush.none) s.span(yy, left + i.lo, left + i.hi, brushV);
        if (s.pen.none) continue;
        if (i.empty()) {
            s.span(yy, left + o.lo, left + o.hi, penV);
        } else {
            s.span(yy, left + o.lo, left + i.lo - 1, penV);
            s.span(yy, left + i.hi + 1, left + o.hi, penV);
        }
    }
}

void Canvas::arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top || d_->pen.none) return;
    State& s = *d_;
    s.begin();
    if (spanDegrees < 0) {
        startDegrees += spanDegrees;
        spanDegrees = -spanDegrees;
    }
    const bool whole = spanDegrees >= 360.0;
    startDegrees = std::fmod(startDegrees, 360.0);
    if (startDegrees < 0) startDegrees += 360.0;
    const int bw = right - left, bh = bottom - top;
    s.ellipseParts(bw, bh, std::max(1, s.pen.width));
    const std::uint32_t v = toQRgb(s.pen.colour);
    const double a = bw / 2.0, b = bh / 2.0;
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    for (int y = 0; y < bh; ++y) {
        const Span& o = s.outer[static_cast<std::size_t>(y)];
        const Span& i = s.interior[static_cast<std::size_t>(y)];
        for (int x = o.lo; x <= o.hi; ++x) {
            if (!i.empty() && x >= i.lo && x <= i.hi) continue;
            if (!whole) {
                // Angle on the circle the ellipse is squeezed from, y upwards.
                double angle = std::atan2(-(y + 0.5 - b) / b, (x + 0.5 - a) / a) * kDegrees - startDegrees;
                angle = std::fmod(angle + 720.0, 360.0);
                if (angle > spanDegrees) continue;
            }
            s.plot(left + x, top + y, v);
        }
    }
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    d_->begin();
    d_->penLine(x1, y1, x2, y2);
}

void Canvas::polyline(const std::vector<Point>& points) {
    d_->begin();
    for (std::size_t i = 1; i < points.size(); ++i)
        d_->penLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void Canvas::polygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    State& s = *d_;
    s.begin();
    if (!s.brush.none && points.size() >= 3) {
        // Vertices are pixel corners; a pixel is filled when its centre is inside (even-odd).
        int ymin = points[0].y, ymax = points[0].y;
        for (auto p : points) {
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
        const std::uint32_t v = toQRgb(s.brush.colour);
        for (int y = std::max(ymin, 0); y < std::min(ymax, s.h); ++y) {
            const double cy = y + 0.5;
            s.crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point a = points[i], b = points[(i + 1) % points.size()];
                if ((a.y <= cy) != (b.y <= cy))
                    s.crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
            }
            std::sort(s.crossings.begin(), s.crossings.end());
            for (std::size_t i = 0; i + 1 < s.crossings.size(); i += 2)
                s.span(y, static_cast<int>(std::ceil(s.crossings[i] - 0.5)),
                       static_cast<int>(std::ceil(s.crossings[i + 1] - 0.5)) - 1, v);
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i], b = points[(i + 1) % points.size()];
        s.penLine(a.x, a.y, b.x, b.y);
    }
}

void Canvas::text(int x, int y, std::string_view utf8, unsigned align) {
    State& s = *d_;
    FontFace& face = s.currentFace();
    const TextPicture& pic = face.picture(utf8);
    if (align & AlignRight) x -= pic.advance;
    if (align & AlignBottom) y -= face.height();
    s.begin();
    if (!s.transparentText) s.box(x, y, x + pic.advance, y + face.height(), toQRgb(s.background));
    const std::uint32_t v = toQRgb(s.textColour);
    for (const Run& r : pic.runs) s.span(y + r.dy, x + r.dx, x + r.dx + r.len - 1, v);
}

int Canvas::textWidth(std::string_view utf8) const { return d_->currentFace().picture(utf8).advance; }

int Canvas::textHeight() const { return d_->currentFace().height(); }

void Canvas::floodFill(int x, int y, Colour border) {
    State& s = *d_;
    s.begin();
    if (!s.inside(x, y) || s.brush.none) return;
    const std::uint32_t stop = toQRgb(border), paint = toQRgb(s.brush.colour);
    if ((s.row(y)[x] | 0xFF000000u) == stop) return;
    const int w = s.w, h = s.h;
    s.seen.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    s.stack.clear();
    s.stack.push_back({x, y});
    auto open = [&](int px, int py) {
        return !s.seen[static_cast<std::size_t>(py) * w + px] && (s.row(py)[px] | 0xFF000000u) != stop;
    };
    while (!s.stack.empty()) {
        auto [sx, sy] = s.stack.back();
        s.stack.pop_back();
        if (!open(sx, sy)) continue;
        int l = sx, r = sx;
        while (l > 0 && open(l - 1, sy)) --l;
        while (r + 1 < w && open(r + 1, sy)) ++r;
        for (int i = l; i <= r; ++i) {
            s.seen[static_cast<std::size_t>(sy) * w + i] = 1;
            s.row(sy)[i] = paint;
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            for (int i = l; i <= r; ++i)
                if (open(i, ny) && (i == l || !open(i - 1, ny))) s.stack.push_back({i, ny});
        }
    }
}

Colour Canvas::pixel(int x, int y) const {
    const QImage& img = d_->image;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
    return fromQRgb(reinterpret_cast<const std::uint32_t*>(img.constScanLine(y))[x]);
}

void Canvas::setPixel(int x, int y, Colour c) {
    d_->begin();
    d_->plot(x, y, toQRgb(c));
}

namespace {
constexpr auto kPut = [](std::uint32_t, std::uint32_t s) { return s; };
constexpr auto kAnd = [](std::uint32_t d, std::uint32_t s) { return d & s; };
constexpr auto kOr = [](std::uint32_t d, std::uint32_t s) { return d | s; };
}  // namespace

void Canvas::putBitmap(int x, int y, const QImage& b) { d_->blitImage(x, y, b, kPut); }
void Canvas::andBitmap(int x, int y, const QImage& b) { d_->blitImage(x, y, b, kAnd); }
void Canvas::orBitmap(int x, int y, const QImage& b) { d_->blitImage(x, y, b, kOr); }

// By id only the part of the picture that changes anything is visited: a mask's white
// surround leaves pixels as they are under AND, a sprite's black surround under OR.
void Canvas::putBitmap(int x, int y, int id) {
    if (const BitmapEntry* e = bitmapEntry(id)) {
        d_->begin();
        d_->blit(x, y, e->image, 0, 0, e->image.width(), e->image.height(), kPut);
    }
}
void Canvas::andBitmap(int x, int y, int id) {
    if (const BitmapEntry* e = bitmapEntry(id)) {
        d_->begin();
        d_->blit(x, y, e->image, e->andBox.left, e->andBox.top, e->andBox.right, e->andBox.bottom, kAnd);
    }
}
void Canvas::orBitmap(int x, int y, int id) {
    if (const BitmapEntry* e = bitmapEntry(id)) {
        d_->begin();
        d_->blit(x, y, e->image, e->orBox.left, e->orBox.top, e->orBox.right, e->orBox.bottom, kOr);
    }
}

}  // namespace vexto
