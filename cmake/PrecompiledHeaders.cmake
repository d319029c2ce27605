# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's headers are most of what each of our files asks the compiler to read;
# a layer's usual ones are read once for the layer instead of once a file.
# A layer gets only headers it may use: Qt Core's for the layers without
# widgets, Qt Widgets' for the toolkit and the windows beside the designed
# one, so a widget header in a lower layer still fails to compile. The asan
# preset builds without them, so a file that forgets an #include the set
# would hide still fails there.
option(ORVANTA_PCH "Precompile the Qt headers each layer reads most" ON)

set(orvanta_pch_core <QByteArray> <QHash> <QList> <QObject> <QRegularExpression> <QSet> <QString>
    <QStringList> <QStringView>)
set(orvanta_pch_widgets ${orvanta_pch_core} <QApplication> <QImage> <QPainter> <QWidget>)

# orvanta_precompile(TARGET CORE|WIDGETS)
function(orvanta_precompile target kind)
  if(NOT ORVANTA_PCH)
    return()
  endif()
  if(kind STREQUAL "WIDGETS")
    target_precompile_headers(${target} PRIVATE ${orvanta_pch_widgets})
  else()
    target_precompile_headers(${target} PRIVATE ${orvanta_pch_core})
  endif()
endfunction()
