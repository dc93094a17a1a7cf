# The analysis window repainted on screen against its marks painted off screen (Qt Widgets):
# a program of its own, since it needs a QApplication rather than a QGuiApplication.
add_executable(vexto_ui_bench ${CMAKE_CURRENT_LIST_DIR}/bench_analysis_window.cpp)
target_link_libraries(vexto_ui_bench PRIVATE vexto_ui benchmark::benchmark)
