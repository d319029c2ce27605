// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/named_entries.h"

#include "catalogue/catalogue_entries.h"

#include <QRegularExpression>

namespace orvanta {

QString entryNumber(const QString &entry)
{
    QString number = entry.left(9).trimmed();
    if (number.endsWith(u'.'))
        number.chop(1);
    return number;
}

QStringList entriesNamedBy(const QString &text)
{
    QStringList rows;
    for (const QString &entry : catalogueEntries()) {
        // Blank rows are dropped, so the indexes below count named rows only.
        if (!entryNumber(entry).isEmpty())
            rows << entry;
    }
    const auto rowOf = [&](const QString &number) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (entryNumber(rows[i]) == number)
                return i;
        }
        return qsizetype(-1);
    };
    QList<bool> named(rows.size(), false);
    const auto nameWithPrefix = [&](const QString &prefix) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // The dot put back on lets the prefix match whole components only: "5.1." finds
            // "5.1.1.1." but would not find "5.10.".
            if ((entryNumber(rows[i]) + u'.').startsWith(prefix))
                named[i] = true;
        }
    };

    static const QRegularExpression classes(QStringLiteral("(\\d) класса"));
    for (const auto &match : classes.globalMatch(text))
        nameWithPrefix(match.captured(1) + u'.');

    // At least two components are needed, so a lone digit is left to the class pattern above. A
    // second number after "-" or "+" is captured as the end of a range.
    static const QRegularExpression numbers(
        QStringLiteral("(\\d+(?:\\.\\d+)+)\\.?(?:\\s*[-+]\\s*(\\d+(?:\\.\\d+)+)\\.?)?"));
    for (const auto &match : numbers.globalMatch(text)) {
        const QString first = match.captured(1);
        const QString last = match.captured(2);
        const qsizetype from = rowOf(first);
        // A range needs both ends to be rows, in catalogue order; otherwise its first number is
        // handled alone.
        if (!last.isEmpty() && from >= 0 && rowOf(last) >= from) {
            for (qsizetype i = from; i <= rowOf(last); ++i)
                named[i] = true;
        } else if (from >= 0) {
            named[from] = true;
        } else {
            // "4.1" is no row itself, so it becomes the prefix "4.1." and marks the whole group.
            nameWithPrefix(first + u'.');
        }
    }
    // Collecting from the flags gives catalogue order and lists a row once, however often the text
    // names it.
    QStringList found;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (named[i])
            found << rows[i];
    }
    return found;
}

} // namespace orvanta
