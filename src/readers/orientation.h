// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace readers {

// EXIF orientations: how the stored picture is turned to stand upright.
// 1 as stored, 2 mirrored left to right, 3 turned half round, 4 mirrored
// top to bottom, 5 transposed, 6 turned a quarter clockwise, 7 transverse,
// 8 turned a quarter anticlockwise.

// The upright picture's size.
QSize uprightSize(QSize stored, int orientation);

// The part of the stored picture that becomes the upright picture's
// top-left corner of `region` (clipped to the picture).
QRect storedPartOfTopLeft(QSize stored, QSize region, int orientation);

// That part turned upright.
QImage turnedUpright(const QImage &storedPart, int orientation);

} // namespace readers
