// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/raw_picture.h"

#include "readers/file_bytes.h"

#include <QtEndian>

namespace readers {

namespace {

// Packs an image into a flat block of pixels and unpacks it again. The writer first converts the
// image to one of two 32-bit formats, so the parser has just those two kinds to deal with. Reading
// from a file chains the file read, the parser and the density setting, and a failure in either of
// the first two ends as a null image. Writer and parser share the header constants, so a change of
// layout has to reach both.
constexpr char Magic[] = "ORVRAW1\n";
constexpr qsizetype MagicSize = sizeof(Magic) - 1;
constexpr qsizetype HeaderSize = MagicSize + 4 + 4 + 1;
// Far above any built-in picture; keeps the size arithmetic small.
constexpr quint32 MaxSide = 16384;

} // namespace

QByteArray rawPictureBytes(const QImage &image)
{
    const bool opaque = !image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(Magic, MagicSize);
    // Widening before the multiplication keeps the product out of int; a 2 by 3 picture takes 17 +
    // 2 * 3 * 4 = 41 bytes.
    bytes.resize(HeaderSize + qsizetype(pixels.width()) * pixels.height() * 4);
    char *out = bytes.data() + MagicSize;
    qToLittleEndian<quint32>(quint32(pixels.width()), out);
    qToLittleEndian<quint32>(quint32(pixels.height()), out + 4);
    out[8] = opaque ? 'R' : 'A';
    out += 9;
    for (int y = 0; y < pixels.height(); ++y) {
        qToLittleEndian<quint32>(pixels.constScanLine(y), pixels.width(), out);
        out += qsizetype(pixels.width()) * 4;
    }
    return bytes;
}

std::optional<QImage> rawPictureFromBytes(const QByteArray &bytes)
{
    // The size test comes first, as the header fields are read below without further checks.
    if (bytes.size() < HeaderSize || !bytes.startsWith(QByteArrayView(Magic, MagicSize)))
        return std::nullopt;
    const char *in = bytes.constData() + MagicSize;
    const quint32 width = qFromLittleEndian<quint32>(in);
    const quint32 height = qFromLittleEndian<quint32>(in + 4);
    const char kind = in[8];
    // The sides are bounded before they are multiplied, so the product is at most 16384 * 16384 *
    // 4 = 2^30. Exact equality refuses both a cut-off picture and trailing bytes.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide || (kind != 'R' && kind != 'A')
        || bytes.size() != HeaderSize + qsizetype(width) * height * 4)
        return std::nullopt;
    QImage image(int(width), int(height), kind == 'R' ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    in += 9;
    for (int y = 0; y < int(height); ++y) {
        qFromLittleEndian<quint32>(in, width, image.scanLine(y));
        in += qsizetype(width) * 4;
    }
    return image;
}

QImage readRawPicture(const QString &file, qreal density)
{
    const auto bytes = readFileBytes(file);
    if (!bytes.ok())
        return QImage();
    auto pixels = rawPictureFromBytes(bytes.value());
    if (!pixels)
        return QImage();
    pixels->setDevicePixelRatio(density);
    return std::move(*pixels);
}

} // namespace readers
