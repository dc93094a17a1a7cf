// The analyst outputs against the work they are built on, each with its baseline timed in the
// same iterations: the CSV export against the ASCII export of a session of 1,000,000 events;
// season totals over 200 sessions of 5,000 events against reading and counting them one
// after the other in one thread; a heatmap of 100,000 events 1920 pixels wide against the
// marker picture of the same events.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/analysis_picture.h"
#include "analysis/heatmap_painter.h"
#include "files/ascii_export.h"
#include "files/csv_export.h"
#include "files/session_file.h"
#include "model/cp1252.h"
#include "model/ports.h"
#include "model/session.h"
#include "numbers/outcome_counts.h"
#include "numbers/report_common.h"
#include "numbers/season_reading.h"

namespace vexto {
namespace {

Session randomSession(std::size_t events, std::uint32_t seed) {
    Session s;
    s.roster.count = 16;
    for (int i = 0; i < 16; ++i)
        s.roster[static_cast<std::size_t>(i)] = {cp("Jogador ") + std::to_string(i + 1) + cp(" São"), i + 1, {kShapeSquare, 0x00FFFF}};
    std::mt19937 engine(seed);
    auto rng = [&] { return static_cast<std::uint32_t>(engine()); };
    s.events.reserve(events);
    for (std::size_t k = 0; k < events; ++k)
        s.events.append({rng() % 18, static_cast<std::uint8_t>(1 + rng() % 2), static_cast<std::uint8_t>(rng() % 50),
                         static_cast<std::uint8_t>(rng() % 60), 7000 + rng() % 10,
                         static_cast<std::uint8_t>(3 + rng() % 2), rng() % 331, rng() % 211});
    return s;
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_CsvToAsciiExport(benchmark::State& state) {
    static const Session s = randomSession(1'000'000, 1);
    double csv = 0, ascii = 0;
    for (auto _ : state) {
        double t = cpuSeconds();
        benchmark::DoNotOptimize(formatAsciiExport(s).size());
        ascii += cpuSeconds() - t;
        t = cpuSeconds();
        benchmark::DoNotOptimize(formatCsvExport(s, ';').size());
        csv += cpuSeconds() - t;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = csv / ascii;
    state.counters["csv_ms"] = 1000 * csv / n;
    state.counters["ascii_ms"] = 1000 * ascii / n;
}
BENCHMARK(BM_CsvToAsciiExport)->Unit(benchmark::kMillisecond)->Iterations(8);

// 200 session files in a temporary folder, written once.
struct SeasonFolder {
    std::string dir;
    std::vector<std::string> paths;
    SeasonFolder() {
        std::string templ = "/tmp/vexto-season-XXXXXX";
        if (!mkdtemp(templ.data())) std::abort();
        dir = templ;
        for (std::uint32_t m = 0; m < 200; ++m) {
            paths.push_back(dir + "/jogo" + std::to_string(m) + ".vxs");
            std::string error;
            if (!writeSessionFile(randomSession(5000, m + 10), paths.back(), error)) std::abort();
        }
    }
    ~SeasonFolder() {
        for (const std::string& p : paths) ::unlink(p.c_str());
        ::rmdir(dir.c_str());
    }
};

// The baseline: each file read as a load reads it and counted, one after the other.
std::uint64_t readAndCountInOneThread(const std::vector<std::string>& paths) {
    std::uint64_t sum = 0;
    for (const std::string& path : paths) {
        SessionData data;
        std::string error;
        if (!readSessionFile(path, data, error)) std::abort();
        QuietPorts quiet;
        Session s;
        applySessionData(s, quiet.ports, std::move(data));
        const OutcomeTally tally = report::tallyFor(s);
        for (std::size_t a = 0; a < s.actions.size(); ++a) sum += tally.team(a).total();
    }
    return sum;
}

// A fixed amount of arithmetic on one thread, or split over two: the control that tells
// whether the machine had two cores to give while the season was timed.
double spinSeconds(unsigned threads) {
    auto spin = [](std::uint64_t n) {
        std::uint64_t x = 1;
        for (std::uint64_t i = 0; i < n; ++i) x = x * 6364136223846793005u + 1;
        benchmark::DoNotOptimize(x);
    };
    constexpr std::uint64_t kSteps = 20'000'000;
    const double t = wallSeconds();
    std::vector<std::thread> others;
    for (unsigned k = 1; k < threads; ++k) others.emplace_back(spin, kSteps / threads);
    spin(kSteps / threads);
    for (std::thread& o : others) o.join();
    return wallSeconds() - t;
}

// Wall time: the point is the workers running side by side. On a machine shared with other
// work the slices a thread gets vary, so the best of each side is reported beside the means.
void BM_SeasonToSequentialReading(benchmark::State& state) {
    static const SeasonFolder folder;
    double season = 0, sequential = 0, bestSeason = 1e9, bestSequential = 1e9, spinOne = 0, spinTwo = 0;
    bool seasonFirst = false;
    auto timeSequential = [&] {
        const double t = wallSeconds();
        benchmark::DoNotOptimize(readAndCountInOneThread(folder.paths));
        return wallSeconds() - t;
    };
    auto timeSeason = [&] {
        const double t = wallSeconds();
        const Season s = readSeason(folder.paths, false);
        benchmark::DoNotOptimize(s.totals.tables().team.size());
        return wallSeconds() - t;
    };
    for (auto _ : state) {
        // Taking turns at going first: the side that runs second has used up its share of a
        // busy machine's time.
        seasonFirst = !seasonFirst;
        const double many = seasonFirst ? timeSeason() : 0;
        const double one = timeSequential();
        const double second = seasonFirst ? many : timeSeason();
        sequential += one;
        season += second;
        bestSequential = std::min(bestSequential, one);
        bestSeason = std::min(bestSeason, second);
        state.PauseTiming();
        spinOne += spinSeconds(1);
        spinTwo += spinSeconds(2);
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = season / sequential;
    state.counters["ratio_best"] = bestSeason / bestSequential;
    state.counters["season_ms"] = 1000 * season / n;
    state.counters["sequential_ms"] = 1000 * sequential / n;
    state.counters["workers"] = std::max(1u, std::thread::hardware_concurrency());
    // 0.5 on two free cores, 1 when the machine gave one.
    state.counters["control_ratio"] = spinTwo / spinOne;
}
BENCHMARK(BM_SeasonToSequentialReading)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HeatmapToMarkerPicture(benchmark::State& state) {
    const Session s = randomSession(100'000, 3);
    AnalysisDef all;
    all.markerShape = kUseRosterMarkers;
    MarkedEventList marks;
    addAnalysis(marks, all, s.events, s.roster, false);
    const int w = 1920, h = proportionalClientHeight(w, SportKind::Soccer);
    const AnalysisViewState view{SportKind::Soccer, 0, false};
    double heat = 0, markers = 0;
    for (auto _ : state) {
        double t = cpuSeconds();
        benchmark::DoNotOptimize(renderAnalysisPicture(w, h, view, marks).constBits());
        markers += cpuSeconds() - t;
        t = cpuSeconds();
        benchmark::DoNotOptimize(renderHeatmapPicture(w, h, view, marks).constBits());
        heat += cpuSeconds() - t;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = heat / markers;
    state.counters["heatmap_ms"] = 1000 * heat / n;
    state.counters["markers_ms"] = 1000 * markers / n;
}
BENCHMARK(BM_HeatmapToMarkerPicture)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace vexto
