// Painting benchmarks need a QGuiApplication for fonts; everything runs offscreen.
#include <QGuiApplication>
#include <cstdlib>
#include <malloc.h>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // Large blocks always come fresh from the system and go back to it when freed, as in a
    // program that loads or exports once: without this the allocator would keep the memory
    // of one iteration for the next, and no iteration would pay its first-touch page faults.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
