# Analysis settings, marked events and progress texts (core, no Qt).
target_sources(vexto_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/analysis_def.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gif_progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marked_events.cpp
)
