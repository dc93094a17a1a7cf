// The event sheet window with a million events: painted scrolled to the end against the same
// window at the top (the baseline, same run), and one more event recorded through the core
// with the sheet's scroll and repaint, against the same with ten events.
#include <QApplication>
#include <QMdiArea>
#include <QPixmap>
#include <QScrollBar>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "support/arranged.h"

#include "app/desk.h"
#include "bench_events.h"
#include "input/event_sheet_widget.h"
#include "input/sheet_body_widget.h"
#include "model/field_input.h"
#include "model/recording.h"

namespace {

using namespace vexto;

// Room past the events so that the list's occasional doubling (amortised, not the sheet's
// doing) does not fall inside a short run.
constexpr std::size_t kHeadroom = 1'000'000;

// A desk holding n events, as after opening a session, with its sheet in the desk area at
// the size the layout gives it on a 1024 x 700 desk.
struct SheetDesk {
    QuietPrompter prompter;
    SystemTimeSource time;
    Desk desk{prompter, time};
    QMdiArea area;
    EventSheet* sheet = nullptr;

    explicit SheetDesk(std::size_t n) {
        std::vector<EventRecord> records = bench::recordedEvents(n, kHeadroom);
        vexto::test::arranged(desk).events.swap(records);
        area.resize(1024, 700);
        sheet = new EventSheet(desk);
        area.addSubWindow(sheet);
        sheet->setGeometry(3, 530, 479, 160);
        area.show();
        desk.document().run(announceNewSession, false);
        QApplication::processEvents();
    }
    // One event through the road: a field click, the player, the action's right half.
    void record() {
        Session& s = vexto::test::arranged(desk);
        fieldPress(s, desk.field(), desk.ports(), 100, 50, 330, 210);
        fieldRelease(s, desk.field(), desk.ports(), 330, 210);
        choosePlayer(s, desk.ports(), 7);
        chooseAction(s, desk.ports(), 7000, kOutcomeCorrect);
    }
};

SheetDesk& deskOf(std::size_t n) {
    // Kept to the end of the program: the windows must not outlive the application.
    static SheetDesk* ten = nullptr;
    static SheetDesk* million = nullptr;
    SheetDesk*& d = n == 10 ? ten : million;
    if (!d) d = new SheetDesk(n);
    return *d;
}

// range(0): 0 scrolled to the top, 1 to the end (where an open session shows it).
void BM_SheetWindowPaint(benchmark::State& state) {
    SheetDesk& d = deskOf(1'000'000);
    SheetBody* body = d.sheet->body();
    const auto count = static_cast<std::int64_t>(d.desk.session().events.size());
    const std::int64_t top = state.range(0) == 0 ? 0 : topIndexAfterAppend(count, body->clientHeight());
    body->verticalScrollBar()->setValue(static_cast<int>(top));
    body->selectRow(top + 2);
    if (body->topIndex() != top) state.SkipWithError("the sheet did not scroll");
    for (auto _ : state) {
        QPixmap shown = d.sheet->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_SheetWindowPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// range(0): the events already recorded. Each iteration records one event and repaints the
// sheet that scrolled to it.
void BM_SheetAppend(benchmark::State& state) {
    SheetDesk& d = deskOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        d.record();
        QPixmap shown = d.sheet->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    const auto count = static_cast<std::int64_t>(d.desk.session().events.size());
    if (d.sheet->body()->topIndex() != topIndexAfterAppend(count, d.sheet->body()->clientHeight()))
        state.SkipWithError("the sheet did not follow the appends");
}
BENCHMARK(BM_SheetAppend)->Arg(10)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
