# The desktop program's windows (Qt Widgets): one program of its own, since widgets need a
# QApplication rather than the QGuiApplication of vexto_bench.
add_executable(vexto_ui_bench
  ${CMAKE_CURRENT_LIST_DIR}/bench_ui_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_analysis_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_numeric_views.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/fakes.cpp)
target_link_libraries(vexto_ui_bench PRIVATE vexto_ui Qt6::Test GTest::gtest benchmark::benchmark)
target_include_directories(vexto_ui_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(vexto_ui_bench vexto-cli)
target_compile_definitions(vexto_ui_bench PRIVATE VEXTO_CLI="$<TARGET_FILE:vexto-cli>")
