// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/problem.h"

#include <QList>
#include <QString>

namespace orvanta::training {

// Which problems the trainer offers: a level (0 for all, else 1 to 3) and a
// class of the standards that solve them (0 for all, else 1 to 5).
struct ProblemFilter {
    int level = 0;
    int standardClass = 0;

    bool operator==(const ProblemFilter &) const = default;
};

// The classes of the standards a problem is solved by, ascending: the class
// of the standard its solution names first, and for each further walk the
// class of the first standard the solution names among the classes that
// walk's recommendation names.
QList<int> problemClasses(const Problem &problem);

// Every index below `count` once, shuffled by a generator started from
// `seed`; equal seeds give equal orders on every platform.
QList<int> shuffledOrder(int count, quint32 seed);

// The list the trainer shows: the problems the filter leaves, in the order
// given, and how many of how many.
struct ProblemListView {
    QList<int> problems; // indices into the problems, in the order shown
    QString count; // "Задач: 12 из 60"

    bool operator==(const ProblemListView &) const = default;
    QString toString() const;
};

// For QtTest: a view that differs is printed as its sentence.
char *toString(const ProblemListView &view);

// The problems of the order that pass the filter.
ProblemListView listProblems(const QList<Problem> &problems, const QList<int> &order, const ProblemFilter &filter);

} // namespace orvanta::training
