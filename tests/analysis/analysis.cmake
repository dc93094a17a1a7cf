# Analysis settings, marks and progress texts (core).
target_sources(vexto_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/analysis_filter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gif_progress_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marked_events_test.cpp
)
