# numbers benchmarks are listed here
target_sources(vexto_bench PRIVATE bench_numbers.cpp)
