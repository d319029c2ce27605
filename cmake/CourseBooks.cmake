# SPDX-License-Identifier: GPL-3.0-or-later
# The course books made from the built content: the workbook, the teacher's
# guide and the cards, A4 PDFs in the content folder's KURS/, installed with
# it. Each is then read back with pdftotext: every group, problem and card
# must be there and no text may run off a page; without Poppler the check
# says so and the build goes on.
set(orvanta_books_dir ${ORVANTA_CONTENT_DIR}/KURS)
set(orvanta_books_names rabochaya-tetrad.pdf posobie-prepodavatelya.pdf kartochki-standartov.pdf)
list(TRANSFORM orvanta_books_names PREPEND ${orvanta_books_dir}/ OUTPUT_VARIABLE orvanta_books)

# A cross build copies the books the build machine's build made and checked
# (Windows.cmake: ORVANTA_HOST_TOOLS_DIR; tools/windows/build.sh builds them
# there first); the installer and the zip carry the content folder whole.
if(CMAKE_CROSSCOMPILING)
  set(orvanta_host_books)
  foreach(name IN LISTS orvanta_books_names)
    list(APPEND orvanta_host_books ${ORVANTA_HOST_TOOLS_DIR}/share/orvanta/KURS/${name})
  endforeach()
  add_custom_command(
    OUTPUT ${orvanta_books}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${orvanta_books_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${orvanta_host_books} ${orvanta_books_dir}
    DEPENDS ${orvanta_host_books}
    COMMENT "Copying the course books of the build machine's build"
    VERBATIM)
  add_custom_target(orvanta_course_books ALL DEPENDS ${orvanta_books})
  return()
endif()
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/course-books)

set(orvanta_books_checks ${CMAKE_BINARY_DIR}/course-books)
file(GLOB orvanta_books_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/content/STANDART/*.txt ${PROJECT_SOURCE_DIR}/content/ZADACHI/*.txt
     ${PROJECT_SOURCE_DIR}/content/risunok/*.scene)
add_custom_command(
  OUTPUT ${orvanta_books}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:orvanta-course-books> ${ORVANTA_CONTENT_DIR} ${orvanta_books_dir} ${orvanta_books_checks}
  DEPENDS orvanta-course-books orvanta_content_pack ${orvanta_books_sources}
          ${PROJECT_SOURCE_DIR}/content/введение.txt
  COMMENT "Making the course books"
  VERBATIM)
add_custom_command(
  OUTPUT ${orvanta_books_checks}/books.checked
  COMMAND orvanta-course-books --check ${orvanta_books_dir} ${orvanta_books_checks}
          ${orvanta_books_checks}/books.checked
  DEPENDS orvanta-course-books ${orvanta_books}
  COMMENT "Reading the course books back"
  VERBATIM)
add_custom_target(orvanta_course_books ALL DEPENDS ${orvanta_books} ${orvanta_books_checks}/books.checked)
add_dependencies(orvanta_course_books orvanta_content_pack)
