// Repainting the analysis window with 100,000 marks against painting the same marks off
// screen with the marker painter, in the same run: the window adds the field, the image it
// paints into and the copy to the screen, and must stay within 1.5 times the marks alone.
// Model headers first: Qt defines `slots` as a macro.
#include "analysis/marker_painter.h"
#include "model/session.h"

#include <QApplication>
#include <QMdiArea>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include "support/arranged.h"

#include <chrono>
#include <cstdlib>
#include <random>

#include "analysis/analysis_window.h"
#include "app/desk.h"
#include "app/main_window.h"

namespace {

using namespace vexto;

constexpr int kCount = 100000;
constexpr QSize kClient(1024, 650);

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

// Counts the paint events that reach a widget, so a repaint that did not paint is noticed.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

double seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_AnalysisWindowRepaint(benchmark::State& state) {
    QuietPrompter prompter;
    SystemTimeSource time;
    Desk desk(prompter, time);
    MainWindow window(desk);
    window.resize(1200, 900);
    window.show();
    desk.document().run(startNewGame, {}, 0);
    window.createLayout();
    desk.program().marks = mixedMarks();
    AnalysisWindow* w = showAnalysisWindow(window, desk);
    w->resize(kClient + (w->size() - w->view()->size()));
    QApplication::processEvents();
    if (w->view()->size() != kClient) {
        state.SkipWithError("the analysis window did not take the size asked for");
        return;
    }
    PaintCounter counter;
    w->view()->installEventFilter(&counter);

    QImage offscreen(kClient, QImage::Format_RGB32);
    offscreen.fill(Qt::darkGreen);
    {
        Canvas warm(offscreen);  // builds the cached stamps before timing
        paintMarkers(warm, desk.program().marks, SportKind::Soccer);
    }
    double windowSeconds = 0, markSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w->view()->repaint();
        windowSeconds += seconds(t0);
        state.PauseTiming();
        const auto t1 = std::chrono::steady_clock::now();
        {
            Canvas c(offscreen);
            paintMarkers(c, desk.program().marks, SportKind::Soccer);
        }
        markSeconds += seconds(t1);
        benchmark::DoNotOptimize(offscreen.constBits());
        state.ResumeTiming();
    }
    if (counter.paints != state.iterations()) state.SkipWithError("a repaint did not paint");
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ratio_to_marks_offscreen"] = windowSeconds / markSeconds;
    state.counters["marks_offscreen_ms"] = markSeconds * 1000.0 / static_cast<double>(state.iterations());
    vexto::test::arranged(desk).modified = false;
}
BENCHMARK(BM_AnalysisWindowRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
