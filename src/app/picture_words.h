// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// The words kept beside a picture file, saying what it shows (written by
// the drawing program for a screen reader); empty when there are none.
QString pictureInWords(const QString &pictureFile);

} // namespace orvanta
