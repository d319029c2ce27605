#include "readers/text_file.h"

#include "readers/file_bytes.h"

#include <QStringDecoder>

#include <array>

namespace readers {

namespace {

// Code page 1251 maps each byte to one character. The table is taken once
// from Qt's own decoder: opening that decoder costs more than reading a
// description.
const std::array<char16_t, 256> &codePage1251()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> characters{};
        QByteArray all(256, '\0');
        for (int byte = 0; byte < 256; ++byte)
            all[byte] = char(byte);
        const QString decoded = QStringDecoder("windows-1251", QStringDecoder::Flag::Stateless).decode(all);
        for (int byte = 0; byte < 256; ++byte)
            characters[std::size_t(byte)] = byte < decoded.size() ? decoded.at(byte).unicode() : u'\uFFFD';
        return characters;
    }();
    return table;
}

QString decode1251(QByteArrayView bytes)
{
    const auto &table = codePage1251();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *out++ = table[uchar(byte)];
    return text;
}

QByteArrayView untilNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
}

} // namespace

QStringList decodeTextLines(const QByteArray &bytes)
{
    const QString text = decode1251(untilNul(bytes));
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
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
