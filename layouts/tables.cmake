# Master key tables and the key conversions: plain data and static lookups,
# usable from any thread. Included by layouts/CMakeLists.txt.
add_library(z9_layouts STATIC
  ${CMAKE_CURRENT_LIST_DIR}/master_key_table.cpp ${CMAKE_CURRENT_LIST_DIR}/master_key_table.h
  ${CMAKE_CURRENT_LIST_DIR}/key_table.cpp ${CMAKE_CURRENT_LIST_DIR}/key_table.h
  ${CMAKE_CURRENT_LIST_DIR}/key_input_table.cpp ${CMAKE_CURRENT_LIST_DIR}/key_input_table.h
)
target_link_libraries(z9_layouts PUBLIC Qt5::Core)
