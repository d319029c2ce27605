// SPDX-License-Identifier: GPL-3.0-or-later
#include "texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Integer hashing instead of a random generator keeps the texture identical on
// every machine and independent of the picture's size.
double lattice(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    // The casts wrap negative coordinates modulo 2^32, so cells left of or above zero hash like
    // the others.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u
        ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // Keeps the low 24 bits, giving 0 to 1 with both ends included.
    return (h & 0xffffffu) / double(0xffffff);
}

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
double smooth(double t) { return t * t * (3 - 2 * t); }

double valueNoise(double u, double v, std::uint32_t seed)
{
    // Floor, not truncation, keeps the fractions in 0 to 1 below zero too: -0.25 gives cell -1 and
    // fraction 0.75.
    const double fu = std::floor(u), fv = std::floor(v);
    const auto x = static_cast<std::int64_t>(fu), y = static_cast<std::int64_t>(fv);
    const double tu = smooth(u - fu), tv = smooth(v - fv);
    const double a = lattice(x, y, seed), b = lattice(x + 1, y, seed);
    const double c = lattice(x, y + 1, seed), d = lattice(x + 1, y + 1, seed);
    return (a + (b - a) * tu) + ((c + (d - c) * tu) - (a + (b - a) * tu)) * tv;
}

// Separate seeds keep the three layers unrelated; their weights bound the sum to 0 to 1.85.
double relief(double u, double v)
{
    return 1.00 * valueNoise(u / 1.1, v / 1.1, 11u) + 0.55 * valueNoise(u / 2.6, v / 2.6, 23u)
        + 0.30 * valueNoise(u / 7.0, v / 7.0, 37u);
}

int channel(double base, double light, double dark, double shade)
{
    // Shade 1 reaches light and -1 reaches dark: with base 200 and light 245, shade 0.5 gives
    // 222.5, rounded to 223.
    const double v = shade >= 0 ? base + (light - base) * shade : base + (base - dark) * shade;
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

} // namespace

void paintEmbossedTexture(QImage &image, QColor base, double scale)
{
    // Light falls from the upper left: the slope along the diagonal gives the shade.
    const double step = 0.5;
    const double strength = 0.5;
    for (int py = 0; py < image.height(); ++py) {
        // Writing whole QRgb values requires an image with 32 bits per pixel.
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(py));
        const double v = (py + 0.5) / scale;
        for (int px = 0; px < image.width(); ++px) {
            // Samples at pixel centres; scale must not be zero. At scale 2 the first two fall at
            // 0.25 and 0.75.
            const double u = (px + 0.5) / scale;
            const double slope = relief(u - step, v - step) - relief(u + step, v + step);
            // With the present weights the product stays within ±0.925; the clamp matters once
            // they or the strength grow.
            const double shade = std::clamp(slope * strength, -1.0, 1.0);
            row[px] = qRgb(channel(base.red(), 245, 115, shade), channel(base.green(), 252, 200, shade),
                           channel(base.blue(), 255, 225, shade));
        }
    }
}
