# The clickable keyboard picture. Included by layouts/CMakeLists.txt.
#
# z9_keyboard_geometry: swatch rectangles, hit areas and captions as plain
# data, shared by the widgets and the picture generator in assets/.
add_library(z9_keyboard_geometry STATIC
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_geometry.cpp ${CMAKE_CURRENT_LIST_DIR}/keyboard_geometry.h
  ${CMAKE_CURRENT_LIST_DIR}/key_hit_test.cpp ${CMAKE_CURRENT_LIST_DIR}/key_hit_test.h
  ${CMAKE_CURRENT_LIST_DIR}/key_captions.cpp ${CMAKE_CURRENT_LIST_DIR}/key_captions.h
)
target_link_libraries(z9_keyboard_geometry PUBLIC Qt5::Core)

# z9_keyboard_view: the picture widget, its swatches, rubber band and callout.
add_library(z9_keyboard_view STATIC
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_view.cpp ${CMAKE_CURRENT_LIST_DIR}/keyboard_view.h
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_key_view.cpp ${CMAKE_CURRENT_LIST_DIR}/keyboard_key_view.h
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_draw_rect.cpp ${CMAKE_CURRENT_LIST_DIR}/keyboard_draw_rect.h
  ${CMAKE_CURRENT_LIST_DIR}/key_show_img.cpp ${CMAKE_CURRENT_LIST_DIR}/key_show_img.h
  ${CMAKE_CURRENT_LIST_DIR}/picture_log.cpp ${CMAKE_CURRENT_LIST_DIR}/picture_log.h
)
target_link_libraries(z9_keyboard_view PUBLIC z9_keyboard_geometry z9_layouts z9_globals Qt5::Widgets)
