// Painting marks against the Canvas filling one 9 x 9 box at each mark's place, in the same
// 1024 x 650 picture: 100,000 marks of every shape that draws something (crosses, sprites,
// boxes, circles, plus signs, player numbers), with a carry line now and then. Both are timed
// in every iteration (CPU time of this thread) and the ratio is reported.
// Model headers first: Qt defines `slots` as a macro.
#include "analysis/marker_painter.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <ctime>
#include <random>

namespace {

using namespace vexto;

constexpr int kW = 1024, kH = 650;
constexpr int kCount = 100000;

double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// `numbers` distinct player numbers for the number marks (27 is number 7). The marks lie
// anywhere on the field, so a carry line runs about 400 pixels.
MarkedEventList mixedMarks(std::uint32_t numbers, bool carries = true) {
    static const std::uint32_t shapes[] = {kShapeCross, kShapeTriangle, kShapeSquare, kShapeCircle,
                                           kShapeInvertedTriangle, kShapeStar, kShapeRhombus, kShapePlus,
                                           27, 30, kShapePlayerNumber};
    static const Colour colours[] = {0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0x6060FF};
    std::mt19937 rng(42);
    MarkedEventList marks(kCount);
    for (int i = 0; i < kCount; ++i) {
        MarkedEvent& m = marks[static_cast<std::size_t>(i)];
        m.event.x = rng() % 331;
        m.event.y = rng() % 211;
        std::uint32_t shape = shapes[i % std::size(shapes)];
        if (shape == kShapePlayerNumber) shape += static_cast<std::uint32_t>(i) % numbers;
        m.marker = {shape, colours[(i / 3) % std::size(colours)]};
        m.linkToNext = carries && i % 10 == 0;  // a carry line now and then, to the next mark
    }
    return marks;
}

// The baseline: the Canvas's own fill of a 9 x 9 box centred where each mark goes.
void fillBoxes(Canvas& c, const MarkedEventList& marks) {
    static const Colour colours[] = {0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int px = static_cast<int>(marks[i].event.x * kW / 330);
        const int py = static_cast<int>(marks[i].event.y * kH / 210);
        c.fillRect(px - 4, py - 4, px + 5, py + 5, colours[i % 5]);
    }
}

void paintAgainstBoxes(benchmark::State& state, const MarkedEventList& marks) {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    {
        Canvas warm(img);  // builds the cached stamps before timing
        paintMarkers(warm, marks, SportKind::Soccer);
    }
    double markSeconds = 0, boxSeconds = 0;
    for (auto _ : state) {
        const double t0 = cpuNow();
        {
            Canvas c(img);
            paintMarkers(c, marks, SportKind::Soccer);
        }
        const double t1 = cpuNow();
        {
            Canvas c(img);
            fillBoxes(c, marks);
        }
        const double t2 = cpuNow();
        benchmark::DoNotOptimize(img.constBits());
        markSeconds += t1 - t0;
        boxSeconds += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["marks_ms"] = markSeconds / n * 1e3;
    state.counters["boxes_ms"] = boxSeconds / n * 1e3;
    state.counters["ratio"] = markSeconds / boxSeconds;
}

// With carry lines (1), and the marks alone (0).
void BM_MixedMarksVsBoxes(benchmark::State& state) {
    paintAgainstBoxes(state, mixedMarks(23, state.range(0) != 0));
    state.SetLabel(state.range(0) ? "one carry line in ten marks" : "marks only");
}
BENCHMARK(BM_MixedMarksVsBoxes)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Number marks cost the same whatever the count of distinct numbers: the mix above with
// 200,000 distinct numbers (every number mark a new one) against 23 (a roster).
void BM_ManyNumbersVsFewNumbers(benchmark::State& state) {
    const MarkedEventList few = mixedMarks(23), many = mixedMarks(200'000);
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    double manySeconds = 0, fewSeconds = 0;
    for (auto _ : state) {
        const double t0 = cpuNow();
        {
            Canvas c(img);
            paintMarkers(c, many, SportKind::Soccer);
        }
        const double t1 = cpuNow();
        {
            Canvas c(img);
            paintMarkers(c, few, SportKind::Soccer);
        }
        const double t2 = cpuNow();
        benchmark::DoNotOptimize(img.constBits());
        manySeconds += t1 - t0;
        fewSeconds += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["many_ms"] = manySeconds / n * 1e3;
    state.counters["few_ms"] = fewSeconds / n * 1e3;
    state.counters["ratio"] = manySeconds / fewSeconds;
}
BENCHMARK(BM_ManyNumbersVsFewNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
