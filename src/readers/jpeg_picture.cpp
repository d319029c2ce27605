#include "readers/jpeg_picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace readers {

namespace {

// libjpeg reports errors by calling error_exit, which must not return.
// The decoding below is plain C state between setjmp and longjmp, so the
// jump skips no destructor.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap *>(info->err)->jump, 1);
}

// Warnings stay silent: a file cut short is filled in by the decoder and
// shown as far as it goes.
void ignoreMessage(j_common_ptr, int) {}

void prepare(jpeg_decompress_struct &info, ErrorTrap &trap, const QByteArray &bytes)
{
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leaveOnError;
    trap.manager.emit_message = ignoreMessage;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = long(DecoderMemoryLimit);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

int readHeader(const QByteArray &bytes, JDIMENSION &width, JDIMENSION &height)
{
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    prepare(info, trap, bytes);
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    jpeg_destroy_decompress(&info);
    return 0;
}

inline QRgb fromCmyk(int c, int m, int y, int k, bool adobeInverted)
{
    // Adobe writes CMYK inverted: 255 means no ink.
    if (!adobeInverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

int decodeRows(const QByteArray &bytes, int maxWidth, int maxHeight, QImage &image)
{
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    prepare(info, trap, bytes);
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);

    JDIMENSION xOffset = 0;
    JDIMENSION cropWidth = std::min<JDIMENSION>(info.output_width, JDIMENSION(maxWidth));
    if (cropWidth < info.output_width)
        jpeg_crop_scanline(&info, &xOffset, &cropWidth);

    const int width = int(std::min<JDIMENSION>(info.output_width, JDIMENSION(maxWidth)));
    const int rows = int(std::min<JDIMENSION>(info.output_height, JDIMENSION(maxHeight)));
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * 4, 1);
    image = QImage(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        ERREXIT(&info, JERR_OUT_OF_MEMORY);

    for (int y = 0; y < rows; ++y) {
        jpeg_read_scanlines(&info, row, 1);
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
        const JSAMPLE *source = row[0];
        if (!cmyk) {
            std::memcpy(target, source, std::size_t(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x, source += 4)
            target[x] = fromCmyk(source[0], source[1], source[2], source[3], info.saw_Adobe_marker);
    }
    // The rows below the pane are never read.
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

} // namespace

QString jpegErrorMessage(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

Outcome<JpegPicture> JpegPicture::fromBytes(QByteArray bytes)
{
    if (bytes.isEmpty())
        return JpegPicture(std::move(bytes), QSize());
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    if (const int code = readHeader(bytes, width, height))
        return Outcome<JpegPicture>::failure(jpegErrorMessage(code));
    return JpegPicture(std::move(bytes), QSize(int(width), int(height)));
}

Outcome<QImage> JpegPicture::decodeTopLeft(QSize region) const
{
    QImage image;
    if (const int code = decodeRows(bytes_, region.width(), region.height(), image))
        return Outcome<QImage>::failure(jpegErrorMessage(code));
    return image;
}

} // namespace readers
