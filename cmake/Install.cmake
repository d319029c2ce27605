# SPDX-License-Identifier: GPL-3.0-or-later
# Installation, the desktop's menu entry, the picture of the question tree
# and the Debian package, with their tests.
#
# Layout: the program sits in libexec and is started by a launcher in bin,
# because it reads STANDART/ and risunok/ from its current directory; the
# launcher changes into the installed content first.

set(ORVANTA_APP_ID io.github.orvanta.Orvanta)
set(orvanta_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/orvanta)
set(orvanta_data_dir ${CMAKE_INSTALL_DATADIR}/orvanta)

# dpkg-deb and most package checkers refuse group-writable directories,
# whatever the umask of the person building.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS orvanta RUNTIME DESTINATION ${orvanta_program_dir})
# Printing, loaded from beside the program when first used.
if(TARGET orvanta-print)
  install(TARGETS orvanta-print LIBRARY DESTINATION ${orvanta_program_dir})
endif()
install(DIRECTORY ${ORVANTA_CONTENT_DIR}/ DESTINATION ${orvanta_data_dir})

# Relative paths keep the installed tree working under DESTDIR, under
# another --prefix at install time and after being moved.
file(RELATIVE_PATH ORVANTA_LAUNCHER_TO_CONTENT
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/orvanta)
file(RELATIVE_PATH ORVANTA_LAUNCHER_TO_PROGRAM
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orvanta/orvanta)
configure_file(${PROJECT_SOURCE_DIR}/data/orvanta-launcher.sh.in
               ${CMAKE_CURRENT_BINARY_DIR}/launcher/orvanta @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/orvanta DESTINATION ${CMAKE_INSTALL_BINDIR})

set(orvanta_desktop_file ${PROJECT_SOURCE_DIR}/data/${ORVANTA_APP_ID}.desktop)
set(orvanta_metainfo_file ${PROJECT_SOURCE_DIR}/data/${ORVANTA_APP_ID}.metainfo.xml)
install(FILES ${orvanta_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${orvanta_metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The saved walk's file type, so that a double click opens it here. The
# desktop's own package (shared-mime-info) rebuilds its database when a
# package puts a file in mime/packages: the .deb needs no script for it.
set(orvanta_mime_file ${PROJECT_SOURCE_DIR}/data/${ORVANTA_APP_ID}.mime.xml)
install(FILES ${orvanta_mime_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ORVANTA_APP_ID}.xml)
foreach(size IN LISTS ORVANTA_ICON_SIZES)
  install(FILES ${ORVANTA_ART_DIR}/hicolor-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ORVANTA_APP_ID}.png)
endforeach()

# What a Debian package must carry besides the program: the licence in
# Debian's machine-readable form, the changelog and a manual page, the last
# two compressed reproducibly (no name or time stamp in the gzip header).
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
find_program(ORVANTA_GZIP_PROGRAM gzip REQUIRED)
set(orvanta_compressed_dir ${CMAKE_CURRENT_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${orvanta_compressed_dir})
foreach(source debian/changelog orvanta.1)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${orvanta_compressed_dir}/${name}.gz
    COMMAND ${ORVANTA_GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/data/${source} > ${orvanta_compressed_dir}/${name}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${source})
  list(APPEND orvanta_compressed ${orvanta_compressed_dir}/${name}.gz)
endforeach()
add_custom_target(orvanta_compressed_docs ALL DEPENDS ${orvanta_compressed})
install(FILES ${orvanta_compressed_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${orvanta_compressed_dir}/orvanta.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(${CMAKE_CURRENT_LIST_DIR}/QuestionTree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)

# A checker that is not installed skips its test rather than failing it, so
# the list of skipped tests says what to install.
function(orvanta_tool_test name program package)
  find_program(ORVANTA_${program}_PROGRAM ${program})
  if(ORVANTA_${program}_PROGRAM)
    add_test(NAME ${name} COMMAND ${ORVANTA_${program}_PROGRAM} ${ARGN})
  else()
    add_test(NAME ${name} COMMAND sh -c "echo '${program} not found: install ${package}'; exit 77")
  endif()
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS desktop)
endfunction()

orvanta_tool_test(desktop_file_valid desktop-file-validate desktop-file-utils ${orvanta_desktop_file})
orvanta_tool_test(metainfo_valid appstreamcli appstream validate --no-net ${orvanta_metainfo_file})
add_test(NAME mime_type
  COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/mime_test.sh
          ${orvanta_mime_file} ${orvanta_desktop_file} ${PROJECT_SOURCE_DIR}/tests/desktop/saved-walk.orvanta)
set_tests_properties(mime_type PROPERTIES SKIP_RETURN_CODE 77 LABELS desktop)

string(REPLACE ";" " " orvanta_icon_size_words "${ORVANTA_ICON_SIZES}")
add_test(NAME install_tree
  COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/install_test.sh
          ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND} ${ORVANTA_APP_ID}
          ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBEXECDIR} ${CMAKE_INSTALL_DATADIR}
          "${orvanta_icon_size_words}"
          ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}
          ${PROJECT_SOURCE_DIR}/tests/desktop/saved-walk.orvanta)
set_tests_properties(install_tree PROPERTIES LABELS desktop)

# Installs the package into the running system: root only, run on its own
# with `ctest -L deb`. Serial, since it owns /usr/bin/orvanta while it runs.
add_test(NAME deb_package
  COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/deb_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND}
          ${CPACK_PACKAGE_VERSION})
set_tests_properties(deb_package PROPERTIES LABELS deb RUN_SERIAL ON SKIP_RETURN_CODE 77 TIMEOUT 900)
