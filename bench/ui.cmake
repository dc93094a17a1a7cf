# The desktop program's windows driven by mouse events; its own main starts a QApplication.
add_executable(vexto_ui_bench ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp ${CMAKE_SOURCE_DIR}/tests/support/fakes.cpp)
target_link_libraries(vexto_ui_bench PRIVATE vexto_ui Qt6::Test benchmark::benchmark)
target_include_directories(vexto_ui_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
