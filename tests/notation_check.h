// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The Su-Field notation that the introduction defines, and the typography
// every text follows, checked line by line. Each fault reads
// "LINE: message «fragment»" so that a failing test names the spot.
namespace notation {

// Symbols, links, links' ends, and models that say Было/Стало in words only.
QStringList notationFaults(const QStringList &lines);

// ё only in «всё», dashes and hyphens in their places.
QStringList typographyFaults(const QStringList &lines);

// The catalogue string as a description's heading writes it: «» for "",
// an em dash for a spaced hyphen, no trailing blank or point.
QString typographicTitle(const QString &catalogueTitle);

} // namespace notation
