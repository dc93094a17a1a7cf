# The GIF encoder (core) and the export of a rendered picture (render).
target_sources(vexto_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/weirdgif.cpp
  ${CMAKE_CURRENT_LIST_DIR}/weirdgif_lzw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/weirdgif_palette.cpp
)
target_sources(vexto_render PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gif_export.cpp
)
