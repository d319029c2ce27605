// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/problem_order.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace orvanta::training {

namespace {

// A standard's number in a text: "1.2.1", "5.1.1.9", "2.4.10", not a part
// of a longer number or a date.
const QRegularExpression &standardNumber()
{
    static const QRegularExpression number(QStringLiteral("(?<![\\d.])([1-5])\\.[1-5]\\.\\d{1,2}(?:\\.\\d)?(?!\\d)"));
    return number;
}

// The classes a recommendation names: its standards and groups ("1.2.1.",
// "5.1.", "гр.4.2") and a class by its name ("3-го класса").
QList<int> recommendedClasses(const QString &recommendation)
{
    static const QRegularExpression named(QStringLiteral("(?<![\\d.])([1-5])\\.\\d|([1-5])-го класса"));
    QList<int> classes;
    for (const QRegularExpressionMatch &match : named.globalMatch(recommendation)) {
        // Just one of the two groups is filled, depending on the form: "5.1." fills the first,
        // "3-го класса" the second.
        const int found = (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toInt();
        if (!classes.contains(found))
            classes << found;
    }
    return classes;
}

} // namespace

QList<int> problemClasses(const Problem &problem)
{
    QList<int> named;
    // Kept in the order of the solution's text, repeats included, because both choices below take
    // the earliest.
    for (const QRegularExpressionMatch &match : standardNumber().globalMatch(problem.solution))
        named << match.captured(1).toInt();
    QList<int> classes;
    if (!named.isEmpty())
        classes << named.first();
    for (const ProblemWalk &walk : problem.otherWalks) {
        const QList<int> offered = recommendedClasses(walk.recommendation);
        // The solution's order decides, not the recommendation's: if the solution names classes 1,
        // 2, 5 and the walk offers 5 and 2, class 2 is taken. A walk with no class in common adds
        // nothing.
        const auto first = std::find_if(named.begin(), named.end(), [&](int c) { return offered.contains(c); });
        if (first != named.end() && !classes.contains(*first))
            classes << *first;
    }
    std::sort(classes.begin(), classes.end());
    return classes;
}

QList<int> shuffledOrder(int count, quint32 seed)
{
    // A negative count gives an empty order.
    QList<int> order(std::max(count, 0));
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // Fisher and Yates by Qt's own generator: std::shuffle may differ
    // between standard libraries.
    QRandomGenerator random(seed);
    // The bound is i + 1, so an element may also stay where it is. For 3 elements the draws are
    // below 3, then below 2; changing their sequence would change the order a seed gives.
    for (qsizetype i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[random.bounded(int(i + 1))]);
    return order;
}

QString ProblemListView::toString() const
{
    QStringList shown;
    for (int problem : problems)
        shown << QString::number(problem);
    return QStringLiteral("%1: [%2]").arg(count, shown.join(u' '));
}

ProblemListView listProblems(const QList<Problem> &problems, const QList<int> &order, const ProblemFilter &filter)
{
    ProblemListView view;
    for (int index : order) {
        // Indices outside the list are passed over, so an order made for a longer list still
        // works.
        if (index < 0 || index >= problems.size())
            continue;
        const Problem &problem = problems[index];
        if (filter.level != 0 && problem.level != filter.level)
            continue;
        // A problem whose solution names no standard has no classes and shows up only when the
        // class filter is 0.
        if (filter.standardClass != 0 && !problemClasses(problem).contains(filter.standardClass))
            continue;
        view.problems << index;
    }
    // The total counts all problems, not the length of the order.
    view.count = QStringLiteral("Задач: %1 из %2").arg(view.problems.size()).arg(problems.size());
    return view;
}

// QtTest frees the returned string with delete[], which is why it is a copy made by qstrdup.
char *toString(const ProblemListView &view) { return qstrdup(view.toString().toUtf8().constData()); }

} // namespace orvanta::training
