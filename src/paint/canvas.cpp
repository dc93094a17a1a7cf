#include "paint/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "paint/bitmaps.h"

namespace vexto {

namespace {

QColor qcolour(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

QString familyFor(const std::string& face) {
    if (face == "Courier New") return QStringLiteral("Liberation Mono");
    if (face == "Arial" || face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    return QString::fromStdString(face);
}

QFont qfont(const Font& f) {
    QFont font(familyFor(f.face));
    font.setPixelSize(std::max(1, f.pixelHeight));
    font.setWeight(f.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

struct Canvas::State {
    QImage& image;
    QPainter painter;
    Pen pen;
    Brush brush;
    Font font;
    QFont qfont;
    Colour textColour = 0;
    Colour background = 0xFFFFFF;
    bool transparentText = false;

    explicit State(QImage& img) : image(img) {}

    std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(image.scanLine(y)); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < image.width() && y < image.height(); }

    void plot(int x, int y, std::uint32_t argb) {
        if (inside(x, y)) row(y)[x] = argb;
    }
    // One-pixel line without its end point (Bresenham, as the desktop draws it).
    void thinLine(int x1, int y1, int x2, int y2, std::uint32_t argb) {
        int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
        while (x1 != x2 || y1 != y2) {
            plot(x1, y1, argb);
            int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x1 += sx; }
            if (e2 <= dx) { err += dx; y1 += sy; }
        }
    }
    void applyPen() {
        if (pen.none) {
            painter.setPen(Qt::NoPen);
        } else {
            QPen p(qcolour(pen.colour));
            p.setWidth(std::max(1, pen.width));
            p.setCapStyle(Qt::FlatCap);
            p.setJoinStyle(Qt::MiterJoin);
            p.setCosmetic(pen.width <= 1);
            painter.setPen(p);
        }
    }
    void applyBrush() { painter.setBrush(brush.none ? QBrush(Qt::NoBrush) : QBrush(qcolour(brush.colour))); }

    template <typename Op>
    void blit(int x, int y, const QImage& bmp, Op op) {
        if (bmp.isNull()) return;
        QImage src = bmp.format() == QImage::Format_RGB32 ? bmp : bmp.convertToFormat(QImage::Format_RGB32);
        int x0 = std::max(0, x), y0 = std::max(0, y);
        int x1 = std::min(image.width(), x + src.width()), y1 = std::min(image.height(), y + src.height());
        for (int yy = y0; yy < y1; ++yy) {
            auto* d = row(yy);
            auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(yy - y));
            for (int xx = x0; xx < x1; ++xx) d[xx] = 0xFF000000u | op(d[xx], s[xx - x]);
        }
    }
};

Canvas::Canvas(QImage& image) : d_(new State(image)) {
    d_->painter.begin(&image);
    d_->painter.setRenderHint(QPainter::Antialiasing, false);
    d_->painter.setRenderHint(QPainter::TextAntialiasing, false);
    d_->qfont = qfont(d_->font);
    d_->painter.setFont(d_->qfont);
    d_->applyPen();
    d_->applyBrush();
}

Canvas::~Canvas() {
    d_->painter.end();
    delete d_;
}

int Canvas::width() const { return d_->image.width(); }
int Canvas::height() const { return d_->image.height(); }
QImage& Canvas::image() { return d_->image; }

void Canvas::setPen(const Pen& pen) {
    d_->pen = pen;
    d_->applyPen();
}
void Canvas::setBrush(const Brush& brush) {
    d_->brush = brush;
    d_->applyBrush();
}
void Canvas::setFont(const Font& font) {
    d_->font = font;
    d_->qfont = qfont(font);
    d_->painter.setFont(d_->qfont);
}
void Canvas::setTextColour(Colour c) { d_->textColour = c; }
void Canvas::setBackgroundColour(Colour c) { d_->background = c; }
void Canvas::setTransparentText(bool transparent) { d_->transparentText = transparent; }
const Pen& Canvas::pen() const { return d_->pen; }
const Brush& Canvas::brush() const { return d_->brush; }

void Canvas::fill(Colour c) { d_->image.fill(toQRgb(c)); }

void Canvas::fillRect(int left, int top, int right, int bottom, Colour c) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width());
    bottom = std::min(bottom, height());
    std::uint32_t v = toQRgb(c);
    for (int y = top; y < bottom; ++y) std::fill(d_->row(y) + left, d_->row(y) + std::max(left, right), v);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    int inset = d_->pen.none ? 0 : std::max(1, d_->pen.width);
    if (!d_->brush.none) fillRect(left + inset, top + inset, right - inset, bottom - inset, d_->brush.colour);
    if (d_->pen.none) return;
    Colour c = d_->pen.colour;
    for (int i = 0; i < inset; ++i) {
        fillRect(left + i, top + i, right - i, top + i + 1, c);
        fillRect(left + i, bottom - i - 1, right - i, bottom - i, c);
        fillRect(left + i, top + i, left + i + 1, bottom - i, c);
        fillRect(right - i - 1, top + i, right - i, bottom - i, c);
    }
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (right - left < 1 || bottom - top < 1) return;
    d_->painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    if (d_->pen.none) return;
    if (d_->pen.width <= 1) {
        d_->thinLine(x1, y1, x2, y2, toQRgb(d_->pen.colour));
        return;
    }
    d_->painter.drawLine(x1, y1, x2, y2);
}

void Canvas::polyline(const std::vector<Point>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void Canvas::polygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    if (!d_->brush.none) {
        QPolygon poly;
        for (auto p : points) poly << QPoint(p.x, p.y);
        d_->painter.save();
        d_->painter.setPen(Qt::NoPen);
        d_->painter.drawPolygon(poly);
        d_->painter.restore();
    }
    std::vector<Point> closed = points;
    closed.push_back(points.front());
    polyline(closed);
}

void Canvas::text(int x, int y, std::string_view utf8, unsigned align) {
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QFontMetrics fm(d_->qfont);
    int w = fm.horizontalAdvance(s);
    int h = fm.height();
    if (align & AlignRight) x -= w;
    if (align & AlignBottom) y -= h;
    if (!d_->transparentText) fillRect(x, y, x + w, y + h, d_->background);
    d_->painter.save();
    d_->painter.setPen(qcolour(d_->textColour));
    d_->painter.drawText(x, y + fm.ascent(), s);
    d_->painter.restore();
}

int Canvas::textWidth(std::string_view utf8) const {
    return QFontMetrics(d_->qfont).horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void Canvas::floodFill(int x, int y, Colour border) {
    if (!d_->inside(x, y) || d_->brush.none) return;
    const std::uint32_t stop = toQRgb(border), paint = toQRgb(d_->brush.colour);
    if ((d_->row(y)[x] | 0xFF000000u) == stop) return;
    const int w = width(), h = height();
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> stack{{x, y}};
    auto open = [&](int px, int py) {
        return !seen[static_cast<std::size_t>(py) * w + px] && (d_->row(py)[px] | 0xFF000000u) != stop;
    };
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!open(sx, sy)) continue;
        int l = sx, r = sx;
        while (l > 0 && open(l - 1, sy)) --l;
        while (r + 1 < w && open(r + 1, sy)) ++r;
        for (int i = l; i <= r; ++i) {
            seen[static_cast<std::size_t>(sy) * w + i] = 1;
            d_->row(sy)[i] = paint;
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            for (int i = l; i <= r; ++i)
                if (open(i, ny) && (i == l || !open(i - 1, ny))) stack.push_back({i, ny});
        }
    }
}

Colour Canvas::pixel(int x, int y) const {
    if (!d_->inside(x, y)) return 0;
    return fromQRgb(d_->row(y)[x]);
}

void Canvas::setPixel(int x, int y, Colour c) { d_->plot(x, y, toQRgb(c)); }

void Canvas::putBitmap(int x, int y, const QImage& b) {
    d_->blit(x, y, b, [](std::uint32_t, std::uint32_t s) { return s; });
}
void Canvas::andBitmap(int x, int y, const QImage& b) {
    d_->blit(x, y, b, [](std::uint32_t d, std::uint32_t s) { return d & s; });
}
void Canvas::orBitmap(int x, int y, const QImage& b) {
    d_->blit(x, y, b, [](std::uint32_t d, std::uint32_t s) { return d | s; });
}
void Canvas::putBitmap(int x, int y, int id) { putBitmap(x, y, bitmap(id)); }
void Canvas::andBitmap(int x, int y, int id) { andBitmap(x, y, bitmap(id)); }
void Canvas::orBitmap(int x, int y, int id) { orBitmap(x, y, bitmap(id)); }

}  // namespace vexto
