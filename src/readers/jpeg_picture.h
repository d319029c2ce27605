#pragma once

#include "readers/outcome.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstddef>

namespace readers {

// The most a decoder may hold for one picture, as Qt allows for an image.
inline constexpr std::size_t DecoderMemoryLimit = std::size_t(128) * 1024 * 1024;

// A JPEG file read whole, its header checked. The image data are decoded
// only when asked for, and only the part that will be shown.
class JpegPicture {
public:
    // Fails with "JPEG error #<code>" when the header is not readable; an
    // empty file is accepted here and fails when decoded.
    static Outcome<JpegPicture> fromBytes(QByteArray bytes);

    QSize size() const { return size_; }

    // The picture's top-left corner, at most `region` large, in true
    // colours whatever the file's colour space.
    Outcome<QImage> decodeTopLeft(QSize region) const;

private:
    JpegPicture(QByteArray bytes, QSize size) : bytes_(std::move(bytes)), size_(size) {}

    QByteArray bytes_;
    QSize size_;
};

QString jpegErrorMessage(int code);

} // namespace readers
