// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// JPEG files of every sampling and coding the tests meet in the wild, and
// the reference every decoded pane is held to: the whole picture decoded
// by libjpeg-turbo the plain way, stood upright, its top-left cut out.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

struct jpeg_compress_struct;

namespace fixtures {

struct JpegRecipe {
    // Luma sampling factors; chroma is 1 x 1: 2 x 2 is 4:2:0, 2 x 1 is
    // 4:2:2, 1 x 2 is 4:4:0, 4 x 1 is 4:1:1.
    int hSample = 1;
    int vSample = 1;
    bool gray = false;
    bool progressive = false;
    // One scan for each component, sequential: held whole like a
    // progressive file.
    bool scanPerComponent = false;
    bool arithmetic = false;
    int restartRows = 0;
    int quality = 90;
};

QByteArray encodeJpeg(const QImage &image, const JpegRecipe &recipe);

// A picture too large to hold as an image: its rows are made as they are
// written. `row(y, rgb)` fills 3 * width bytes.
QByteArray encodeJpegRows(int width, int height, const JpegRecipe &recipe,
                          const std::function<void(int y, unsigned char *rgb)> &row);

// What every encoder above and in fixtures.h comes down to: libjpeg-turbo
// compressing rows of `components` samples a pixel in the colour space
// `inputColorSpace` (a J_COLOR_SPACE); `configure` sets what its defaults
// leave open.
QByteArray compressRows(int width, int height, int components, int inputColorSpace,
                        const std::function<void(jpeg_compress_struct &)> &configure,
                        const std::function<void(int y, unsigned char *samples)> &row);

// The same file with an EXIF segment that gives this orientation (1 to 8),
// in Intel or Motorola byte order.
QByteArray withExifOrientation(const QByteArray &jpegBytes, int orientation, bool bigEndian = false);

// Everything the file holds, decoded whole with libjpeg-turbo's defaults;
// a null image when the decoder fails.
QImage wholeDecode(const QByteArray &jpegBytes);

// The top-left `region` of the whole picture stood upright.
QImage uprightTopLeft(const QImage &whole, int orientation, QSize region);

// Where two images of the same size first differ, for a failure message;
// empty when they are equal.
QString firstDifference(const QImage &shown, const QImage &expected);

// A photograph-like picture with sharp colour edges, made from a real
// photograph of the JPEG library's test set by mirrored tiling.
QImage photoLike(QSize size);

} // namespace fixtures
