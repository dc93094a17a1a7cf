// A full report over a million events should cost about one walk over the events, not one
// walk per cell: the tally and each report benchmark time a plain pass over the events in
// the same run and report the ratio (expected well under 5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <string>

#include "model/session.h"
#include "numbers/outcome_counts.h"
#include "numbers/report_html.h"
#include "numbers/report_text.h"

namespace {

using namespace vexto;

constexpr std::size_t kEvents = 1'000'000;

const Session& bigSession() {
    static const Session s = [] {
        Session s;
        s.actions.clear();
        for (std::uint32_t i = 0; i < 18; ++i)
            s.actions.push_back({"Fundamento " + std::to_string(i), 7000 + i});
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
            e.x = rng() % 330;
            e.y = rng() % 210;
            s.events.append(e);
        }
        return s;
    }();
    return s;
}

// The baseline: one pass over the events, summing a field.
std::uint64_t plainPass(const EventList& events) {
    std::uint64_t sum = 0;
    for (const EventRecord& e : events) sum += e.outcome;
    return sum;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double bestPlainPass(const EventList& events) {
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plainPass(events));
        best = std::min(best, seconds(std::chrono::steady_clock::now() - t0));
    }
    return best;
}

// The one-pass tally of every cell against the plain pass, both in every iteration.
void BM_OutcomeTallyVsPlainPass(benchmark::State& state) {
    const Session& s = bigSession();
    double tally = 0, plain = 0;
    // CPU time of this thread: both sides are all CPU work on memory already there.
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    };
    for (auto _ : state) {
        const double t0 = cpuNow();
        OutcomeTally t(s.events, s.actions, s.roster);
        benchmark::DoNotOptimize(t);
        const double t1 = cpuNow();
        benchmark::DoNotOptimize(plainPass(s.events));
        const double t2 = cpuNow();
        tally += t1 - t0;
        plain += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kEvents));
    state.counters["tally_ms"] = tally / n * 1e3;
    state.counters["plain_pass_ms"] = plain / n * 1e3;
    state.counters["ratio"] = tally / plain;
}

template <std::string (*Format)(const Session&, const ReportOptions&)>
void BM_FullReport(benchmark::State& state) {
    const Session& s = bigSession();
    const double plain = bestPlainPass(s.events);
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string bytes = Format(s, ReportOptions{});
        benchmark::DoNotOptimize(bytes);
        best = std::min(best, seconds(std::chrono::steady_clock::now() - t0));
    }
    state.counters["plain_pass_ms"] = plain * 1e3;
    state.counters["report_ms"] = best * 1e3;
    state.counters["ratio"] = best / plain;
}

BENCHMARK(BM_OutcomeTallyVsPlainPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullReport<formatTextReport>)->Name("BM_FullTextReport")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullReport<formatHtmlReport>)->Name("BM_FullHtmlReport")->Unit(benchmark::kMillisecond);

}  // namespace
