# Analysis settings, marks and progress texts (core).
target_sources(vexto_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/analysis_filter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gif_progress_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marked_events_test.cpp
)
# Marker, legend and batch pictures (render).
target_sources(vexto_render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/batch_output_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heatmap_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marker_painter_test.cpp
)
