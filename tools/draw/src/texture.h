// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

// Fills the whole image with a finely embossed paper-like texture around the base
// colour. The relief is defined in the scene's logical pixels and sampled at the
// image's own density, so a picture drawn at 2x shows the same grain, only sharper.
void paintEmbossedTexture(QImage &image, QColor base, double scale);
