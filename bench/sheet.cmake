# The event sheet window: a program of its own, since widgets need a QApplication.
add_executable(vexto_bench_sheet ${CMAKE_CURRENT_LIST_DIR}/bench_sheet.cpp)
target_link_libraries(vexto_bench_sheet PRIVATE vexto_ui benchmark::benchmark)
