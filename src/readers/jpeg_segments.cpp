// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/jpeg_segments.h"

#include <functional>

namespace readers {

namespace {

// Steps through a JPEG's marker segments by their length fields and picks out two facts without
// decoding the picture. walkSegments does the stepping and checks that each segment lies inside
// the file; frameHeightOffset and exifOrientation pass it a visitor that stores its find in a
// captured local and returns false to stop. Where the structure breaks off, the walk just ends,
// and the callers' starting values, -1 and 1, stand as the answer.
constexpr unsigned char StartOfScan = 0xDA;

bool isFrameHeader(unsigned char marker)
{
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Calls `visit(marker, payloadOffset, payloadLength)` for each segment from
// the start of the file up to the first scan, until it returns false.
void walkSegments(const QByteArray &bytes, const std::function<bool(unsigned char, qsizetype, qsizetype)> &visit)
{
    // Plain char may be signed, and then 0xFF would read as -1 and match no marker.
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return;
    qsizetype i = 2;
    while (i + 4 <= bytes.size()) {
        if (at(i) != 0xFF)
            return;
        const unsigned char marker = at(i + 1);
        // Moves on one byte only, so that the last 0xFF of a run is paired with the marker code
        // after it.
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        // The length counts its own two bytes but not the marker's: 16 means 14 bytes of payload
        // from i + 4, and the next marker at i + 18.
        const qsizetype length = (at(i + 2) << 8) | at(i + 3);
        if (length < 2 || i + 2 + length > bytes.size())
            return;
        // Entropy-coded data follow the scan header, and no length field leads across them.
        if (!visit(marker, i + 4, length - 2) || marker == StartOfScan)
            return;
        i += 2 + length;
    }
}

} // namespace

qsizetype frameHeightOffset(const QByteArray &bytes)
{
    qsizetype found = -1;
    walkSegments(bytes, [&](unsigned char marker, qsizetype payload, qsizetype length) {
        if (!isFrameHeader(marker))
            return true;
        // Precision, height and width take 5 bytes, so both height bytes that withTopRowsOnly
        // overwrites are inside the segment.
        if (length >= 5)
            found = payload + 1; // after the sample precision
        return false;
    });
    return found;
}

int exifOrientation(const QByteArray &bytes)
{
    int orientation = 1;
    walkSegments(bytes, [&](unsigned char marker, qsizetype payload, qsizetype length) {
        constexpr unsigned char App1 = 0xE1;
        // 14 is the 6-byte signature plus the 8-byte TIFF header, which keeps the fixed reads
        // below in bounds. Other APP1 segments are passed over.
        if (marker != App1 || length < 14 || bytes.mid(payload, 6) != QByteArray("Exif\0\0", 6))
            return true;
        // A TIFF structure follows; its offsets count from its first byte.
        const qsizetype tiff = payload + 6;
        const qsizetype tiffLength = length - 6;
        const bool bigEndian = bytes.mid(tiff, 2) == "MM";
        if (!bigEndian && bytes.mid(tiff, 2) != "II")
            return false;
        const auto u16 = [&](qsizetype offset) -> quint32 {
            const auto b0 = static_cast<unsigned char>(bytes[tiff + offset]);
            const auto b1 = static_cast<unsigned char>(bytes[tiff + offset + 1]);
            return bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0;
        };
        const auto u32 = [&](qsizetype offset) -> quint32 {
            return bigEndian ? (u16(offset) << 16) | u16(offset + 2) : (u16(offset + 2) << 16) | u16(offset);
        };
        if (u16(2) != 42)
            return false;
        const qsizetype directory = u32(4);
        if (directory < 8 || directory + 2 > tiffLength)
            return false;
        const qsizetype entries = u16(directory);
        for (qsizetype n = 0; n < entries; ++n) {
            // The entries follow a two-byte count, 12 bytes each: tag, type, count of values, then
            // the value at offset 8.
            const qsizetype entry = directory + 2 + 12 * n;
            if (entry + 12 > tiffLength)
                break;
            constexpr quint32 OrientationTag = 0x0112;
            constexpr quint32 Short = 3;
            if (u16(entry) != OrientationTag)
                continue;
            // A Short fills the first two bytes of the four-byte value field in either byte order.
            const quint32 value = u16(entry + 8);
            if (u16(entry + 2) == Short && u32(entry + 4) == 1 && value >= 1 && value <= 8)
                orientation = int(value);
            break;
        }
        return false; // only the first EXIF segment counts
    });
    return orientation;
}

} // namespace readers
