# SPDX-License-Identifier: GPL-3.0-or-later
# The questionnaire drawn as a graph by walking the real window, for the
# README and for the installed documentation.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/tree-diagram)

find_program(ORVANTA_DOT_PROGRAM dot)
if(NOT ORVANTA_DOT_PROGRAM)
  message(WARNING "Graphviz dot not found (Debian package graphviz): the question tree is not drawn")
  return()
endif()

set(orvanta_tree_dir ${CMAKE_BINARY_DIR}/docs)
set(orvanta_tree_base ${orvanta_tree_dir}/question-tree)
file(MAKE_DIRECTORY ${orvanta_tree_dir})
add_custom_command(
  OUTPUT ${orvanta_tree_base}.dot
  COMMAND orvanta-tree-diagram ${orvanta_tree_base}.dot
  DEPENDS orvanta-tree-diagram
  COMMENT "Walking the question tree"
  VERBATIM)
foreach(format svg png)
  add_custom_command(
    OUTPUT ${orvanta_tree_base}.${format}
    COMMAND ${ORVANTA_DOT_PROGRAM} -T${format} -o ${orvanta_tree_base}.${format} ${orvanta_tree_base}.dot
    DEPENDS ${orvanta_tree_base}.dot
    COMMENT "Drawing question-tree.${format}"
    VERBATIM)
endforeach()
add_custom_target(orvanta_question_tree ALL DEPENDS ${orvanta_tree_base}.svg ${orvanta_tree_base}.png)

install(FILES ${orvanta_tree_base}.svg ${orvanta_tree_base}.png DESTINATION ${orvanta_data_dir})
install(FILES ${orvanta_tree_base}.svg ${orvanta_tree_base}.png DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The README's copy lives in the source tree; the build never writes there
# unless asked.
add_custom_target(orvanta_update_readme_tree
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/docs
  COMMAND ${CMAKE_COMMAND} -E copy ${orvanta_tree_base}.png ${PROJECT_SOURCE_DIR}/docs/question-tree.png
  DEPENDS ${orvanta_tree_base}.png
  VERBATIM)
