# Opening the numeric views against one counting pass: widgets need a QApplication, so this
# benchmark is a program of its own.
add_executable(vexto_bench_numeric_views bench_numeric_views.cpp)
target_link_libraries(vexto_bench_numeric_views PRIVATE vexto_ui benchmark::benchmark)
