# Marker painting against plain rectangle fills.
target_sources(vexto_bench PRIVATE bench_markers.cpp)
