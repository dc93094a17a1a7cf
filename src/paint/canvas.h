#pragma once
// Drawing with the old desktop semantics on a QImage (RGB32), antialiasing off everywhere:
// colours are 0x00BBGGRR; rectangles and ellipses take box corners with the right and
// bottom edges excluded; a line excludes its end point; text is drawn at its top-left
// corner (or aligned right/bottom) in a transparent or opaque background.
//
// Every operation writes the image's pixels directly (no QPainter stays open on it), so the
// image may be read, copied or painted on elsewhere between calls; the first write after a
// copy detaches as usual. Pens wider than one pixel: lines are centred on their path with
// round ends, rectangles and ellipses keep the whole outline inside their box.
#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexto {

using Colour = std::uint32_t;  // 0x00BBGGRR, red in the low byte

constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
// QImage RGB32 pixel value (0xFFRRGGBB) of a colour, and back.
constexpr std::uint32_t toQRgb(Colour c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(redOf(c)) << 16) |
           (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
}
constexpr Colour fromQRgb(std::uint32_t argb) { return rgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

struct Pen {
    Colour colour = 0;
    int width = 1;
    bool none = false;  // draws no outline
};

struct Brush {
    Colour colour = 0xFFFFFF;
    bool none = false;  // fills nothing
};

struct Font {
    std::string face = "Arial";  // Arial, Courier New, MS Sans Serif: mapped to Liberation
    int pixelHeight = 10;        // character height in pixels
    int weight = 400;            // 700 bold
};

// The label font of field captions, action buttons, markers and progress windows.
inline Font labelFont() { return {"Arial", 10, 700}; }

enum TextAlign : unsigned { AlignLeft = 0, AlignRight = 1, AlignBottom = 2 };

struct Point {
    int x = 0;
    int y = 0;
};

class Canvas {
public:
    explicit Canvas(QImage& image);  // the image must be Format_RGB32
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;
    QImage& image();

    void setPen(const Pen& pen);
    void setBrush(const Brush& brush);
    void setFont(const Font& font);
    void setTextColour(Colour c);
    void setBackgroundColour(Colour c);
    void setTransparentText(bool transparent);  // background mode
    const Pen& pen() const;
    const Brush& brush() const;

    void fill(Colour c);
    void fillRect(int left, int top, int right, int bottom, Colour c);  // right, bottom excluded
    void rectangle(int left, int top, int right, int bottom);          // pen outline, brush inside
    void ellipse(int left, int top, int right, int bottom);
    // The part of the ellipse's outline from startDegrees, counter-clockwise over
    // spanDegrees (0 = three o'clock; negative spans run clockwise).
    void arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees);
    void line(int x1, int y1, int x2, int y2);  // end point excluded
    void polyline(const std::vector<Point>& points);
    void polygon(const std::vector<Point>& points);  // brush inside (alternate rule), pen outline
    // Text at (x, y): top-left by default; AlignRight puts its right edge at x, AlignBottom
    // its bottom at y. UTF-8.
    void text(int x, int y, std::string_view utf8, unsigned align = AlignLeft);
    int textWidth(std::string_view utf8) const;
    int textHeight() const;  // the character cell height of the current font
    // Fills with the brush from (x, y) outwards up to pixels of the border colour.
    void floodFill(int x, int y, Colour border);
    Colour pixel(int x, int y) const;  // 0 outside
    void setPixel(int x, int y, Colour c);

    // Bitmap transfers at the bitmap's own size, top-left corner at (x, y).
    void putBitmap(int x, int y, const QImage& bitmap);  // replace
    void andBitmap(int x, int y, const QImage& bitmap);  // bitwise AND
    void orBitmap(int x, int y, const QImage& bitmap);   // bitwise OR
    void putBitmap(int x, int y, int bitmapId);
    void andBitmap(int x, int y, int bitmapId);
    void orBitmap(int x, int y, int bitmapId);

private:
    struct State;
    State* d_;
};

}  // namespace vexto
