// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

#include <jpeglib.h>

namespace bench {

// Sorts its own copy and takes the middle value, or the upper of the two middle ones: index 2 of 4
// values. The list must not be empty.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::pair<double, double> sideBySide(int rounds, const std::function<void()> &a, const std::function<void()> &b)
{
    std::vector<double> timesA, timesB;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        // Started anew before each call, so that storing a time is not measured.
        timer.start();
        a();
        timesA.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        b();
        timesB.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {medianOf(timesA), medianOf(timesB)};
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot read %s", qPrintable(path));
    return file.read(file.size());
}

void libraryDecode(const QByteArray &bytes, int x, int y, int w, int h)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The library's standard handler ends the process on a fatal error, so nothing after one runs
    // here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    JDIMENSION left = JDIMENSION(x);
    // The subtraction is unsigned, so x must lie inside the picture.
    JDIMENSION width = std::min<JDIMENSION>(info.output_width - left, JDIMENSION(w));
    // Cropping is allowed only between starting and the first row. It may move left back to a
    // block boundary and widen the row, updating output_width, so the row buffer is sized
    // afterwards.
    if (width < info.output_width)
        jpeg_crop_scanline(&info, &left, &width);
    jpeg_skip_scanlines(&info, JDIMENSION(y));
    const int rows = int(std::min<JDIMENSION>(info.output_height - JDIMENSION(y), JDIMENSION(h)));
    std::vector<unsigned char> row(std::size_t(info.output_width) * 4);
    for (int i = 0; i < rows; ++i) {
        JSAMPROW rowPointer = row.data();
        jpeg_read_scanlines(&info, &rowPointer, 1);
    }
    // Aborted rather than finished, because finishing with rows still unread is an error in the
    // library.
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
}

} // namespace bench
