// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpegwriter.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// Compresses an image to JPEG in memory with libjpeg, then writes the bytes to a file. writeJpeg
// first flattens the picture onto white, then feeds it row by row to the compressor. A library
// error goes through onError, which keeps the message in ErrorManager and jumps back into
// writeJpeg to be returned as text. The output file is opened after compression has finished, so a
// compression error leaves an existing file as it was.
struct ErrorManager {
    // Must stay the first member: libjpeg holds the address of base alone, and onError casts it
    // back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info)
{
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, err->message);
    // libjpeg does not expect error_exit to return, and its default handler would end the process.
    std::longjmp(err->jump, 1);
}

} // namespace

QString writeJpeg(const QImage &image, const QString &fileName, int quality)
{
    // JPEG has no transparency: what is transparent comes out white.
    QImage rgb(image.size(), QImage::Format_RGB888);
    rgb.fill(Qt::white);
    {
        QImage flat = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < flat.height(); ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(flat.constScanLine(y));
            uchar *out = rgb.scanLine(y);
            for (int x = 0; x < flat.width(); ++x) {
                // Premultiplied channels never exceed alpha, so adding the missing alpha cannot
                // pass 255: half-transparent red (128, 0, 0) at alpha 128 becomes (255, 127, 127).
                const int inverse = 255 - qAlpha(in[x]);
                out[3 * x] = static_cast<uchar>(qRed(in[x]) + inverse);
                out[3 * x + 1] = static_cast<uchar>(qGreen(in[x]) + inverse);
                out[3 * x + 2] = static_cast<uchar>(qBlue(in[x]) + inverse);
            }
        }
    }

    jpeg_compress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return QString::fromLocal8Bit(err.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    for (int c = 0; c < info.num_components; ++c) {
        // Has to follow jpeg_set_defaults, which puts in sampling factors of its own.
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgb.scanLine(static_cast<int>(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QFile file(fileName);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        failure = file.errorString();
    else if (file.write(reinterpret_cast<const char *>(buffer), static_cast<qint64>(size)) != static_cast<qint64>(size))
        failure = file.errorString();
    std::free(buffer);
    return failure;
}
