// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/text_search.h"

#include <algorithm>

namespace orvanta {

namespace {

// Russian inflectional endings, longest first so that the longest one that
// fits is taken. Derivational suffixes stay: a stem is a little long rather
// than too short, and the search also matches a stem as a prefix.
constexpr const char16_t *Endings[] = {
    u"иями", u"ями", u"ами", u"ться", u"тся", u"иях", u"ией", u"ием", u"ого", u"его", u"ому", u"ему", u"ыми", u"ими",
    u"ых",   u"их",  u"ой",  u"ей",   u"ый",  u"ий",  u"ая",  u"яя",  u"ое",  u"ее",  u"ые",  u"ие",  u"ую",  u"юю",
    u"ом",   u"ем",  u"ам",  u"ям",   u"ах",  u"ях",  u"ов",  u"ев",  u"ью",  u"ия",  u"ии",  u"ию",  u"ет",  u"ут",
    u"ют",   u"ит",  u"ть",  u"а",    u"я",   u"о",   u"е",   u"ы",   u"и",   u"у",   u"ю",   u"ь",   u"й",
};

constexpr qsizetype ShortestStem = 3;
// A stem this long also matches as the beginning of a longer word.
constexpr qsizetype ShortestPrefixStem = 4;

bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

} // namespace

QString foldForSearch(const QString &word)
{
    QString folded = word.toLower();
    folded.replace(u'ё', u'е');
    return folded;
}

QString searchStem(const QString &foldedWord)
{
    qsizetype best = 0;
    for (const char16_t *ending : Endings) {
        const QStringView view(ending);
        if (view.size() > best && foldedWord.size() - view.size() >= ShortestStem && foldedWord.endsWith(view))
            best = view.size();
    }
    return foldedWord.left(foldedWord.size() - best);
}

QList<std::pair<qsizetype, qsizetype>> wordSpans(const QString &line)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype i = 0;
    while (i < line.size()) {
        if (!isWordCharacter(line.at(i))) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < line.size() && isWordCharacter(line.at(i)))
            ++i;
        spans.append({start, i - start});
    }
    return spans;
}

SearchIndex::SearchIndex(const QList<ReferenceText> &texts)
{
    auto add = [this](int text, int line, const QString &lineText) {
        Line indexed{text, line, lineText, {}};
        for (const auto &[start, length] : wordSpans(lineText)) {
            const QString folded = foldForSearch(lineText.mid(start, length));
            indexed.words.append({folded, searchStem(folded), start, length});
        }
        if (!indexed.words.isEmpty())
            lines_.append(std::move(indexed));
    };
    // Titles first: a hit in a title is what one most likely looks for.
    for (int t = 0; t < texts.size(); ++t) {
        if (texts.at(t).entry >= 0)
            add(t, -1, texts.at(t).code + QStringLiteral(". ") + texts.at(t).title);
    }
    for (int t = 0; t < texts.size(); ++t) {
        const ReferenceText &text = texts.at(t);
        for (int l = 0; l < text.lines.size(); ++l) {
            // A description's first line repeats the title found above.
            if (l == 0 && text.entry >= 0 && text.lines.at(0).startsWith(text.code))
                continue;
            add(t, l, text.lines.at(l));
        }
    }
}

QList<SearchHit> SearchIndex::find(const QString &query, int limit) const
{
    struct Term {
        QString folded;
        QString stem;
    };
    QList<Term> terms;
    for (const auto &[start, length] : wordSpans(query)) {
        const QString folded = foldForSearch(query.mid(start, length));
        terms.append({folded, searchStem(folded)});
    }
    QList<SearchHit> hits;
    if (terms.isEmpty())
        return hits;
    auto matches = [](const Word &word, const Term &term) {
        return word.stem == term.stem || word.folded.startsWith(term.folded)
            || (term.stem.size() >= ShortestPrefixStem && word.folded.startsWith(term.stem));
    };
    for (const Line &line : lines_) {
        QList<std::pair<qsizetype, qsizetype>> spans;
        bool all = true;
        for (const Term &term : terms) {
            bool found = false;
            for (const Word &word : line.words) {
                if (matches(word, term)) {
                    found = true;
                    spans.append({word.start, word.length});
                }
            }
            if (!found) {
                all = false;
                break;
            }
        }
        if (!all)
            continue;
        std::sort(spans.begin(), spans.end());
        spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
        hits.append({line.text, line.line, line.lineText, spans});
        if (hits.size() >= limit)
            break;
    }
    return hits;
}

} // namespace orvanta
