# The tool bar's images and the program's icon, under ":/icons/<name>.svg".
file(GLOB app_icons CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/icons/*.svg)
get_target_property(app_lib_kind quillmark_app_lib TYPE)
if(app_icons AND NOT app_lib_kind STREQUAL "INTERFACE_LIBRARY")
  qt_add_resources(quillmark_app_lib "icons" PREFIX /icons
    BASE ${CMAKE_CURRENT_SOURCE_DIR}/icons FILES ${app_icons})
endif()
