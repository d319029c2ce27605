// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_recipes.h"

#include <QFile>
#include <QPainter>
#include <QTransform>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace fixtures {

// Makes JPEG files for tests and the reference pictures to compare decoded ones with. The encoders
// funnel into one libjpeg compression loop, which asks a callback for one row at a time, so the
// picture need not exist as an image; an EXIF orientation can then be spliced into the finished
// bytes. In the other direction a file is decoded whole, turned upright, cropped to its top-left
// and compared pixel by pixel. A tiled photograph with coloured guide lines serves as picture
// content.
QByteArray compressRows(int width, int height, int components, int inputColorSpace,
                        const std::function<void(jpeg_compress_struct &)> &configure,
                        const std::function<void(int y, unsigned char *samples)> &row)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null and 0 makes the library allocate and grow the buffer itself; it then
    // belongs to this function, which copies it and frees it.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = J_COLOR_SPACE(inputColorSpace);
    // Needs in_color_space set first, and must run before configure, whose settings it would
    // otherwise overwrite.
    jpeg_set_defaults(&info);
    configure(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> samples(std::size_t(width) * std::size_t(components));
    for (int y = 0; y < height; ++y) {
        row(y, samples.data());
        JSAMPROW rows[1] = {samples.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QByteArray encodeJpegRows(int width, int height, const JpegRecipe &recipe,
                          const std::function<void(int y, unsigned char *rgb)> &row)
{
    // Declared outside the lambda because info.scan_info keeps pointing into it after configure
    // has returned.
    std::vector<jpeg_scan_info> scans; // read by the compressor until it ends
    const auto configure = [&](jpeg_compress_struct &info) {
        // Comes before the sampling factors and the scan scripts: it resets the component table,
        // and both scripts depend on the number of components.
        if (recipe.gray)
            jpeg_set_colorspace(&info, JCS_GRAYSCALE);
        jpeg_set_quality(&info, recipe.quality, TRUE);
        // Only component 0 is changed, as the defaults leave chroma at 1 x 1. The default luma is
        // 2 x 2, so even a 1 x 1 recipe has to be written here.
        info.comp_info[0].h_samp_factor = recipe.hSample;
        info.comp_info[0].v_samp_factor = recipe.vSample;
        info.arith_code = recipe.arithmetic;
        info.restart_in_rows = recipe.restartRows;
        if (recipe.progressive) {
            jpeg_simple_progression(&info);
        } else if (recipe.scanPerComponent) {
            // Each scan carries one component with all its coefficients, 0 to 63, at full
            // precision: three scans for colour, one for gray. The pointer is taken after the loop
            // since push_back may move the array.
            for (int c = 0; c < info.num_components; ++c)
                scans.push_back({1, {c, 0, 0, 0}, 0, 63, 0, 0});
            info.scan_info = scans.data();
            info.num_scans = int(scans.size());
        }
    };
    return compressRows(width, height, 3, JCS_RGB, configure, row);
}

QByteArray encodeJpeg(const QImage &source, const JpegRecipe &recipe)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    return encodeJpegRows(image.width(), image.height(), recipe, [&](int y, unsigned char *rgb) {
        // Copies width * 3 bytes and not bytesPerLine, because QImage pads its rows to 4 bytes: a
        // width of 5 has 15 bytes of samples in a row of 16.
        std::copy_n(image.constScanLine(y), std::size_t(image.width()) * 3, rgb);
    });
}

QByteArray withExifOrientation(const QByteArray &jpeg, int orientation, bool bigEndian)
{
    // Offsets inside the TIFF block count from its own start, so it is built apart from the "Exif"
    // prefix. 0x0112 becomes 01 12 in Motorola order and 12 01 in Intel order.
    QByteArray tiff;
    const auto u16 = [&](int v) {
        tiff += bigEndian ? char(v >> 8) : char(v & 0xFF);
        tiff += bigEndian ? char(v & 0xFF) : char(v >> 8);
    };
    const auto u32 = [&](quint32 v) {
        if (bigEndian) {
            u16(int(v >> 16));
            u16(int(v & 0xFFFF));
        } else {
            u16(int(v & 0xFFFF));
            u16(int(v >> 16));
        }
    };
    tiff += bigEndian ? "MM" : "II";
    u16(42);
    // The directory follows at once: 2 bytes of order mark, 2 of the number 42 and 4 of this
    // offset make 8.
    u32(8);
    // Two entries, as cameras write them: the maker before the orientation.
    u16(2);
    u16(0x010F); // Make, ASCII, 4 bytes held in the entry
    u16(2);
    u32(4);
    tiff += "Cam";
    tiff += '\0';
    u16(0x0112); // Orientation, SHORT, 1
    u16(3);
    u32(1);
    u16(orientation);
    // Fills up the 4-byte value field. A SHORT sits in its first two bytes in either byte order.
    u16(0);
    u32(0); // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // A JPEG segment length is big-endian whatever the TIFF order, and counts its own two bytes
    // but not the marker. Here the payload is 6 + 8 + 2 + 24 + 4 = 44 bytes, so 46 is written.
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xFF);
    segment += payload;
    // After the JFIF segment, as cameras and editors place it.
    const int app0Length = (uchar(jpeg[4]) << 8) | uchar(jpeg[5]);
    // The APP0 length counts from offset 4, so a length of 16 puts the new segment at 20. Without
    // APP0 it goes right after the two-byte start marker.
    const int at = uchar(jpeg[3]) == 0xE0 ? 4 + app0Length : 2;
    return jpeg.left(at) + segment + jpeg.mid(at);
}

namespace {

// The manager must stay the first member: error_exit casts the library's err pointer back to a
// Trap.
struct Trap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

} // namespace

QImage wholeDecode(const QByteArray &bytes)
{
    jpeg_decompress_struct info{};
    Trap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = [](j_common_ptr common) { std::longjmp(reinterpret_cast<Trap *>(common->err)->jump, 1); };
    // Warnings are dropped and do not stop the decode; only a fatal error leads to the null image.
    trap.manager.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&info);
    QImage image;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // The library turns YCCK into CMYK but not into RGB, so four-component files are converted by
    // hand below.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    // Four bytes a pixel fit both the CMYK and the RGB output.
    std::vector<unsigned char> row(std::size_t(info.output_width) * 4);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!cmyk) {
                line[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
                continue;
            }
            // Ink amounts, inverted when Adobe wrote them.
            int ink[4];
            for (int i = 0; i < 4; ++i)
                ink[i] = info.saw_Adobe_marker ? row[4 * x + i] : 255 - row[4 * x + i];
            // By now 255 means no ink, and black scales the other three: 200 with a black value of
            // 128 gives 200 * 128 / 255 = 100.
            line[x] = qRgb(ink[0] * ink[3] / 255, ink[1] * ink[3] / 255, ink[2] * ink[3] / 255);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

QImage uprightTopLeft(const QImage &whole, int orientation, QSize region)
{
    const auto turned = [&](int degrees) { return whole.transformed(QTransform().rotate(degrees)); };
    QImage upright;
    switch (orientation) {
    case 2:
        upright = whole.mirrored(true, false);
        break;
    case 3:
        upright = turned(180);
        break;
    case 4:
        upright = whole.mirrored(false, true);
        break;
    case 5:
        // The turn is clockwise and the mirroring comes after it, which together swap x and y.
        upright = turned(90).mirrored(true, false);
        break;
    case 6:
        upright = turned(90);
        break;
    case 7:
        upright = turned(270).mirrored(true, false);
        break;
    case 8:
        upright = turned(270);
        break;
    default:
        upright = whole;
        break;
    }
    // Clamped because copy() would pad beyond the picture: a region of 316 x 120 on an upright 100
    // x 200 gives 100 x 120.
    return upright.copy(0, 0, qMin(region.width(), upright.width()), qMin(region.height(), upright.height()))
        .convertToFormat(QImage::Format_RGB32);
}

QString firstDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Alpha is forced to opaque on both sides, so only colours are compared.
            const QRgb a = shown.pixel(x, y) | 0xFF000000;
            const QRgb b = expected.pixel(x, y) | 0xFF000000;
            if (a != b)
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 8, 16, QChar(u'0'))
                    .arg(b, 8, 16, QChar(u'0'));
        }
    }
    return QString();
}

QImage photoLike(QSize size)
{
    // Decoded on the first call and kept for later ones. wholeDecode returns Format_RGB32, which
    // lets the rows below be read as QRgb.
    static const QImage photo = wholeDecode([] {
        QFile file(QStringLiteral(ORVANTA_TEST_CORPUS "/testorig.jpg"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        return file.readAll();
    }());
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *from = reinterpret_cast<const QRgb *>(photo.constScanLine(y % photo.height()));
        for (int x = 0; x < size.width(); ++x)
            line[x] = from[x % photo.width()];
    }
    // Saturated lines just outside every part a pane of 316 x 120 can show,
    // whichever way the picture is turned: the colour next to a part's
    // edge is where a decoder that takes the edge for the picture's goes
    // wrong.
    QPainter painter(&image);
    const int w = size.width();
    const int h = size.height();
    // Each line is 2 pixels wide. At w = 1000, w - 318 covers columns 682 and 683, and the last
    // 316 columns begin at 684. Lines that fall outside a small picture are clipped.
    for (const int x : {316, 120, w - 318, w - 122})
        painter.fillRect(x, 0, 2, h, QColor(255, 0, 40));
    for (const int y : {120, 316, h - 122, h - 318})
        painter.fillRect(0, y, w, 2, QColor(0, 60, 255));
    return image;
}

} // namespace fixtures
