// Session files of 1,000,000 events: loading against reading the same bytes into memory,
// saving against writing them. The ratio benchmarks time both sides in the same
// iterations and report ours / baseline.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "files/session_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {
namespace {

constexpr std::uint32_t kEvents = 1'000'000;

// A big session and its file in a temporary folder, made once.
struct BigSession {
    std::string dir;
    std::string file;
    Session session;
    std::string bytes;

    BigSession() {
        std::string templ = "/tmp/vexto-bench-XXXXXX";
        if (!mkdtemp(templ.data())) std::abort();
        dir = templ;
        file = dir + "/grande.vxs";
        session.comments = "Jogo longo";
        session.events.reserve(kEvents);
        for (std::uint32_t i = 0; i < kEvents; ++i)
            session.events.append({i % 23, static_cast<std::uint8_t>(1 + i % 2), static_cast<std::uint8_t>(i % 90),
                                   static_cast<std::uint8_t>(i % 60), 7000 + i % 9, static_cast<std::uint8_t>(3 + i % 2),
                                   i % 331, i % 211});
        bytes = serializeSession(session);
        std::string error;
        if (!writeSessionFile(session, file, error)) std::abort();
    }
    ~BigSession() {
        for (const char* name : {"/grande.vxs", "/copia.vxs", "/salva.vxs"}) ::unlink((dir + name).c_str());
        ::rmdir(dir.c_str());
    }
};

BigSession& big() {
    static BigSession b;
    return b;
}

void loadOnce(const std::string& path) {
    QuietPorts q;
    Session s;
    SessionData data;
    std::string error;
    if (!readSessionFile(path, data, error)) std::abort();
    s.sessionFileName = path;
    applySessionData(s, q.ports, std::move(data));
    benchmark::DoNotOptimize(s.events.size());
}

// The baseline: the file's bytes into memory and nothing else.
void readOnce(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    auto size = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> buf(new char[size]);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, buf.get() + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(buf.get());
}

void saveOnce(const Session& s, const std::string& path) {
    std::string error;
    if (!writeSessionFile(s, path, error)) std::abort();
}

// The baseline: the same bytes written to a file; durable (fsync) like our save, or not.
void writeOnce(const std::string& bytes, const std::string& path, bool durable) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    if (durable) ::fsync(fd);
    ::close(fd);
}

// Wall time: a save waits for the disk.
template <typename F>
double timed(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// CPU time of this thread: a load from the page cache is all CPU work, and this figure is
// not disturbed by other processes on the machine.
template <typename F>
double cpuTimed(F&& f) {
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return static_cast<double>(b.tv_sec - a.tv_sec) + 1e-9 * static_cast<double>(b.tv_nsec - a.tv_nsec);
}

void BM_SessionLoad(benchmark::State& state) {
    const std::string& path = big().file;
    for (auto _ : state) loadOnce(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * big().bytes.size()));
}

void BM_ReadBytesBaseline(benchmark::State& state) {
    const std::string& path = big().file;
    for (auto _ : state) readOnce(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * big().bytes.size()));
}

void BM_SessionSave(benchmark::State& state) {
    const std::string path = big().dir + "/salva.vxs";
    for (auto _ : state) saveOnce(big().session, path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * big().bytes.size()));
}

void BM_WriteBytesFsyncBaseline(benchmark::State& state) {
    const std::string path = big().dir + "/copia.vxs";
    for (auto _ : state) writeOnce(big().bytes, path, true);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * big().bytes.size()));
}

void BM_WriteBytesPlainBaseline(benchmark::State& state) {
    const std::string path = big().dir + "/copia.vxs";
    for (auto _ : state) writeOnce(big().bytes, path, false);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * big().bytes.size()));
}

void BM_LoadToReadRatio(benchmark::State& state) {
    const std::string& path = big().file;
    double ours = 0, base = 0;
    for (auto _ : state) {
        base += cpuTimed([&] { readOnce(path); });
        ours += cpuTimed([&] { loadOnce(path); });
    }
    state.counters["ratio"] = ours / base;
    state.counters["load_ms"] = 1000 * ours / static_cast<double>(state.iterations());
    state.counters["read_ms"] = 1000 * base / static_cast<double>(state.iterations());
}

void BM_SaveToWriteRatio(benchmark::State& state) {
    const std::string ourPath = big().dir + "/salva.vxs", basePath = big().dir + "/copia.vxs";
    double ours = 0, durable = 0, plain = 0;
    for (auto _ : state) {
        durable += timed([&] { writeOnce(big().bytes, basePath, true); });
        plain += timed([&] { writeOnce(big().bytes, basePath, false); });
        ours += timed([&] { saveOnce(big().session, ourPath); });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / durable;
    state.counters["ratio_plain"] = ours / plain;
    state.counters["save_ms"] = 1000 * ours / n;
    state.counters["fsync_ms"] = 1000 * durable / n;
    state.counters["plain_ms"] = 1000 * plain / n;
}

BENCHMARK(BM_SessionLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytesBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytesFsyncBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytesPlainBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadToReadRatio)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_SaveToWriteRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace vexto
