# CSV export, season totals and heatmaps against their baselines.
target_sources(vexto_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/bench_analyst.cpp)
