# pane painting benchmarks are listed here
target_sources(vexto_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/bench_panes.cpp)
