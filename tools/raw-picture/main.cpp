// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a drawn picture (JPEG or PNG) as the pixels the program would show,
// for the pictures built into the program: a JPEG decoded by the program's
// own reader, a PNG by Qt.
#include "readers/file_bytes.h"
#include "readers/jpeg_picture.h"
#include "readers/raw_picture.h"

#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.jpg|PICTURE.png OUTPUT.raw\n", argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    QImage image;
    if (input.endsWith(QStringLiteral(".jpg"))) {
        auto bytes = readers::readFileBytes(input);
        if (!bytes.ok()) {
            std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(bytes.error()));
            return 1;
        }
        auto picture = readers::JpegPicture::fromBytes(std::move(bytes).value());
        if (!picture.ok()) {
            std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(picture.error()));
            return 1;
        }
        auto decoded = picture.value().decodeTopLeft(picture.value().size());
        if (!decoded.ok()) {
            std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(decoded.error()));
            return 1;
        }
        image = std::move(decoded).value();
    } else if (!image.load(input)) {
        std::fprintf(stderr, "%s: not a picture Qt reads\n", argv[1]);
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = readers::rawPictureBytes(image);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
