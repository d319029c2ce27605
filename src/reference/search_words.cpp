// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/search_words.h"

#include "readers/file_bytes.h"
#include "reference/text_search.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace orvanta {

namespace {

// More than any list of words a teacher keeps.
constexpr qint64 LargestFile = 1024 * 1024;

// One span as long as the whole string leaves no character outside the word, so two words or a
// word with a stray mark are refused. The count is tested before first() is used.
bool isOneWord(const QString &word)
{
    return !word.isEmpty() && wordSpans(word).size() == 1 && wordSpans(word).first().second == word.size();
}

QString joinedWords(const QList<QStringList> &groups)
{
    QStringList shown;
    for (const QStringList &group : groups)
        shown.append(group.join(QStringLiteral(", ")));
    return shown.join(QStringLiteral("; "));
}

} // namespace

QString SearchWords::toString() const
{
    // One arg() call with all four values fills the places in a single pass, so a "%1" quoted in a
    // problem is not taken for a place.
    return QStringLiteral("одно слово: [%1]; отдельно: [%2]; синонимы: [%3]; не поняты: [%4]")
        .arg(joinedWords(joined), joinedWords(apart), joinedWords(synonyms), problems.join(QStringLiteral("; ")));
}

SearchWords parseSearchWords(const QString &text)
{
    SearchWords words;
    const QStringList lines = text.split(u'\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        // Trimming also removes the CR that CR LF line ends leave after the split.
        const QString line = lines.at(at).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        auto problem = [&](const QString &what) {
            words.problems.append(QStringLiteral("строка %1: %2").arg(at + 1).arg(what));
        };
        const qsizetype colon = line.indexOf(u':');
        // Folding and simplifying let the heading vary in case and spacing. Without a colon,
        // left(-1) returns the whole line, so a bare «синонимы» would match a kind; that is why
        // the colon is tested separately below.
        const QString kind = foldForSearch(line.left(colon).simplified());
        QList<QStringList> *groups = kind == u"одно слово" ? &words.joined
            : kind == u"отдельно"                          ? &words.apart
            : kind == u"синонимы"                          ? &words.synonyms
                                                           : nullptr;
        if (colon < 0 || !groups) {
            problem(QStringLiteral("нужно «одно слово:», «отдельно:» или «синонимы:» и слова через запятую"));
            continue;
        }
        QStringList group;
        bool understood = true;
        for (const QString &written : line.mid(colon + 1).split(u',')) {
            // The folded form is stored and compared, while the message quotes the word as
            // written.
            const QString word = foldForSearch(written.trimmed());
            if (!isOneWord(word)) {
                problem(word.isEmpty() ? QStringLiteral("пустое место между запятыми")
                                       : QStringLiteral("«%1» — не одно слово").arg(written.trimmed()));
                understood = false;
                // The first bad word ends the line, so a line adds at most one problem and is left
                // out whole.
                break;
            }
            if (!group.contains(word))
                group.append(word);
        }
        if (!understood)
            continue;
        // Repeats were dropped after folding, so «синонимы: Тепло, тепло» counts as one word and
        // is refused. A line of «отдельно» may hold a single form.
        if (group.size() < 2 && groups != &words.apart) {
            problem(QStringLiteral("нужно хотя бы два слова"));
            continue;
        }
        groups->append(group);
    }
    return words;
}

SearchWords readSearchWords(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    // Asking for one byte past the limit tells a file of exactly 1048576 bytes, which is accepted,
    // from a longer one.
    const auto bytes = readers::readFileBytes(path, LargestFile + 1);
    if (!bytes.ok() || bytes.value().size() > LargestFile) {
        SearchWords unread;
        unread.problems.append(bytes.ok() ? QStringLiteral("файл больше 1 МБ") : bytes.error());
        return unread;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes.value());
    // Checked before parsing, because the decoder replaces invalid bytes with substitute
    // characters instead of stopping.
    if (utf8.hasError()) {
        SearchWords unread;
        unread.problems.append(QStringLiteral("файл не в кодировке UTF-8"));
        return unread;
    }
    return parseSearchWords(text);
}

} // namespace orvanta
