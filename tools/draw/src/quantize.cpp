// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantize.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Reduces a picture to a limited palette by median cut. reduceColours counts the pixels of each
// colour, puts all colours in one Box and keeps splitting the box with the widest channel until
// the limit is reached or nothing is left to split. Each box then gives one palette entry, and the
// pixels are rewritten as indices. Entries are sorted by colour value wherever order could matter,
// so equal input gives equal output.
struct Entry {
    QRgb colour;
    int count;
};

// Channels are numbered alpha, red, green, blue from 0 to 3; average() relies on this order when
// it puts the colour together again.
int component(QRgb c, int channel)
{
    switch (channel) {
    case 0:
        return qAlpha(c);
    case 1:
        return qRed(c);
    case 2:
        return qGreen(c);
    default:
        return qBlue(c);
    }
}

struct Box {
    std::vector<Entry> entries;

    // Returns the channel with the largest spread and that spread. Pixel counts play no part, and
    // on a tie the lower channel number wins.
    std::pair<int, int> widestChannel() const
    {
        int best = 0, bestRange = -1;
        for (int ch = 0; ch < 4; ++ch) {
            int lo = 255, hi = 0;
            for (const Entry &e : entries) {
                lo = std::min(lo, component(e.colour, ch));
                hi = std::max(hi, component(e.colour, ch));
            }
            if (hi - lo > bestRange) {
                bestRange = hi - lo;
                best = ch;
            }
        }
        return {best, bestRange};
    }

    QRgb average() const
    {
        std::array<long long, 4> sum{};
        long long total = 0;
        for (const Entry &e : entries) {
            for (int ch = 0; ch < 4; ++ch)
                sum[ch] += static_cast<long long>(component(e.colour, ch)) * e.count;
            total += e.count;
        }
        // Adding half the total rounds to the nearest value: three pixels of 10 and one of 20 give
        // (50 + 2) / 4 = 13. The box must not be empty, or total would be zero.
        const auto avg = [&](int ch) { return static_cast<int>((sum[ch] + total / 2) / total); };
        return qRgba(avg(1), avg(2), avg(3), avg(0));
    }
};

std::pair<Box, Box> split(Box box, int channel)
{
    std::sort(box.entries.begin(), box.entries.end(), [channel](const Entry &a, const Entry &b) {
        const int ca = component(a.colour, channel), cb = component(b.colour, channel);
        // Equal components fall back to the whole colour value, because std::sort promises no
        // order among equals.
        return ca != cb ? ca < cb : a.colour < b.colour;
    });
    long long total = 0;
    for (const Entry &e : box.entries)
        total += e.count;
    long long running = 0;
    std::size_t cut = 1;
    // Cuts where half the pixels, not half the colours, are reached. Counts 5, 1, 1, 1 cut after
    // the first entry, as 2 * 5 >= 8. Counts 1, 1, 1, 5 never reach half within the loop and cut
    // after the third; stopping before the last entry keeps the high part from being empty.
    for (std::size_t i = 0; i + 1 < box.entries.size(); ++i) {
        running += box.entries[i].count;
        cut = i + 1;
        if (2 * running >= total)
            break;
    }
    Box low, high;
    low.entries.assign(box.entries.begin(), box.entries.begin() + static_cast<std::ptrdiff_t>(cut));
    high.entries.assign(box.entries.begin() + static_cast<std::ptrdiff_t>(cut), box.entries.end());
    return {low, high};
}

} // namespace

QImage reduceColours(const QImage &image, int maxColours)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> histogram;
    for (int y = 0; y < source.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                row[x] = 0; // all fully transparent pixels are one colour
            ++histogram[row[x]];
        }
    }

    Box all;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        all.entries.push_back(Entry{it.key(), it.value()});
    // QHash iterates in an order that can change from run to run; sorting keeps that out of the
    // result.
    std::sort(all.entries.begin(), all.entries.end(),
              [](const Entry &a, const Entry &b) { return a.colour < b.colour; });

    std::vector<Box> boxes{all};
    while (static_cast<int>(boxes.size()) < maxColours) {
        int pick = -1, pickChannel = 0, pickRange = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].entries.size() < 2)
                continue;
            const auto [channel, range] = boxes[i].widestChannel();
            if (range > pickRange) {
                pick = static_cast<int>(i);
                pickChannel = channel;
                pickRange = range;
            }
        }
        // Two different colours differ in at least one channel, so no pick means that each box is
        // down to a single colour.
        if (pick < 0)
            break;
        auto [low, high] = split(boxes[static_cast<std::size_t>(pick)], pickChannel);
        // The low half takes the old place and the high half goes to the end, which settles the
        // palette order.
        boxes[static_cast<std::size_t>(pick)] = std::move(low);
        boxes.push_back(std::move(high));
    }

    QList<QRgb> palette;
    QHash<QRgb, int> index;
    for (const Box &box : boxes) {
        // A box holding a single colour keeps it exactly.
        palette << (box.entries.size() == 1 ? box.entries.front().colour : box.average());
        for (const Entry &e : box.entries)
            index.insert(e.colour, static_cast<int>(palette.size() - 1));
    }

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = result.scanLine(y);
        // Reads the converted copy, whose transparent pixels were set to 0 above, so each lookup
        // finds its colour. The index must fit a uchar, which limits maxColours to 256.
        for (int x = 0; x < source.width(); ++x)
            out[x] = static_cast<uchar>(index.value(in[x]));
    }
    return result;
}
