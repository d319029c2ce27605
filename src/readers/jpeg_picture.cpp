// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/jpeg_picture.h"

#include "readers/jpeg_segments.h"
#include "readers/orientation.h"

#include <QLoggingCategory>
#include <QRect>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace readers {

namespace {

// Not a libjpeg code: the decoding was called off.
constexpr int Cancelled = -1;

// libjpeg reports errors by calling error_exit, which must not return.
// The decoding below is plain C state between setjmp and longjmp, so the
// jump skips no destructor.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    jpeg_progress_mgr progress;
    const std::atomic<bool> *cancelled = nullptr;
};

[[noreturn]] void leaveOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap *>(info->err)->jump, 1); }

void leaveIfCancelled(j_common_ptr info)
{
    auto *trap = reinterpret_cast<ErrorTrap *>(info->err);
    if (trap->cancelled && trap->cancelled->load(std::memory_order_relaxed)) {
        trap->manager.msg_code = Cancelled;
        std::longjmp(trap->jump, 1);
    }
}

// The decoder's warnings (a file cut short, which it fills in and which is
// shown as far as it goes; a damaged marker it skips) are no errors: they
// go to the "orvanta.jpeg" logging category, shown with
// QT_LOGGING_RULES="orvanta.jpeg.info=true". Its trace messages are dropped.
Q_LOGGING_CATEGORY(jpegLog, "orvanta.jpeg", QtWarningMsg)

void logWarning(j_common_ptr info, int level)
{
    if (level >= 0 || !jpegLog().isInfoEnabled())
        return;
    char text[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, text);
    qCInfo(jpegLog, "%s", text);
}

void useBytes(jpeg_decompress_struct &info, const QByteArray &bytes)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

void prepare(jpeg_decompress_struct &info, ErrorTrap &trap, const QByteArray &bytes)
{
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leaveOnError;
    trap.manager.emit_message = logWarning;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = long(DecoderMemoryLimit);
    if (trap.cancelled) {
        // The decoder calls this between rows and between scans.
        trap.progress.progress_monitor = leaveIfCancelled;
        info.progress = &trap.progress;
    }
    useBytes(info, bytes);
}

// The EXIF orientations that put the stored picture's bottom rows at the
// upright picture's top.
bool showsBottomRows(int orientation)
{
    return orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
}

struct Header {
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    int orientation = 1;
};

int readHeader(const QByteArray &bytes, Header &header)
{
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    prepare(info, trap, bytes);
    jpeg_read_header(&info, TRUE);
    header.width = info.image_width;
    header.height = info.image_height;
    header.orientation = exifOrientation(bytes);
    // A picture that must be read through to its end costs time, and memory
    // across its width, in proportion to the size it claims. Huffman coding
    // spends at least one bit on every 8 x 8 block, so a file with fewer
    // bits than blocks cannot hold the picture: a few hundred bytes that
    // claim 65,500 x 65,500 pixels are refused here.
    const bool throughToEnd = jpeg_has_multiple_scans(&info) || showsBottomRows(header.orientation);
    const double blocks = double(info.comp_info[0].width_in_blocks) * info.comp_info[0].height_in_blocks;
    if (throughToEnd && !info.arith_code && double(bytes.size()) * 8 < blocks)
        ERREXIT(&info, JERR_INPUT_EOF);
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

// A picture of several scans is held whole in coefficients before its first
// row comes out. When only its top is wanted, the frame header is made to
// claim just that many rows, whole units of rows with two more below for
// the decoder's smoothing and upsampling: every scan's data for those rows
// come first, the rest of each scan is passed over, and the rows kept are
// those of the whole picture.
QByteArray withTopRowsOnly(const QByteArray &bytes, const jpeg_decompress_struct &info, int rowsWanted)
{
    const int unit = info.max_v_samp_factor * DCTSIZE;
    const int rows = (rowsWanted + unit - 1) / unit * unit + 2 * unit;
    const qsizetype at = frameHeightOffset(bytes);
    if (rows >= int(info.image_height) || at < 0)
        return QByteArray();
    QByteArray cut = bytes;
    cut[at] = char(rows >> 8);
    cut[at + 1] = char(rows & 0xFF);
    return cut;
}

int decodePart(const QByteArray &bytes, QRect part, const std::atomic<bool> *cancelled, QImage &image)
{
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    trap.cancelled = cancelled;
    QByteArray topRows; // outlives the decoder that reads it
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    prepare(info, trap, bytes);
    jpeg_read_header(&info, TRUE);
    if (jpeg_has_multiple_scans(&info)) {
        if (part.top() == 0)
            topRows = withTopRowsOnly(bytes, info, part.bottom() + 1);
        if (!topRows.isEmpty()) {
            jpeg_abort_decompress(&info);
            useBytes(info, topRows);
            jpeg_read_header(&info, TRUE);
        } else {
            info.mem->max_memory_to_use = long(WholePictureMemoryLimit);
        }
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);

    // A column next to the edge of a decoded strip is upsampled as the
    // picture's edge: decode one unit of columns more on each side.
    const int margin = info.max_h_samp_factor * DCTSIZE;
    const int left = std::max(0, part.left() - margin);
    const int right = std::min(int(info.output_width), part.right() + 1 + margin);
    JDIMENSION xOffset = JDIMENSION(left);
    JDIMENSION cropWidth = JDIMENSION(right - left);
    if (cropWidth < info.output_width)
        jpeg_crop_scanline(&info, &xOffset, &cropWidth);
    else
        xOffset = 0;

    // Skipped in steps, so that a decoding called off stops soon.
    for (JDIMENSION skipped = 0; skipped < JDIMENSION(part.top());) {
        leaveIfCancelled(reinterpret_cast<j_common_ptr>(&info));
        const JDIMENSION step = jpeg_skip_scanlines(&info, std::min<JDIMENSION>(256, JDIMENSION(part.top()) - skipped));
        if (step == 0)
            break;
        skipped += step;
    }

    JSAMPARRAY row
        = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1);
    image = QImage(part.size(), QImage::Format_RGB32);
    if (image.isNull())
        ERREXIT(&info, JERR_OUT_OF_MEMORY);
    const int firstColumn = part.left() - int(xOffset);
    for (int y = 0; y < part.height(); ++y) {
        jpeg_read_scanlines(&info, row, 1);
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
        const JSAMPLE *source = row[0] + 4 * firstColumn;
        if (!cmyk) {
            std::memcpy(target, source, std::size_t(part.width()) * 4);
            continue;
        }
        for (int x = 0; x < part.width(); ++x, source += 4)
            target[x] = fromCmyk(source[0], source[1], source[2], source[3], info.saw_Adobe_marker);
    }
    // The rows below the part are never read.
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

} // namespace

QString jpegErrorMessage(int code) { return QStringLiteral("JPEG error #%1").arg(code); }

Outcome<JpegPicture> JpegPicture::fromBytes(QByteArray bytes)
{
    if (bytes.isEmpty())
        return JpegPicture(std::move(bytes), QSize(), 1);
    Header header;
    if (const int code = readHeader(bytes, header))
        return Outcome<JpegPicture>::failure(jpegErrorMessage(code));
    return JpegPicture(std::move(bytes), QSize(int(header.width), int(header.height)), header.orientation);
}

Outcome<QImage> JpegPicture::decodeTopLeft(QSize region, const std::atomic<bool> *cancelled) const
{
    // An empty file has no size: the decoder says what is wrong with it.
    const QRect part = stored_.isValid() ? storedPartOfTopLeft(stored_, region, orientation_)
                                         : QRect(0, 0, region.width(), region.height());
    QImage stored;
    if (const int code = decodePart(bytes_, part, cancelled, stored))
        return Outcome<QImage>::failure(code == Cancelled ? QStringLiteral("Cancelled") : jpegErrorMessage(code));
    return turnedUpright(stored, orientation_);
}

} // namespace readers
