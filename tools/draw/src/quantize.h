// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Median cut over the picture's own colours (alpha included) into an 8-bit
// indexed image with at most maxColours entries; no dithering, so the result is
// reproducible. A picture that already has few enough colours keeps them exactly.
QImage reduceColours(const QImage &image, int maxColours);
