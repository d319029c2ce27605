// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/outcome.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <atomic>
#include <cstddef>

namespace readers {

// The most a decoder may hold for one picture, as Qt allows for an image.
inline constexpr std::size_t DecoderMemoryLimit = std::size_t(128) * 1024 * 1024;

// A picture of several scans whose shown part does not start at its top
// (a progressive photo turned by its orientation) is held whole in
// coefficients: 6 bytes a pixel at 4:4:4, 3 at 4:2:0. This much holds
// about 170 megapixels at 4:4:4, as an image viewer would hold the whole
// decoded picture; the load's bits-against-blocks check has already
// refused a small file that claims a huge picture.
inline constexpr std::size_t WholePictureMemoryLimit = std::size_t(1024) * 1024 * 1024;

// A JPEG file read whole, its header checked. The image data are decoded
// only when asked for, and only the part that will be shown.
class JpegPicture {
public:
    // Fails with "JPEG error #<code>" when the header is not readable, or
    // when the picture would have to be read through to its end and the
    // file is far too short for the size it claims; an empty file is
    // accepted here and fails when decoded.
    static Outcome<JpegPicture> fromBytes(QByteArray bytes);

    // The size of the picture stood upright by its EXIF orientation.
    QSize size() const { return orientation_ >= 5 ? stored_.transposed() : stored_; }

    // The upright picture's top-left corner, at most `region` large, in
    // true colours whatever the file's colour space; every pixel as the
    // whole picture's decoding gives it. Setting `cancelled` from another
    // thread ends the decoding early with a failure.
    Outcome<QImage> decodeTopLeft(QSize region, const std::atomic<bool> *cancelled = nullptr) const;

private:
    JpegPicture(QByteArray bytes, QSize stored, int orientation)
        : bytes_(std::move(bytes)), stored_(stored), orientation_(orientation)
    {}

    QByteArray bytes_;
    QSize stored_;
    int orientation_ = 1;
};

QString jpegErrorMessage(int code);

} // namespace readers
