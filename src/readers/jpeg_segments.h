// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace readers {

// Reading a JPEG file's header segments ourselves, for the little the
// decoder does not give: where the frame header is, and the orientation
// a camera wrote.

// Where the frame header's height field is (two bytes, big-endian), or -1
// when no frame header comes before the first scan.
qsizetype frameHeightOffset(const QByteArray &jpegBytes);

// The EXIF orientation, 1 to 8 (1: as stored); 1 when the file has none
// or an unreadable one.
int exifOrientation(const QByteArray &jpegBytes);

} // namespace readers
