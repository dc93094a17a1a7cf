# Analysis settings, marked events and progress texts (core, no Qt).
target_sources(vexto_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/analysis_def.cpp
  ${CMAKE_CURRENT_LIST_DIR}/analysis_marks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gif_progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heatmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marked_events.cpp
)
# Marker, legend, analysis and batch pictures (QtGui).
target_sources(vexto_render PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/analysis_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch_output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dashboard_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heatmap_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/legend_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marker_painter.cpp
)
# The progress window's picture (QtGui).
target_sources(vexto_render PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gif_progress_painter.cpp
)
# The wizard, the analysis window, the export's progress and the batch (Qt Widgets).
target_sources(vexto_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/analysis_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/analysis_wizard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gif_progress_window.cpp
)
