# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, cross-built with MinGW-w64 (see tools/windows/build.sh):
# the font file beside the program, the build-time tools taken from a
# native build, every program and the DLLs it runs with in one folder, and
# tests run by Wine.

# The font is shipped beside the program and named without a folder.
set(ORVANTA_UI_FONT_SOURCE "/usr/share/wine/fonts/ms_sans_serif.ttf" CACHE FILEPATH
    "The font file shipped beside the Windows program")
get_filename_component(orvanta_font_name "${ORVANTA_UI_FONT_SOURCE}" NAME)
set(ORVANTA_UI_FONT_FILE "${orvanta_font_name}" CACHE STRING "The font file's name beside the program")

# Windows finds DLLs and Qt finds its plugins beside the program, so the
# program, the tests and all they load share one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(CMAKE_CROSSCOMPILING)
  # The drawing, picture, code-page, problem and map tools run during the build, so they come from
  # a build for the build machine.
  set(ORVANTA_HOST_TOOLS_DIR "" CACHE PATH "A native build folder of this project with its tools built")
  if(NOT EXISTS "${ORVANTA_HOST_TOOLS_DIR}/tools/draw/orvanta-draw")
    message(FATAL_ERROR "ORVANTA_HOST_TOOLS_DIR must be a native build with its build-time tools built")
  endif()
  add_executable(orvanta-draw IMPORTED)
  set_target_properties(orvanta-draw PROPERTIES IMPORTED_LOCATION "${ORVANTA_HOST_TOOLS_DIR}/tools/draw/orvanta-draw")
  add_executable(orvanta-cp1251 IMPORTED)
  set_target_properties(orvanta-cp1251 PROPERTIES
    IMPORTED_LOCATION "${ORVANTA_HOST_TOOLS_DIR}/tools/cp1251/orvanta-cp1251")
  add_executable(orvanta-standards-map IMPORTED)
  set_target_properties(orvanta-standards-map PROPERTIES
    IMPORTED_LOCATION "${ORVANTA_HOST_TOOLS_DIR}/tools/standards-map/orvanta-standards-map")
  add_executable(orvanta-raw-picture IMPORTED)
  set_target_properties(orvanta-raw-picture PROPERTIES
    IMPORTED_LOCATION "${ORVANTA_HOST_TOOLS_DIR}/tools/raw-picture/orvanta-raw-picture")
  add_executable(orvanta-problems IMPORTED)
  set_target_properties(orvanta-problems PROPERTIES
    IMPORTED_LOCATION "${ORVANTA_HOST_TOOLS_DIR}/tools/problems/orvanta-problems")
  add_executable(orvanta-models IMPORTED)
  set_target_properties(orvanta-models PROPERTIES
    IMPORTED_LOCATION "${ORVANTA_HOST_TOOLS_DIR}/tools/models/orvanta-models")

  # Tests run under Wine, which keeps their printed report from CTest.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/windows/wine-test.sh)
endif()
