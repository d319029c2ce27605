// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace orvanta {

// A link in a line of the reference's texts: the span of the line it
// covers and the standard it opens.
struct DescriptionLink {
    qsizetype start = 0;
    qsizetype length = 0;
    // The catalogue row from 0 it opens, and that row's code ("1.1.2"; for
    // 5.1.1, its first way "5.1.1.1").
    int entry = -1;
    QString code;

    bool operator==(const DescriptionLink &) const = default;
    // «1.1.2.» → 1.1.2
    QString toString(const QString &line) const;
};

// The links of one line of a text: each standard number that names a
// standard («см. 1.1.2.», «1.1.1–1.1.8», «Связанные стандарты: …»), with its
// final point, except the text's own standard (shownEntry, -1 for the
// introduction). A number of no standard is plain text.
QList<DescriptionLink> descriptionLinks(const QString &line, int shownEntry);

} // namespace orvanta
