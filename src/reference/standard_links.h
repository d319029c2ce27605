// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta {

// A standard's number written in a text, such as "4.3.1." in «см. 4.3.1.».
struct StandardReference {
    // Where the number is in its line (with its final point when it has
    // one), and the number without that point.
    qsizetype start = 0;
    qsizetype length = 0;
    QString code;
    // The catalogue row from 0 that has the number, for 5.1.1 that of its
    // first way, 5.1.1.1; -1 when none has it.
    int entry = -1;
    // Written to send the reader there: on a «Связанные стандарты» line or
    // after «см.». Every such number must name a standard.
    bool pointer = false;
};

// The standard numbers in one line of a text: three or four parts, as
// "1.1.3", "2.4.10." or "5.1.1.4."; a two-part group number is none.
QList<StandardReference> standardReferences(const QString &line);

} // namespace orvanta
