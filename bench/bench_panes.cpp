// The event sheet painted at the top of a million events against the same sheet scrolled to
// the end (the baseline is the top, same run); the status pane's view with ten events
// against a million, counted afresh and through the running tally that a commit updates.
#include <QImage>

#include <benchmark/benchmark.h>

#include "bench_events.h"
#include "input/event_sheet_painter.h"
#include "input/status_pane.h"
#include "input/watch_tally.h"
#include "model/session.h"

namespace {

vexto::EventList eventsOf(std::size_t n) {
    std::vector<vexto::EventRecord> records = vexto::bench::recordedEvents(n);
    vexto::EventList events;
    events.swap(records);
    return events;
}

const vexto::EventList& million() {
    static const vexto::EventList events = eventsOf(1'000'000);
    return events;
}

// range(0): 0 scrolled to the top, 1 to the end.
void BM_SheetPaint(benchmark::State& state) {
    const vexto::EventList& events = million();
    const vexto::ActionTable actions = vexto::defaultActions(vexto::SportKind::Soccer);
    const auto count = static_cast<std::int64_t>(events.size());
    const std::int64_t top = state.range(0) == 0 ? 0 : vexto::topIndexAfterAppend(count, 158);
    const vexto::SheetContent content{events, actions, top + 2, false};
    QImage img(477, 158, QImage::Format_RGB32);
    vexto::Canvas c(img);
    for (auto _ : state) {
        vexto::paintEventSheet(c, top, content);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_SheetPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// range(0): the number of events.
void BM_StatusView(benchmark::State& state) {
    vexto::Session s;
    s.events = state.range(0) == 10 ? eventsOf(10) : million();
    s.watchedAction = 1;
    for (auto _ : state) benchmark::DoNotOptimize(vexto::statusView(s));
}
BENCHMARK(BM_StatusView)->Arg(10)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// range(0): the number of events. One commit as the status pane sees it: the new row goes
// into the tally and the view is taken with its counts.
void BM_StatusAfterCommit(benchmark::State& state) {
    vexto::Session s;
    s.events = state.range(0) == 10 ? eventsOf(10) : million();
    s.watchedAction = 1;
    vexto::WatchTally tally;
    benchmark::DoNotOptimize(tally.counts(s));
    const std::size_t last = s.events.size() - 1;
    for (auto _ : state) {
        tally.inserted(s, last, 1);
        benchmark::DoNotOptimize(vexto::statusView(s, tally.counts(s)));
    }
}
BENCHMARK(BM_StatusAfterCommit)->Arg(10)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
