// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/entry_stems.h"

#include <algorithm>

namespace orvanta {

QString standardCodeOf(const QString &entryPrefix)
{
    QString code;
    for (const QChar c : entryPrefix) {
        if (c == u' ')
            break;
        code += c == u'.' ? u'_' : c;
    }
    // The number ends with a point, so "1.1.1.   " collects 1_1_1_ and loses the last character
    // here.
    code.chop(1);
    return code;
}

QString pictureBaseOf(const QString &entry) { return entry.left(5).replace(u'.', u'_'); }

bool namesNoStandard(const QString &entry)
{
    // all_of is true for an empty range, which makes an empty row count as blank.
    return std::all_of(entry.begin(), entry.end(), [](QChar c) { return c == u' '; });
}

} // namespace orvanta
