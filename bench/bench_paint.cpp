// Canvas primitives, each against the Canvas filling a 9 x 9 box at the same 100,000 places,
// and the soccer field painter against filling its whole picture once. Both sides are timed
// in every iteration (CPU time of this thread) and the ratio is reported.
#include <QImage>

#include <benchmark/benchmark.h>

#include <ctime>

#include "paint/bitmaps.h"
#include "paint/canvas.h"
#include "paint/field_painter.h"

namespace {

// Compares Canvas drawing work against a plain box fill on the same Canvas, reading thread CPU
// time around each side inside every iteration so both sides share the same moments of the
// machine. posX and posY give a fixed spread of places, so each iteration and both sides hit the
// same pixels. Each benchmark keeps one Canvas over one image through all its iterations, so
// drawing piles up on the picture, and only the timed loops run between clock reads.
constexpr int kMarks = 100'000;

// The places stay 5..594 across and 5..374 down, so a box from -4 to +5 fits the 603 x 383
// picture; i = 1 gives x = 7919 % 590 + 5 = 254 and y = 104729 % 370 + 5 = 24. The unsigned
// product wraps for large i, which stays defined.
int posX(int i) { return static_cast<int>(static_cast<unsigned>(i) * 7919u % 590u) + 5; }
int posY(int i) { return static_cast<int>(static_cast<unsigned>(i) * 104729u % 370u) + 5; }

double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

QImage field() {
    QImage img(603, 383, QImage::Format_RGB32);
    img.fill(0xFF148214u);
    return img;
}

// Pen and brush are set on every call so the shape side pays for them per mark. Any shape number
// above 3 takes the text path: black "10" drawn twice at offsets, then the colour one between
// them.
void drawShape(vexto::Canvas& c, int shape, int x, int y) {
    c.setPen({0x00FFFF, 1, false});
    c.setBrush({0x00FFFF, false});
    switch (shape) {
        case 0: c.rectangle(x - 4, y - 4, x + 4, y + 4); break;
        case 1: c.ellipse(x - 4, y - 4, x + 4, y + 4); break;
        case 2:
            c.line(x - 3, y - 3, x + 4, y + 4);
            c.line(x - 2, y - 3, x + 5, y + 4);
            c.line(x + 3, y - 3, x - 4, y + 4);
            c.line(x + 4, y - 3, x - 3, y + 4);
            break;
        case 3:
            c.andBitmap(x - 16, y - 16, vexto::kSpriteStar);
            c.orBitmap(x - 16, y - 16, vexto::kSpriteStar + 1);
            break;
        default:
            c.setTextColour(0);
            c.text(x - 4, y - 4, "10");
            c.text(x - 6, y - 6, "10");
            c.setTextColour(0x00FFFF);
            c.text(x - 5, y - 5, "10");
            break;
    }
}

// What the marks of an analysis cost per shape through the Canvas calls, pens and brush set
// per mark as the marks do.
void BM_CanvasMarksVsBoxes(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    QImage img = field();
    vexto::Canvas c(img);
    // Font and transparent text are set once, outside the timing, because only the text path uses
    // them.
    c.setFont(vexto::labelFont());
    c.setTransparentText(true);
    double shapeSeconds = 0, boxSeconds = 0;
    for (auto _ : state) {
        const double t0 = cpuNow();
        for (int i = 0; i < kMarks; ++i) drawShape(c, shape, posX(i), posY(i));
        const double t1 = cpuNow();
        // The box loop recomputes posX and posY, just as the shape loop does, so the ratio leaves
        // the place arithmetic on both sides.
        for (int i = 0; i < kMarks; ++i) c.fillRect(posX(i) - 4, posY(i) - 4, posX(i) + 5, posY(i) + 5, 0x00FFFF);
        const double t2 = cpuNow();
        benchmark::DoNotOptimize(img.constBits());
        shapeSeconds += t1 - t0;
        boxSeconds += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["shapes_ms"] = shapeSeconds / n * 1e3;
    state.counters["boxes_ms"] = boxSeconds / n * 1e3;
    state.counters["ratio"] = shapeSeconds / boxSeconds;
    state.SetLabel(shape == 0 ? "rectangle" : shape == 1 ? "ellipse" : shape == 2 ? "cross" : shape == 3 ? "sprite pair" : "number, 3 texts");
}
// One instance for each shape number 0 through 4.
BENCHMARK(BM_CanvasMarksVsBoxes)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_SoccerFieldVsFill(benchmark::State& state) {
    QImage img(603, 383, QImage::Format_RGB32);
    vexto::Canvas c(img);
    double fieldSeconds = 0, fillSeconds = 0;
    for (auto _ : state) {
        const double t0 = cpuNow();
        vexto::paintSoccerField(c, 0);
        const double t1 = cpuNow();
        // The same green as field(), without the alpha byte, and it sets the ground the next
        // iteration's field paints over.
        c.fillRect(0, 0, img.width(), img.height(), 0x148214);
        const double t2 = cpuNow();
        benchmark::DoNotOptimize(img.constBits());
        fieldSeconds += t1 - t0;
        fillSeconds += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["field_us"] = fieldSeconds / n * 1e6;
    state.counters["fill_us"] = fillSeconds / n * 1e6;
    state.counters["ratio"] = fieldSeconds / fillSeconds;
}
BENCHMARK(BM_SoccerFieldVsFill)->Unit(benchmark::kMicrosecond);

}  // namespace
