// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/description_links.h"

#include "reference/reference_pack.h"
#include "reference/standard_links.h"

namespace orvanta {

QString DescriptionLink::toString(const QString &line) const
{
    return QStringLiteral("«%1» → %2").arg(line.mid(start, length), code);
}

QList<DescriptionLink> descriptionLinks(const QString &line, int shownEntry)
{
    QList<DescriptionLink> links;
    for (const StandardReference &reference : standardReferences(line)) {
        // A number naming no standard, or the one shown, is no link.
        if (reference.entry < 0 || (shownEntry >= 0 && reference.entry == shownEntry))
            continue;
        links.append({reference.start, reference.length, reference.entry, catalogueCodes().at(reference.entry)});
    }
    return links;
}

} // namespace orvanta
