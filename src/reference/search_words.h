// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta {

// The course's own words for the reference's search, as a teacher keeps
// them in the content folder (the file's top says how): words whose forms
// the stemmer parts, forms it joins to another word, and synonyms. The
// words are folded for the search (lower case, ё as е).
struct SearchWords {
    // The forms of one word each: the stems of all of them are searched as
    // the stem of the first. "одно слово: веполь, вепольный"
    QList<QStringList> joined;
    // Exactly these forms are a word of their own, whatever the stemmer
    // joins them with. "отдельно: пол, пола, полу"
    QList<QStringList> apart;
    // A word asked for finds the others of its group too, in any form.
    // "синонимы: нагрев, тепло, температура"
    QList<QStringList> synonyms;
    // The lines that were not understood and are left out, each as
    // «строка 12: …», for the window to say.
    QStringList problems;

    bool operator==(const SearchWords &) const = default;
    // Readable in a test's failure.
    QString toString() const;
};

// The file of the course's words, relative to the content folder.
inline const QString SearchWordsPath = QStringLiteral("слова_поиска.txt");

SearchWords parseSearchWords(const QString &text);

// Reads the file from the current directory. Without it the search goes
// by the stemmer alone; a file that cannot be read is one problem.
SearchWords readSearchWords(const QString &path = SearchWordsPath);

} // namespace orvanta
