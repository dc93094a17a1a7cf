// Opening a numeric view over a million events should cost about one counting pass: the page
// is counted once and the dialog's own making is small beside it. Each view is timed against
// the existing tally in the same run and the ratio reported (expected at most 2).
#include <QApplication>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "numeric_windows/numeric_view_dialog.h"
#include "numbers/outcome_counts.h"

namespace {

using namespace vexto;

constexpr std::size_t kEvents = 1'000'000;

const Session& bigSession() {
    static const Session s = [] {
        Session s;
        s.actions.clear();
        for (std::uint32_t i = 0; i < 18; ++i) s.actions.push_back({"Fundamento " + std::to_string(i), 7000 + i});
        s.roster.count = 23;
        for (int i = 0; i < 23; ++i)
            s.roster[static_cast<std::size_t>(i)] = Player{"Jogador " + std::to_string(i), i + 1, {}};
        std::mt19937 rng(42);
        s.events.reserve(kEvents);
        for (std::size_t k = 0; k < kEvents; ++k) {
            EventRecord e;
            e.actionCode = 7000 + rng() % 20;  // a few codes outside the table
            e.player = rng() % 26;             // 0 and a few numbers outside the roster
            e.outcome = static_cast<std::uint8_t>(3 + rng() % 2);
            s.events.append(e);
        }
        return s;
    }();
    return s;
}

// Processor time of this thread: the machine is shared, and the wall clock would count the
// other programs too.
double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The baseline: one counting pass with the tally the views and the reports use.
void countOnce(const Session& s) {
    OutcomeTally t(s.events, s.actions, s.roster);
    benchmark::DoNotOptimize(t);
}

void BM_CountingPass(benchmark::State& state) {
    const Session& s = bigSession();
    for (auto _ : state) countOnce(s);
}

// Making the dialog, counting and filling its first page, and showing it painted. Each
// iteration also times one counting pass, so that both minima come from the same moments of
// a shared machine.
void BM_OpenView(benchmark::State& state) {
    const Session& s = bigSession();
    const auto view = static_cast<NumericView>(state.range(0));
    double pass = 1e9, open = 1e9;
    for (auto _ : state) {
        double t0 = now();
        countOnce(s);
        pass = std::min(pass, now() - t0);
        t0 = now();
        {
            NumericViewDialog dialog(s, view, nullptr);
            dialog.show();
            QApplication::processEvents();
            benchmark::DoNotOptimize(dialog.page());
        }
        open = std::min(open, now() - t0);
    }
    state.counters["counting_pass_ms"] = pass * 1e3;
    state.counters["open_ms"] = open * 1e3;
    state.counters["ratio"] = open / pass;
}

BENCHMARK(BM_CountingPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenView)->ArgName("team")->Arg(static_cast<int>(NumericView::Team))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenView)->ArgName("player")->Arg(static_cast<int>(NumericView::PerPlayer))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenView)->ArgName("action")->Arg(static_cast<int>(NumericView::PerAction))->Unit(benchmark::kMillisecond);

}  // namespace
