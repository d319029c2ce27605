// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// The catalogue's 89 rows: the 84 standards, each its number padded with
// blanks to nine characters and its title, then five blank rows.
QStringList catalogueEntries();

// The descriptions whose standards show the blank picture, indexes 1 to 24.
inline constexpr int NoPictureFileCount = 24;
QString noPictureFileName(int index);

// How many illustrations a picture base has: "2" or "3" for the few that
// have several, "1" for every other.
QString illustrationCountOf(const QString &pictureBase);

// The standards that the designed window shows blank (the table above stays
// as it was designed) but that have pictures, named by their own code
// ("2_4_10_1.jpg"): the reference of standards and its cards show them.
QStringList drawnSinceStandards();

} // namespace orvanta
