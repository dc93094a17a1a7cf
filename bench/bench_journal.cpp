// The journal's price: a commit with the journal on against a commit without it plus one
// flushed 64-byte append; recovering a journal of a million commits against loading a
// million-event session file; the first event after opening that file against one at ten;
// undo and redo at a million events against ten.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_timing.h"
#include "files/binary_io.h"
#include "files/session_file.h"
#include "journal/journal_codec.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"
#include "model/change_log.h"
#include "model/session.h"

namespace vexto {
namespace {

struct Folder {
    std::string path;
    Folder() {
        std::string templ = "/tmp/vexto-bench-journal-XXXXXX";
        if (!mkdtemp(templ.data())) std::abort();
        path = templ;
    }
    ~Folder() { std::system(("rm -rf '" + path + "'").c_str()); }
};

Folder& folder() {
    static Folder f;
    return f;
}

using bench::cpuTimed;
using bench::wallTimed;

constexpr int kCw = 603, kCh = 383;

// One live commit: player, field click, action.
struct Recorder {
    Session s;
    FieldInput pane;
    QuietPrompter prompter;
    SessionObserver observer;
    SystemTimeSource time;
    ChangeLog log;
    Ports ports{prompter, observer, time, &log};
    int n = 0;
    void commit() {
        choosePlayer(s, ports, 7);
        fieldPress(s, pane, ports, 10 + n % 500, 10 + n % 300, kCw, kCh);
        fieldRelease(s, pane, ports, kCw, kCh);
        chooseAction(s, ports, 7000, 3);
        ++n;
    }
};

void BM_CommitWithJournalRatio(benchmark::State& state) {
    Recorder plain, journalled;
    std::string why;
    auto journal = Journal::create(folder().path + "/dados", why);
    if (!journal) std::abort();
    journalled.log.journal = journal.get();
    announceNewSession(journalled.s, journalled.ports, false);
    // The baseline's append: 64 bytes flushed to a file in the same folder.
    const std::string other = folder().path + "/dados/outro";
    int fd = ::open(other.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const char bytes[64] = {};
    double with = 0, without = 0, append = 0;
    for (auto _ : state) {
        without += wallTimed([&] { plain.commit(); });
        append += wallTimed([&] {
            if (::write(fd, bytes, sizeof bytes) != sizeof bytes) std::abort();
            ::fdatasync(fd);
        });
        with += wallTimed([&] { journalled.commit(); });
    }
    ::close(fd);
    journal->remove();
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = with / (without + append);
    state.counters["with_us"] = 1e6 * with / n;
    state.counters["without_us"] = 1e6 * without / n;
    state.counters["append_us"] = 1e6 * append / n;
}

// A journal of a million commits, written frame by frame without flushing (the frames are
// the same as a live program writes).
struct BigJournal {
    std::string journal;
    std::string session;
    BigJournal() {
        journal = folder().path + "/grande.vxj";
        session = folder().path + "/grande.vxs";
        Session s;
        std::string bytes(kJournalMagic);
        JournalBase base;
        ByteWriter bw;
        encodeBase(bw, base);
        appendFrame(bytes, bw.view());
        ByteWriter iw;
        iw.u8(static_cast<std::uint8_t>(FrameKind::Image));
        const std::string image = serializeSession(s);
        iw.bytes(image.data(), image.size());
        appendFrame(bytes, iw.view());
        ByteWriter sw;
        encodeState(sw, s);
        appendFrame(bytes, sw.view());
        for (std::uint32_t i = 0; i < 1'000'000; ++i) {
            EventRecord e{i % 23, 1, static_cast<std::uint8_t>(i % 90), static_cast<std::uint8_t>(i % 60), 7000 + i % 9,
                          static_cast<std::uint8_t>(3 + i % 2), i % 331, i % 211};
            Change c;
            c.time = 1'700'000'000 + i;
            c.description = "inclusão do evento " + std::to_string(i + 1);
            c.steps.push_back(InsertEvents{i, {e}});
            ByteWriter w;
            encodeChange(w, c);
            appendFrame(bytes, w.view());
            s.events.append(e);
        }
        std::string why;
        FILE* f = std::fopen(journal.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        if (!writeSessionFile(s, session, why)) std::abort();
    }
};

BigJournal& bigJournal() {
    static BigJournal j;
    return j;
}

void BM_RecoverToLoadRatio(benchmark::State& state) {
    const BigJournal& j = bigJournal();
    double recover = 0, load = 0;
    for (auto _ : state) {
        // What each side builds is kept, as the program keeps it: freeing it is not timed.
        auto loaded = std::make_unique<Session>();
        auto recovered = std::make_unique<Session>();
        auto history = std::make_unique<EditHistory>();
        load += cpuTimed([&] {
            QuietPorts q;
            if (!loadSessionFile(*loaded, q.ports, j.session)) std::abort();
            benchmark::DoNotOptimize(loaded->events.size());
        });
        recover += cpuTimed([&] {
            // As the desktop recovers: the edit history rebuilt along.
            RecoveryReport r;
            std::string why;
            if (!recoverJournal(j.journal, *recovered, r, why, history.get()) || recovered->events.size() != 1'000'000 ||
                history->size() != 1'000'000)
                std::abort();
            benchmark::DoNotOptimize(recovered->events.size());
        });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = recover / load;
    state.counters["recover_ms"] = 1000 * recover / n;
    state.counters["load_ms"] = 1000 * load / n;
}

void BM_UndoRedoAtAMillionRatio(benchmark::State& state) {
    Recorder small, large;
    for (int i = 0; i < 10; ++i) small.commit();
    large.s.events.reserve(1'000'001);
    for (std::uint32_t i = 0; i < 1'000'000; ++i) large.s.events.append({i % 23, 1, 0, 0, 7000, 3, i % 331, i % 211});
    small.commit();
    large.commit();
    double atTen = 0, atMillion = 0;
    for (auto _ : state) {
        atTen += cpuTimed([&] {
            for (int k = 0; k < 100; ++k) {
                undo(small.s, small.ports);
                redo(small.s, small.ports);
            }
        });
        atMillion += cpuTimed([&] {
            for (int k = 0; k < 100; ++k) {
                undo(large.s, large.ports);
                redo(large.s, large.ports);
            }
        });
    }
    const auto n = static_cast<double>(state.iterations()) * 100;
    state.counters["ratio"] = atMillion / atTen;
    state.counters["ten_us"] = 1e6 * atTen / n;
    state.counters["million_us"] = 1e6 * atMillion / n;
}

// The first event recorded after opening a million-event file from disk, against an event
// recorded at ten: the list read from the file must have room for what comes next.
void BM_FirstEventAfterOpeningAMillionRatio(benchmark::State& state) {
    const BigJournal& j = bigJournal();
    Recorder small;
    for (int i = 0; i < 10; ++i) small.commit();
    double atTen = 0, afterOpen = 0;
    for (auto _ : state) {
        // The event at ten in its steady state, before the load has filled the caches with
        // the million; the first event after the load pays for whatever the load left cold.
        atTen += wallTimed([&] { small.commit(); });
        state.PauseTiming();
        auto opened = std::make_unique<Recorder>();
        if (!loadSessionFile(opened->s, opened->ports, j.session)) std::abort();
        state.ResumeTiming();
        afterOpen += wallTimed([&] { opened->commit(); });
        if (opened->s.events.size() != 1'000'001) std::abort();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = afterOpen / atTen;
    state.counters["ten_us"] = 1e6 * atTen / n;
    state.counters["after_open_us"] = 1e6 * afterOpen / n;
}

BENCHMARK(BM_CommitWithJournalRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_RecoverToLoadRatio)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstEventAfterOpeningAMillionRatio)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_UndoRedoAtAMillionRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace vexto
