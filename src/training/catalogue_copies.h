// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/problem.h"

namespace orvanta::training {

// One example of a standard's description: its paragraph «Пример N. …» with
// the model line «Было: … Стало: …» below it.
struct CatalogueExample {
    QString standard; // "2.4.6", "5.1.1.9"
    int number = 0;
    QString text;
};

// The examples of every description in the folder (STANDART/<standard>.txt),
// in the order of the files' names. An unreadable folder gives none.
QList<CatalogueExample> catalogueExamples(const QString &descriptionFolder);

// How much of a problem's words (title, condition and solution) an example
// shares, from 0 to 1: the content words of both, cut to a short prefix, each
// weighted by how rare it is among all the examples, and the weight shared
// divided by the smaller side's. Common words weigh next to nothing, the
// objects and the technique of a case weigh most.
double exampleOverlap(const Problem &problem, const CatalogueExample &example,
                      const QList<CatalogueExample> &allExamples);

// An overlap above this repeats the example: the seven copies the bank once
// held share at least 0.428 with their example, every other problem at most
// 0.394 (problem 1 with the bimetal strip of 3.1.3).
inline constexpr double CopyThreshold = 0.415;

// A fault «повторяет пример N стандарта X.Y.Z» for each problem that repeats
// an example of a standard its solution names, at the problem's title line.
QList<Finding> catalogueCopies(const QList<Problem> &problems, const QList<CatalogueExample> &examples);

} // namespace orvanta::training
