// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionnaire/word_wrap.h"

namespace orvanta {

// Fills each line greedily with whole words, and starts a new one when the next word would not
// fit.
QStringList wrapWords(const QString &text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the joining blank: "ab cd" just fits width 5.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace orvanta
