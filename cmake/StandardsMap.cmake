# SPDX-License-Identifier: GPL-3.0-or-later
# The map of the standards drawn from the program's data: a picture and its
# image map for the reference window, in the content folder; the picture
# and an SVG for the README and the installed documentation.
# A cross build takes the tool from the build machine's build (Windows.cmake).
if(NOT CMAKE_CROSSCOMPILING)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/standards-map)
endif()

find_program(ORVANTA_DOT_PROGRAM dot)
if(NOT ORVANTA_DOT_PROGRAM)
  message(WARNING "Graphviz dot not found (Debian package graphviz): the map of the standards is not drawn")
  return()
endif()

set(orvanta_map_dot ${CMAKE_BINARY_DIR}/docs/standards-map.dot)
set(orvanta_map_base ${ORVANTA_CONTENT_DIR}/standards-map)
set(orvanta_map_svg ${CMAKE_BINARY_DIR}/docs/standards-map.svg)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/docs)
add_custom_command(
  OUTPUT ${orvanta_map_dot}
  COMMAND orvanta-standards-map ${orvanta_map_dot}
  DEPENDS orvanta-standards-map
  COMMENT "Writing the map of the standards"
  VERBATIM)
add_custom_command(
  OUTPUT ${orvanta_map_base}.png ${orvanta_map_base}.map ${orvanta_map_svg}
  COMMAND ${ORVANTA_DOT_PROGRAM} -Tpng -o ${orvanta_map_base}.png -Tcmapx -o ${orvanta_map_base}.map
          -Tsvg -o ${orvanta_map_svg} ${orvanta_map_dot}
  DEPENDS ${orvanta_map_dot}
  COMMENT "Drawing standards-map.png"
  VERBATIM)
add_custom_target(orvanta_standards_map ALL
  DEPENDS ${orvanta_map_base}.png ${orvanta_map_base}.map ${orvanta_map_svg})

add_custom_target(orvanta_update_readme_map
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/docs
  COMMAND ${CMAKE_COMMAND} -E copy ${orvanta_map_base}.png ${PROJECT_SOURCE_DIR}/docs/standards-map.png
  DEPENDS ${orvanta_map_base}.png
  VERBATIM)

# The content folder, installed whole, carries the window's copy; on Linux
# the documentation folder has the pictures too.
if(NOT WIN32)
  install(FILES ${orvanta_map_svg} ${orvanta_map_base}.png DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
