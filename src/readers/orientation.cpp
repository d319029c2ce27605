// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/orientation.h"

namespace readers {

namespace {

// Translates between upright and stored coordinates, so that only the visible corner of a turned
// picture need be decoded. decodeTopLeft asks storedPartOfTopLeft which stored rectangle to
// decode, then hands the decoded pixels to turnedUpright. Both switches describe the same eight
// orientations and must agree, or the wrong corner is shown.
bool swapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

} // namespace

QSize uprightSize(QSize stored, int orientation) { return swapsSides(orientation) ? stored.transposed() : stored; }

QRect storedPartOfTopLeft(QSize stored, QSize region, int orientation)
{
    const QSize upright = uprightSize(stored, orientation);
    const QSize shown(qMin(region.width(), upright.width()), qMin(region.height(), upright.height()));
    // Clipped while upright, then turned back to stored axes. Stored 4000 x 3000, orientation 6,
    // region 800 x 600: the part is 600 x 800 at x 0, y 3000 - 800 = 2200.
    const QSize part = swapsSides(orientation) ? shown.transposed() : shown;
    // Which stored edges the upright top and left come from.
    bool fromRight = false;
    // Set for 3, 4, 6 and 7, the same orientations showsBottomRows lists in jpeg_picture.cpp; keep
    // the two in step.
    bool fromBottom = false;
    switch (orientation) {
    case 2:
        fromRight = true;
        break;
    case 3:
        fromRight = fromBottom = true;
        break;
    case 4:
        fromBottom = true;
        break;
    case 6:
        fromBottom = true;
        break;
    case 7:
        fromRight = fromBottom = true;
        break;
    case 8:
        fromRight = true;
        break;
    default:
        break;
    }
    const int x = fromRight ? stored.width() - part.width() : 0;
    const int y = fromBottom ? stored.height() - part.height() : 0;
    return QRect(QPoint(x, y), part);
}

QImage turnedUpright(const QImage &part, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return part;
    const int w = part.width();
    const int h = part.height();
    QImage upright(uprightSize(part.size(), orientation), part.format());
    for (int y = 0; y < upright.height(); ++y) {
        // Pixels are copied as QRgb, so the part needs a 32-bit format, such as the RGB32 that
        // decodePart makes.
        auto *line = reinterpret_cast<QRgb *>(upright.scanLine(y));
        for (int x = 0; x < upright.width(); ++x) {
            // The stored pixel that lands at (x, y).
            QPoint from;
            switch (orientation) {
            case 2:
                from = {w - 1 - x, y};
                break;
            case 3:
                from = {w - 1 - x, h - 1 - y};
                break;
            case 4:
                from = {x, h - 1 - y};
                break;
            case 5:
                from = {y, x};
                break;
            case 6:
                // For a part 800 high, x = 0 reads the bottom stored row, 799, and x = 799 reads
                // row 0.
                from = {y, h - 1 - x};
                break;
            case 7:
                from = {w - 1 - y, h - 1 - x};
                break;
            default:
                from = {w - 1 - y, x};
                break; // 8
            }
            line[x] = reinterpret_cast<const QRgb *>(part.constScanLine(from.y()))[from.x()];
        }
    }
    return upright;
}

} // namespace readers
