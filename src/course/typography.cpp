// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/typography.h"

#include <QRegularExpression>

namespace orvanta::course {

namespace {

constexpr QChar NoBreakSpace(0x00A0);
constexpr QChar WordJoiner(0x2060);

} // namespace

QString typeset(const QString &text)
{
    QString set = text;
    set.replace(QStringLiteral("..."), QStringLiteral("…"));
    // The notation's arrows are signs, not words: «- ->» and «<- ->» stay
    // whole, and no line breaks inside «->».
    set.replace(QStringLiteral("- -"), QStringLiteral("-") + NoBreakSpace + u'-');
    set.replace(QStringLiteral("->"), QStringLiteral("-") + WordJoiner + u'>');
    // «слово — слово»: the dash stays on the line of the word before it.
    static const QRegularExpression beforeDash(QStringLiteral(" ([—–])"));
    set.replace(beforeDash, QString(NoBreakSpace) + QStringLiteral("\\1"));
    // Short words bind to the word after them; «В1» and «П» of the
    // notation are not words.
    static const QRegularExpression shortWord(
        QStringLiteral("(?<![\\w\\x{00A0}])(в|во|и|к|ко|с|со|у|о|об|а|на|по|за|из|от|до|не|ни|но|же|ли|то) "),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    set.replace(shortWord, QStringLiteral("\\1") + NoBreakSpace);
    return set;
}

QString typesetHtml(const QString &text) { return typeset(text).toHtmlEscaped(); }

} // namespace orvanta::course
