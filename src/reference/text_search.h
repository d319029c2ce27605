// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference/reference_pack.h"
#include "reference/search_words.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace orvanta {

// A word as the search compares it: lower case, ё as е.
QString foldForSearch(const QString &word);

// A folded word as Snowball's Russian stemmer leaves it, without its
// inflectional ending, so that the forms of one word meet: "жидкость",
// "жидкости", "жидкостью" all give "жидкост". A word of other letters
// (Latin, digits) stays as it is.
QString russianStem(const QString &foldedWord);

// The words of a line: where each starts and how long it is.
QList<std::pair<qsizetype, qsizetype>> wordSpans(const QString &line);

// One line that holds every word asked for.
struct SearchHit {
    // The text in the list it was built from, and its line there. The
    // catalogue title of a standard counts as line -1 of its description.
    int text = 0;
    int line = 0;
    QString lineText;
    // The matching words in the line: start and length.
    QList<std::pair<qsizetype, qsizetype>> spans;
};

// Every line of the reference's texts, ready to be searched as one types.
class SearchIndex {
public:
    // The course's words correct the stemmer and add synonyms.
    explicit SearchIndex(const QList<ReferenceText> &texts, const SearchWords &words = {});

    // The lines holding every word of `query` in some form, or a synonym
    // of it, a word also matching as the beginning of a longer one (as it
    // is being typed): the standards' titles first, then their
    // descriptions in catalogue order, then the introduction. At most
    // `limit` hits.
    QList<SearchHit> find(const QString &query, int limit = 500) const;

    // The stem a folded word is searched by: the course's words first,
    // then the stemmer's.
    QString stemOf(const QString &foldedWord) const;

private:
    struct Word {
        QString folded;
        QString stem;
        qsizetype start;
        qsizetype length;
    };
    struct Line {
        int text;
        int line;
        QString lineText;
        QList<Word> words;
    };
    // A word of the query, or one of its synonyms.
    struct Term {
        QString folded;
        QString stem;
    };
    static bool sameWord(const Word &word, const Term &term);
    static bool matches(const Word &word, const Term &term);
    QList<Term> synonymsOf(const Term &term) const;

    QList<Line> lines_;
    // The stemmer's stem -> the stem of the first form of its word.
    QHash<QString, QString> joined_;
    // A form kept apart -> the stem of its own.
    QHash<QString, QString> apart_;
    QList<QList<Term>> synonyms_;
};

} // namespace orvanta
