# GIF encoder (core) and picture export (render) tests.
target_sources(vexto_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/weirdgif_test.cpp
)
target_sources(vexto_render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gif_export_test.cpp
)
