// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace readers {

// A picture kept as its pixels, for the pictures built into the program:
// shown at start-up without a decoder or an image plugin. The build writes
// them from the drawn JPEG and PNG files, decoded as the program decodes
// pictures, so the window shows the same pixels.
//
// Layout: the 8 bytes "ORVRAW1\n", the width and height as 32-bit
// little-endian numbers, one byte 'R' (opaque, 0xffRRGGBB) or 'A'
// (premultiplied alpha, 0xAARRGGBB), then the rows, each pixel a 32-bit
// little-endian number.
QByteArray rawPictureBytes(const QImage &image);

// The picture, or nothing when the bytes are not one whole such picture.
std::optional<QImage> rawPictureFromBytes(const QByteArray &bytes);

// The picture kept in a file or resource, drawn at `density` pixels per
// point; a null image when it cannot be read or is not such a picture.
QImage readRawPicture(const QString &file, qreal density = 1.0);

} // namespace readers
