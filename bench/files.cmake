# files benchmarks
target_sources(vexto_bench PRIVATE bench_files.cpp)
