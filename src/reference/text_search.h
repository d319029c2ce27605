// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference/reference_pack.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace orvanta {

// A word as the search compares it: lower case, ё as е.
QString foldForSearch(const QString &word);

// A folded word without its inflectional ending, so that the forms of one
// word meet: "жидкость", "жидкости", "жидкостью" all give "жидкост". At
// least three letters stay.
QString searchStem(const QString &foldedWord);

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
    explicit SearchIndex(const QList<ReferenceText> &texts);

    // The lines holding every word of `query` in some form, a word also
    // matching as the beginning of a longer one (as it is being typed):
    // the standards' titles first, then their descriptions in catalogue
    // order, then the introduction. At most `limit` hits.
    QList<SearchHit> find(const QString &query, int limit = 500) const;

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
    QList<Line> lines_;
};

} // namespace orvanta
