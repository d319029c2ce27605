// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// What an illustration file shows, in words: for risunok/1_1_1_1.jpg
// "Рисунок 1 из 3 к стандарту 1.1.1." followed by what the picture shows,
// given as the words kept beside it; the blank picture is an empty panel.
QString describePictureFile(const QString &fileName, const QString &wordsBeside = {});

// Where the words beside a picture file are kept: risunok/1_1_1_1.txt.
QString wordsFileOf(const QString &pictureFile);

// The legend picture that stays beside the illustrations.
QString describeLegend();

} // namespace orvanta
