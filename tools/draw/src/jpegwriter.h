// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Writes a baseline JFIF file with three components and full-resolution colour,
// so thin coloured lines keep their colour. Returns an error message, empty on success.
QString writeJpeg(const QImage &image, const QString &fileName, int quality);
