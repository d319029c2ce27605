// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/jpeg_picture.h"

#include <QString>

#include <optional>

namespace readers {

// A picture file's twin drawn at twice the density, for dense screens:
// risunok/1_1_1_1@2x.jpg beside risunok/1_1_1_1.jpg.
QString twinPath(const QString &path);

// The twin of the picture loaded from `path`, when there is one that
// belongs to it: a readable JPEG exactly twice the picture's size, not
// written well before the picture (a picture replaced after its twin was
// drawn would otherwise show its old self on a dense screen).
std::optional<JpegPicture> loadTwin(const QString &path, const JpegPicture &picture);

} // namespace readers
