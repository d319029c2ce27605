// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/text_file.h"

#include "readers/code_page_1251.h"
#include "readers/file_bytes.h"

namespace readers {

namespace {

// Turns code page 1251 bytes into lines, taking the text to end at the first NUL. The capacity
// check and the decoder both measure the text through this helper, so bytes after a NUL are
// neither shown nor counted against the limit.
QByteArrayView untilNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
}

} // namespace

QStringList decodeTextLines(const QByteArray &bytes)
{
    const QString text = decodeCodePage1251(untilNul(bytes));
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is stepped over as one break, so "a\r\nb" gives two lines with no empty one
        // between.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // A final break adds no empty line: "a\n" gives one line, "a\n\n" two.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

Outcome<QStringList> textLinesWithin(const QByteArray &bytes, qsizetype capacity)
{
    if (untilNul(bytes).size() > capacity)
        return Outcome<QStringList>::failure(QStringLiteral("Text exceeds memo capacity"));
    return decodeTextLines(bytes);
}

Outcome<QStringList> readTextLines(const QString &path, qsizetype capacity)
{
    // One byte past the capacity is enough to tell whether the text fits.
    auto bytes = readFileBytes(path, capacity + 1);
    if (!bytes.ok())
        return Outcome<QStringList>::failure(bytes.error());
    return textLinesWithin(bytes.value(), capacity);
}

} // namespace readers
