// Painting marks must stay in the range of plain rectangle fills: 100,000 marks of mixed
// shapes against QPainter filling 100,000 9 x 9 rectangles into the same 1024 x 650 picture.
// Model headers first: Qt defines `slots` as a macro.
#include "analysis/marker_painter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {

using namespace vexto;

constexpr int kW = 1024, kH = 650;
constexpr int kCount = 100000;

MarkedEventList mixedMarks() {
    static const std::uint32_t shapes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 27, 30, 20};
    static const Colour colours[] = {0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0x6060FF};
    std::mt19937 rng(42);
    MarkedEventList marks(kCount);
    for (int i = 0; i < kCount; ++i) {
        MarkedEvent& m = marks[static_cast<std::size_t>(i)];
        m.event.x = rng() % 331;
        m.event.y = rng() % 211;
        m.marker = {shapes[i % std::size(shapes)], colours[(i / 3) % std::size(colours)]};
        m.linkToNext = i % 10 == 0;  // a carry now and then
    }
    return marks;
}

std::vector<QPoint> rectCorners() {
    std::mt19937 rng(7);
    std::vector<QPoint> v(kCount);
    for (auto& p : v) p = QPoint(static_cast<int>(rng() % (kW - 8)), static_cast<int>(rng() % (kH - 8)));
    return v;
}

double fillRectsOnce(QImage& img, const std::vector<QPoint>& corners) {
    static const QColor colours[] = {Qt::black, Qt::white, Qt::yellow, Qt::red, Qt::blue};
    const auto t0 = std::chrono::steady_clock::now();
    {
        QPainter p(&img);
        for (std::size_t i = 0; i < corners.size(); ++i)
            p.fillRect(QRect(corners[i], QSize(9, 9)), colours[i % 5]);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_FillRects9x9(benchmark::State& state) {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const auto corners = rectCorners();
    for (auto _ : state) {
        fillRectsOnce(img, corners);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FillRects9x9)->Unit(benchmark::kMillisecond);

// Reports, beside its own time, its ratio to the rectangle fills measured in the same run.
void BM_PaintMarkersMixed(benchmark::State& state) {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const auto marks = mixedMarks();
    const auto corners = rectCorners();
    {
        Canvas warm(img);  // builds the cached stamps before timing
        paintMarkers(warm, marks, SportKind::Soccer);
    }
    double markSeconds = 0, rectSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            Canvas c(img);
            paintMarkers(c, marks, SportKind::Soccer);
        }
        markSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(img.constBits());
        state.PauseTiming();
        rectSeconds += fillRectsOnce(img, corners);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ratio_to_rects"] = markSeconds / rectSeconds;
}
BENCHMARK(BM_PaintMarkersMixed)->Unit(benchmark::kMillisecond);

}  // namespace
