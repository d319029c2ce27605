// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/catalogue_copies.h"

#include "readers/file_bytes.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace orvanta::training {

namespace {

// A word shorter than this is a preposition, a conjunction or a number's
// unit; a word is known by this many first letters, a crude stem that joins
// the cases and the related forms of one word.
constexpr qsizetype ShortestWord = 4;
// No longer than ShortestWord, so each word that is kept fills its stem: «балка» and «балки» both
// become «балк».
constexpr qsizetype StemLength = 4;
constexpr qint64 LargestDescription = 1024 * 1024;

// Only Russian letters build a word; a digit, a hyphen or a Latin letter ends it. «Сварка 12 мм»
// gives the single stem «свар», as «мм» is too short.
QSet<QString> stems(const QString &text)
{
    QSet<QString> found;
    QString word;
    const auto flush = [&] {
        if (word.size() >= ShortestWord)
            found.insert(word.left(StemLength));
        word.clear();
    };
    for (const QChar c : text) {
        const QChar lower = c.toLower();
        // In Unicode ё lies outside the range а to я, so it has a branch of its own, which folds
        // it into е to give both spellings one stem.
        if (lower >= u'а' && lower <= u'я')
            word.append(lower);
        else if (lower == u'ё')
            word.append(u'е');
        else
            flush();
    }
    // A word at the very end of the text has no character after it to end it.
    flush();
    return found;
}

// The standards a solution names, each once, in the order named.
QStringList namedStandards(const QString &solution)
{
    static const QRegularExpression number(QStringLiteral(R"(\b\d\.\d\.\d+(?:\.\d)?)"));
    QStringList standards;
    for (auto it = number.globalMatch(solution); it.hasNext();) {
        const QString standard = it.next().captured();
        if (!standards.contains(standard))
            standards.append(standard);
    }
    return standards;
}

// How rare each stem is among the examples: the logarithm of the number of
// examples over the number that hold it.
QHash<QString, double> rarity(const QList<CatalogueExample> &examples)
{
    QHash<QString, int> holding;
    for (const CatalogueExample &example : examples) {
        // stems() returns a set, so an example that repeats a word is still counted once for it.
        for (const QString &stem : stems(example.text))
            ++holding[stem];
    }
    QHash<QString, double> weights;
    const double total = double(examples.size());
    // A stem held by every example weighs log(1) = 0. Among 100 examples, one held by 10 weighs
    // about 2.3 and one held by a single example about 4.6.
    for (auto it = holding.cbegin(); it != holding.cend(); ++it)
        weights.insert(it.key(), std::log(total / it.value()));
    return weights;
}

// The total must be the number of examples the weights were made from. If the problem's stems
// weigh 10, the example's 4 and the shared ones 3, the result is 3 / 4 = 0.75.
double overlap(const QSet<QString> &problem, const QSet<QString> &example, const QHash<QString, double> &weights,
               double total)
{
    // A stem no example holds is rarer than any: weigh it as one held once.
    const double unseen = std::log(total);
    const auto weight = [&](const QSet<QString> &set) {
        double sum = 0;
        for (const QString &stem : set)
            sum += weights.value(stem, unseen);
        return sum;
    };
    const double smaller = std::min(weight(problem), weight(example));
    // A side without any weight gives 0 instead of a division by zero. intersect() changes the set
    // it is called on, hence the copy.
    return smaller > 0 ? weight(QSet<QString>(problem).intersect(example)) / smaller : 0;
}

QString problemText(const Problem &problem)
{
    return problem.title + u' ' + problem.condition + u' ' + problem.solution;
}

} // namespace

QList<CatalogueExample> catalogueExamples(const QString &descriptionFolder)
{
    static const QRegularExpression head(QStringLiteral(R"(^Пример (\d+)\.)"));
    QList<CatalogueExample> examples;
    const QDir dir(descriptionFolder);
    const QStringList files = dir.entryList({QStringLiteral("*_*.txt")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &file : files) {
        // A description that cannot be read, or is over the size limit, is skipped and the others
        // are still used.
        const auto bytes = readers::readFileBytes(dir.filePath(file), LargestDescription);
        if (!bytes.ok())
            continue;
        const std::optional<QStringList> lines = problemLines(bytes.value());
        if (!lines)
            continue;
        // The file name carries the standard: 2_4_6.txt loses its last four characters and becomes
        // 2.4.6.
        const QString standard = file.chopped(4).replace(u'_', u'.');
        // Set by a heading and cleared by the next line that is not blank, so a «Было:» line joins
        // an example only when nothing but blank lines stands between them.
        bool inExample = false;
        for (const QString &line : *lines) {
            const QRegularExpressionMatch match = head.match(line);
            if (match.hasMatch()) {
                examples.append({standard, match.captured(1).toInt(), line});
                inExample = true;
            } else if (inExample && line.startsWith(QStringLiteral("Было:"))) {
                examples.last().text += u' ' + line;
                inExample = false;
            } else if (!line.trimmed().isEmpty()) {
                inExample = false;
            }
        }
    }
    return examples;
}

double exampleOverlap(const Problem &problem, const CatalogueExample &example,
                      const QList<CatalogueExample> &allExamples)
{
    return overlap(stems(problemText(problem)), stems(example.text), rarity(allExamples), double(allExamples.size()));
}

QList<Finding> catalogueCopies(const QList<Problem> &problems, const QList<CatalogueExample> &examples)
{
    QList<Finding> findings;
    // The weights depend on the examples alone, so they are worked out once here, while
    // exampleOverlap() does it again on each call.
    const QHash<QString, double> weights = rarity(examples);
    for (const Problem &problem : problems) {
        const QSet<QString> words = stems(problemText(problem));
        for (const QString &standard : namedStandards(problem.solution)) {
            for (const CatalogueExample &example : examples) {
                // The standard is compared first, so stems are taken only from examples of a
                // standard the solution names. An overlap equal to the threshold is not reported.
                if (example.standard != standard
                    || overlap(words, stems(example.text), weights, double(examples.size())) <= CopyThreshold)
                    continue;
                findings.append(Finding{
                    problem.file, 1,
                    QStringLiteral("повторяет пример %1 стандарта %2").arg(example.number).arg(example.standard)});
            }
        }
    }
    return findings;
}

} // namespace orvanta::training
