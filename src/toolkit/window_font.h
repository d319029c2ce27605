// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QFont;
class QPaintDevice;
class QString;

namespace tk {

// The window's font at a given character height in pixels (11 for the
// ordinary 8 pt text, 13 for 10 pt).
QFont windowFont(int pixelSize);

// The same font drawn `scale` times as large, on a screen of `logicalDpi`
// dots per inch: the characters' height is exactly the scaled one, not
// rounded to a whole pixel. Above the designed size the letters are those
// drawn for dense screens.
QFont windowFont(int pixelSize, qreal scale, int logicalDpi);

// The font at `scale` in which `text`, drawn on `device`, runs exactly as
// wide as in the designed font, times the scale: the letters of the dense
// screen's font are as tall as the scale makes them, and widened or
// narrowed to the designed letters' widths, so a caption is neither cut
// nor drawn smaller, and breaks where the designed one does.
QFont windowFontFor(const QString &text, int pixelSize, qreal scale, const QPaintDevice *device);

} // namespace tk
