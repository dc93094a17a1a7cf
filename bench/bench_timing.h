#pragma once
// Timing both sides of a ratio inside one benchmark loop.
#include <time.h>

#include <chrono>

namespace vexto::bench {

// CPU time of this thread: work from the page cache is all CPU, and other processes on the
// machine do not disturb the figure.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

template <typename F>
double cpuTimed(F&& f) {
    const double t0 = threadCpuSeconds();
    f();
    return threadCpuSeconds() - t0;
}

// Wall time, for work that waits for the disk or for other processes.
template <typename F>
double wallTimed(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace vexto::bench
