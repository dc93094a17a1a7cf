// Session files of 1,000,000 events. Each benchmark times its baseline in the same
// iterations and reports ours / baseline:
// - load against a read() loop over the same bytes into one reused 128 KB buffer (what cat
//   does). The load's memory is fresh in every iteration, as in a program that loads once:
//   bench_main keeps large blocks out of the allocator's reuse, so first-touch page faults
//   are paid each time;
// - vexto-cli info against cat of the same file, as whole processes;
// - save against writing the same bytes, durable (fsync) or not.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_timing.h"

#include "files/session_file.h"
#include "model/ports.h"
#include "model/session.h"

extern char** environ;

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

// The whole load of the desktop: read, check, decode, install. The session is destroyed
// after the clock stops.
void loadInto(Session& s, const std::string& path) {
    QuietPorts q;
    SessionData data;
    std::string error;
    if (!readSessionFile(path, data, error)) std::abort();
    s.sessionFileName = path;
    applySessionData(s, q.ports, std::move(data));
    benchmark::DoNotOptimize(s.events.size());
}

// The baseline: every byte of the file through one reused 128 KB buffer.
void readLoop(const std::string& path, std::vector<char>& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t total = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(n);
    ::close(fd);
    if (total != big().bytes.size()) std::abort();
    benchmark::DoNotOptimize(buffer.data());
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

// Wall time: a save waits for the disk, a process pair includes starting the programs. CPU
// time, page faults included, for a load from the page cache.
using bench::cpuTimed;
template <typename F>
double timed(F&& f) {
    return bench::wallTimed(f);
}

void BM_LoadVsReadLoop(benchmark::State& state) {
    const std::string& path = big().file;
    std::vector<char> buffer(128 * 1024);
    double ours = 0, base = 0;
    for (auto _ : state) {
        base += cpuTimed([&] { readLoop(path, buffer); });
        auto s = std::make_unique<Session>();
        ours += cpuTimed([&] { loadInto(*s, path); });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / base;
    state.counters["load_ms"] = 1000 * ours / n;
    state.counters["read_ms"] = 1000 * base / n;
}

// Runs a program to its end with stdout to /dev/null.
void run(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    std::vector<std::string> copy = words;
    for (auto& w : copy) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

void BM_InfoVsCatProcesses(benchmark::State& state) {
    const std::string& path = big().file;
    double ours = 0, base = 0;
    for (auto _ : state) {
        base += timed([&] { run({"cat", path}); });
        ours += timed([&] { run({VEXTO_CLI, "info", path}); });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / base;
    state.counters["info_ms"] = 1000 * ours / n;
    state.counters["cat_ms"] = 1000 * base / n;
}

void BM_SaveVsWrite(benchmark::State& state) {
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

BENCHMARK(BM_LoadVsReadLoop)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_InfoVsCatProcesses)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_SaveVsWrite)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace vexto
