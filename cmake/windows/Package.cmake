# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a window without a console, its icon and version
# resource, the DLLs and plugins it runs with beside it, and the folder
# that the zip and the installer are made of (tools/windows/build.sh).

# The versions the installer and its tests are made with, for
# tools/windows/build.sh to read.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/version.sh
     "version=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}\n"
     "product_version=${ORVANTA_PRODUCT_VERSION}\n")

set(orvanta_ico ${CMAKE_BINARY_DIR}/packaging/orvanta.ico)
set(orvanta_icon_pictures)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND orvanta_icon_pictures ${ORVANTA_ART_DIR}/hicolor-${size}.png)
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
  OUTPUT ${orvanta_ico}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/windows/make-ico.py ${orvanta_ico} ${orvanta_icon_pictures}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/windows/make-ico.py ${orvanta_icon_pictures}
  COMMENT "Packing the program's icon"
  VERBATIM)
add_custom_target(orvanta_ico DEPENDS ${orvanta_ico} orvanta_art_files)

set(ORVANTA_ICO ${orvanta_ico})
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/orvanta.rc.in ${CMAKE_BINARY_DIR}/packaging/orvanta.rc @ONLY)
target_sources(orvanta PRIVATE ${CMAKE_BINARY_DIR}/packaging/orvanta.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/packaging/orvanta.rc PROPERTIES OBJECT_DEPENDS ${orvanta_ico})
add_dependencies(orvanta orvanta_ico)
set_target_properties(orvanta PROPERTIES WIN32_EXECUTABLE ON)

# What the program loads at run time, from Qt and from the compiler.
set(orvanta_runtime)
set(orvanta_qt_modules Core Gui Widgets)
if(TARGET Qt6::PrintSupport)
  list(APPEND orvanta_qt_modules PrintSupport)
endif()
foreach(module IN LISTS orvanta_qt_modules)
  list(APPEND orvanta_runtime $<TARGET_FILE:Qt6::${module}>)
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "The compiler's ${dll} was not found")
  endif()
  get_filename_component(found "${found}" REALPATH)
  list(APPEND orvanta_runtime ${found})
endforeach()
set(orvanta_platform_plugins $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
# Qt's own texts in Russian (the text panes' menu, the print and file
# dialogs): Debian's translations serve every platform.
set(ORVANTA_QT_TRANSLATION /usr/share/qt6/translations/qtbase_ru.qm CACHE FILEPATH "Qt's Russian translation")
set(orvanta_style_plugins $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
# Printing goes through Windows' own printers by a plugin of Qt's.
set(orvanta_print_plugins)
set(orvanta_copy_print_plugins)
if(TARGET Qt6::QWindowsPrinterSupportPlugin)
  set(orvanta_print_plugins $<TARGET_FILE:Qt6::QWindowsPrinterSupportPlugin>)
  set(orvanta_copy_print_plugins COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/printsupport
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${orvanta_print_plugins} ${CMAKE_BINARY_DIR}/bin/printsupport)
endif()

# The build's own bin folder gets the same, and what the tests need too:
# QtTest and the offscreen platform.
add_custom_target(orvanta_runtime ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/platforms ${CMAKE_BINARY_DIR}/bin/styles
          ${CMAKE_BINARY_DIR}/bin/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORVANTA_QT_TRANSLATION} ${CMAKE_BINARY_DIR}/bin/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${orvanta_runtime} $<TARGET_FILE:Qt6::Test>
          ${ORVANTA_UI_FONT_SOURCE} ${CMAKE_BINARY_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${orvanta_platform_plugins}
          $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> ${CMAKE_BINARY_DIR}/bin/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${orvanta_style_plugins} ${CMAKE_BINARY_DIR}/bin/styles
  ${orvanta_copy_print_plugins}
  VERBATIM)

# The installed folder: the program, what it loads, its font, the content
# beside it (it reads STANDART and risunok from its current folder) and the
# licences of what it carries.
install(TARGETS orvanta RUNTIME DESTINATION .)
if(TARGET orvanta-print)
  install(TARGETS orvanta-print LIBRARY DESTINATION .)
endif()
install(FILES ${orvanta_runtime} ${ORVANTA_UI_FONT_SOURCE} DESTINATION .)
install(FILES ${orvanta_platform_plugins} DESTINATION platforms)
install(FILES ${orvanta_style_plugins} DESTINATION styles)
if(orvanta_print_plugins)
  install(FILES ${orvanta_print_plugins} DESTINATION printsupport)
endif()
install(FILES ${ORVANTA_QT_TRANSLATION} DESTINATION translations)
install(DIRECTORY ${ORVANTA_CONTENT_DIR}/ DESTINATION .)

set(ORVANTA_WINDOWS_LICENSES
  "Qt-LGPL-3.txt=/usr/share/common-licenses/LGPL-3"
  "Qt-GPL-3.txt=/usr/share/common-licenses/GPL-3"
  "MinGW-runtime-GPL-3.txt=/usr/share/common-licenses/GPL-3"
  "MinGW-runtime-exception.txt=/usr/share/doc/gcc-mingw-w64-base/copyright"
  "MS-Sans-Serif-font.txt=/usr/share/doc/fonts-wine/copyright"
  CACHE STRING "Licence texts shipped with the program: NAME=FILE")
get_filename_component(orvanta_jpeg_docs "${JPEG_INCLUDE_DIR}/../share/doc/libjpeg-turbo" ABSOLUTE)
# Snowball's stemmer, linked in: its licence as tools/windows/build-stemmer.sh
# put it beside the library.
get_filename_component(orvanta_stemmer_docs "${ORVANTA_STEMMER_INCLUDE_DIR}/../share/doc/snowball" ABSOLUTE)
foreach(entry IN LISTS ORVANTA_WINDOWS_LICENSES
              ITEMS "libjpeg-turbo-LICENSE.md=${orvanta_jpeg_docs}/LICENSE.md"
                    "libjpeg-turbo-README.ijg=${orvanta_jpeg_docs}/README.ijg"
                    "Snowball-COPYING.txt=${orvanta_stemmer_docs}/COPYING")
  string(REGEX MATCH "^([^=]+)=(.+)$" matched "${entry}")
  if(EXISTS "${CMAKE_MATCH_2}")
    install(FILES ${CMAKE_MATCH_2} DESTINATION licenses RENAME ${CMAKE_MATCH_1})
  else()
    message(WARNING "Licence text ${CMAKE_MATCH_2} is missing")
  endif()
endforeach()
