# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's headers are most of what each of our files asks the compiler to read;
# they are read once for the whole program instead of once a file. A layer
# gets only headers it may use: Qt Core's for the layers without widgets,
# Qt Widgets' for the toolkit, the windows beside the designed one and the
# program, so a widget header in a lower layer still fails to compile. The
# asan preset builds without them, so a file that forgets an #include the
# set would hide still fails there.
option(ORVANTA_PCH "Precompile the Qt headers the layers read most" ON)

# More headers here made every file slower to compile than the headers
# saved: the compiler loads the whole set for each file.
set(orvanta_pch_core <QByteArray> <QHash> <QList> <QObject> <QRegularExpression> <QSet> <QString>
    <QStringList> <QStringView>)
set(orvanta_pch_widgets ${orvanta_pch_core} <QApplication> <QImage> <QPainter> <QWidget>)

# orvanta_precompile(TARGET CORE|WIDGETS)
#
# Each set is compiled once, by a target of its own that every layer of that
# kind reuses; one per layer cost each layer about 11 s of CPU, most of it
# while the layer's own files waited. The compiler refuses a set made with
# other options (-Winvalid-pch, an error in the test build), so a layer
# whose flags drift from the others' fails to build there instead of
# quietly reading the headers again.
function(orvanta_precompile target kind)
  if(NOT ORVANTA_PCH)
    return()
  endif()
  string(TOLOWER ${kind} kind)
  set(donor orvanta_pch_${kind})
  if(NOT TARGET ${donor})
    set(source ${CMAKE_BINARY_DIR}/${donor}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The Qt headers the layers read most, compiled once.\n")
    add_library(${donor} OBJECT ${source})
    if(kind STREQUAL "widgets")
      target_link_libraries(${donor} PRIVATE Qt6::Widgets)
    else()
      target_link_libraries(${donor} PRIVATE Qt6::Core)
    endif()
    target_precompile_headers(${donor} PRIVATE ${orvanta_pch_${kind}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()
