// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/standard_links.h"

#include "reference/reference_pack.h"

#include <QRegularExpression>

namespace orvanta {

namespace {

const QString RelatedLineStart = QStringLiteral("Связанные стандарты:");

} // namespace

QList<StandardReference> standardReferences(const QString &line)
{
    // Not part of a longer number on either side: neither "12.1.1.1" nor
    // "1.1.1.1.1" is one.
    static const QRegularExpression number(QStringLiteral(R"((?<![\d.])(\d\.\d\.\d{1,2}(?:\.\d)?)(\.)?(?!\.?\d))"));
    static const QRegularExpression seeBefore(QStringLiteral(R"(\bсм\.\s*(?:стандарт\w*\s*)?$)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const bool relatedLine = line.trimmed().startsWith(RelatedLineStart);
    QList<StandardReference> references;
    for (auto match = number.globalMatch(line); match.hasNext();) {
        const auto found = match.next();
        StandardReference reference;
        reference.start = found.capturedStart();
        reference.length = found.capturedLength();
        reference.code = found.captured(1);
        reference.entry = entryOfCode(reference.code);
        // 5.1.1 is described in its nine ways: the number opens the first.
        if (reference.entry < 0)
            reference.entry = entryOfCode(reference.code + QStringLiteral(".1"));
        reference.pointer = relatedLine || seeBefore.match(line.left(reference.start)).hasMatch();
        references.append(reference);
    }
    return references;
}

} // namespace orvanta
