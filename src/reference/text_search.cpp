// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/text_search.h"

#include <libstemmer.h>

#include <algorithm>
#include <memory>

namespace orvanta {

namespace {

// A stem this long also matches as the beginning of a longer word.
constexpr qsizetype ShortestPrefixStem = 4;
// A form kept apart ends its stem with a character no word has, so that
// it meets only itself.
constexpr QChar ApartMark = u'\u0001';

bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

struct StemmerDeleter {
    void operator()(sb_stemmer *stemmer) const { sb_stemmer_delete(stemmer); }
};

// Snowball's stemmer keeps its state between calls: one for each thread.
sb_stemmer *russianStemmer()
{
    thread_local const std::unique_ptr<sb_stemmer, StemmerDeleter> stemmer(sb_stemmer_new("russian", "UTF_8"));
    return stemmer.get();
}

} // namespace

QString foldForSearch(const QString &word)
{
    QString folded = word.toLower();
    folded.replace(u'ё', u'е');
    return folded;
}

QString russianStem(const QString &foldedWord)
{
    sb_stemmer *stemmer = russianStemmer();
    if (!stemmer || foldedWord.isEmpty())
        return foldedWord;
    const QByteArray utf8 = foldedWord.toUtf8();
    const sb_symbol *stem
        = sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol *>(utf8.constData()), int(utf8.size()));
    if (!stem)
        return foldedWord;
    return QString::fromUtf8(reinterpret_cast<const char *>(stem), sb_stemmer_length(stemmer));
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

SearchIndex::SearchIndex(const QList<ReferenceText> &texts, const SearchWords &words)
{
    for (const QStringList &forms : words.apart) {
        for (const QString &form : forms)
            apart_.insert(form, forms.first() + ApartMark);
    }
    for (const QStringList &forms : words.joined) {
        const QString first = russianStem(forms.first());
        for (const QString &form : forms) {
            if (!apart_.contains(form))
                joined_.insert(russianStem(form), first);
        }
    }
    for (const QStringList &group : words.synonyms) {
        QList<Term> terms;
        for (const QString &word : group)
            terms.append({word, stemOf(word)});
        synonyms_.append(terms);
    }

    // The texts repeat their words: each is stemmed once.
    QHash<QString, QString> stems;
    auto add = [&](int text, int line, const QString &lineText) {
        Line indexed{text, line, lineText, {}};
        for (const auto &[start, length] : wordSpans(lineText)) {
            const QString folded = foldForSearch(lineText.mid(start, length));
            auto stem = stems.constFind(folded);
            if (stem == stems.constEnd())
                stem = stems.insert(folded, stemOf(folded));
            indexed.words.append({folded, *stem, start, length});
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

QString SearchIndex::stemOf(const QString &foldedWord) const
{
    if (const auto apart = apart_.constFind(foldedWord); apart != apart_.constEnd())
        return *apart;
    const QString stem = russianStem(foldedWord);
    return joined_.value(stem, stem);
}

// The same stem; or each begins with the other's stem, where the stemmer
// took an ending off one form and not the other ("перегрев" gives
// "перегр", "перегреве" gives "перегрев"). That needs both ways:
// "перегрев" is not the beginning of "перегрузке", though "перегр" is.
bool SearchIndex::sameWord(const Word &word, const Term &term)
{
    return word.stem == term.stem
        || (term.stem.size() >= ShortestPrefixStem && word.folded.startsWith(term.stem)
            && term.folded.startsWith(word.stem));
}

// A form of the word, or a word beginning with what is asked, as it is
// being typed.
bool SearchIndex::matches(const Word &word, const Term &term)
{
    return sameWord(word, term) || word.folded.startsWith(term.folded);
}

QList<SearchIndex::Term> SearchIndex::synonymsOf(const Term &term) const
{
    QList<Term> found;
    for (const QList<Term> &group : synonyms_) {
        // A form of one of the group's words, not a longer word one of
        // them begins (as «тепло» begins «теплообмен»).
        const bool inGroup = std::any_of(group.begin(), group.end(), [&](const Term &synonym) {
            return sameWord({synonym.folded, synonym.stem, 0, 0}, term);
        });
        if (!inGroup)
            continue;
        for (const Term &synonym : group) {
            if (synonym.stem != term.stem)
                found.append(synonym);
        }
    }
    return found;
}

QList<SearchHit> SearchIndex::find(const QString &query, int limit) const
{
    // Each word asked for, with its synonyms: a line must hold one of each.
    QList<QList<Term>> asked;
    for (const auto &[start, length] : wordSpans(query)) {
        const QString folded = foldForSearch(query.mid(start, length));
        const Term term{folded, stemOf(folded)};
        asked.append(QList<Term>{term} + synonymsOf(term));
    }
    QList<SearchHit> hits;
    if (asked.isEmpty())
        return hits;
    for (const Line &line : lines_) {
        QList<std::pair<qsizetype, qsizetype>> spans;
        bool all = true;
        for (const QList<Term> &terms : asked) {
            bool found = false;
            for (const Word &word : line.words) {
                if (std::any_of(terms.begin(), terms.end(), [&](const Term &term) { return matches(word, term); })) {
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
