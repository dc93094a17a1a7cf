# journal benchmarks
target_sources(vexto_bench PRIVATE bench_journal.cpp)
