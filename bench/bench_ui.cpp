// One more event committed through the windows (player button, field click, action press and
// release, then every pending paint and a repaint of the whole window) with a million events
// in the session against the same with ten (the baseline, same run).
#include <QApplication>
#include <QTest>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

#include "support/arranged.h"

#include "app/desk.h"
#include "bench_timing.h"
#include "app/main_window.h"
#include "files/session_file.h"
#include "model/session.h"
#include "support/fakes.h"

namespace vexto {
namespace {

struct LiveDesk {
    test::ScriptedPrompter prompter;
    test::ManualTime time;
    Desk desk{prompter, time};
    MainWindow window{desk};

    explicit LiveDesk(std::size_t events) {
        window.show();
        for (int i = 0; i < 3; ++i) {
            const QSize c = window.clientSize();
            window.resize(window.width() + (1024 - c.width()), window.height() + (700 - c.height()));
            QApplication::processEvents();
        }
        Session& s = vexto::test::arranged(desk);
        startNewGame(s, desk.ports(), {}, 0);
        window.createLayout();
        rebuildPlayerButtons(s, desk.ports(), {"Ana, 7", "Bia, 9", "Caio, 10", "Duda, 11"});
        startClock(s, desk.ports());
        s.recording.clockPromptArmed = false;
        // A long match, as a session file would bring it.
        for (std::size_t k = 0; k < events; ++k)
            s.events.append({static_cast<std::uint32_t>(k % 23), 1, static_cast<std::uint8_t>(k / 60 % 60),
                             static_cast<std::uint8_t>(k % 60), 7000u + static_cast<std::uint32_t>(k % 8),
                             static_cast<std::uint8_t>(k % 3 ? 3 : 4), static_cast<std::uint32_t>(k % 330),
                             static_cast<std::uint32_t>(k % 210)});
        announceNewSession(s, desk.ports(), false);
        QApplication::processEvents();
        window.repaint();
    }

    void commitOne(int k) {
        QWidget* player = window.playerButtons()[static_cast<std::size_t>(k % 4)];
        QTest::mouseClick(player, Qt::LeftButton, Qt::NoModifier, {20, 10});
        QTest::mouseClick(window.fieldPane(), Qt::LeftButton, Qt::NoModifier, {100 + k % 500, 50 + k % 400});
        QWidget* action = window.actionButtons()[static_cast<std::size_t>(k % 8)];
        QTest::mouseClick(action, Qt::LeftButton, Qt::NoModifier, {action->width() - 5, 10});
        QApplication::processEvents();
        window.repaint();
    }
};

// range(0): the events in the session before.
void BM_CommitThroughWindows(benchmark::State& state) {
    auto live = std::make_unique<LiveDesk>(static_cast<std::size_t>(state.range(0)));
    const std::size_t before = live->desk.session().events.size();
    int k = 0;
    for (auto _ : state) live->commitOne(k++);
    if (live->desk.session().events.size() != before + static_cast<std::size_t>(k))
        state.SkipWithError("an event was not recorded");
    vexto::test::arranged(live->desk).modified = false;
}
BENCHMARK(BM_CommitThroughWindows)->Arg(10)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexto

namespace vexto {
namespace {

using bench::wallTimed;

// The ratio itself: commits alternate between the two desks inside one loop.
void BM_CommitAtAMillionToTenRatio(benchmark::State& state) {
    auto small = std::make_unique<LiveDesk>(10);
    auto large = std::make_unique<LiveDesk>(1'000'000);
    double atTen = 0, atMillion = 0;
    int k = 0;
    for (auto _ : state) {
        atTen += wallTimed([&] { small->commitOne(k); });
        atMillion += wallTimed([&] { large->commitOne(k); });
        ++k;
    }
    state.counters["ratio"] = atMillion / atTen;
    state.counters["ten_us"] = 1e6 * atTen / k;
    state.counters["million_us"] = 1e6 * atMillion / k;
    vexto::test::arranged(small->desk).modified = vexto::test::arranged(large->desk).modified = false;
}
BENCHMARK(BM_CommitAtAMillionToTenRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

// "&Abrir Sessão..." on a million-event file until the sheet has painted its last row,
// against loading the same file into a session in this process, with nothing to show.
void BM_OpenAMillionFromTheMenuToLoadRatio(benchmark::State& state) {
    const std::string dir = [] {
        std::string t = "/tmp/vexto-bench-open-XXXXXX";
        return std::string(mkdtemp(t.data()));
    }();
    const std::string file = dir + "/grande.vxs";
    {
        Session s;
        for (std::uint32_t k = 0; k < 1'000'000; ++k)
            s.events.append({k % 23, 1, static_cast<std::uint8_t>(k / 60 % 60), static_cast<std::uint8_t>(k % 60),
                             7000u + k % 8, static_cast<std::uint8_t>(k % 3 ? 3 : 4), k % 330, k % 210});
        std::string why;
        if (!writeSessionFile(s, file, why)) std::abort();
    }
    LiveDesk live(10);
    // As the program runs: with its journal, whose new start after the load is written too.
    if (!live.desk.openJournal(QString::fromStdString(dir + "/diarios"), nullptr)) std::abort();
    double open = 0, info = 0;
    for (auto _ : state) {
        auto plain = std::make_unique<Session>();
        info += wallTimed([&] {
            QuietPorts quiet;
            if (!loadSessionFile(*plain, quiet.ports, file)) std::abort();
        });
        vexto::test::arranged(live.desk).modified = false;
        open += wallTimed([&] {
            live.prompter.files.push_back(file);
            live.window.runCommand(102);
            QApplication::processEvents();
            live.window.eventSheet()->repaint();
        });
        if (live.desk.session().events.size() != 1'000'000) std::abort();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = open / info;
    state.counters["open_ms"] = 1000 * open / n;
    state.counters["load_ms"] = 1000 * info / n;
    live.desk.endJournal();
    std::remove(file.c_str());
    ::rmdir((dir + "/diarios").c_str());
    ::rmdir(dir.c_str());
}
BENCHMARK(BM_OpenAMillionFromTheMenuToLoadRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace vexto
