// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/problem.h"

namespace orvanta::training {

// The folder of training problems beside the texts and the pictures.
inline const QString ProblemFolder = QStringLiteral("ZADACHI");

// The problems of a folder, in the order of their files' names, and what is
// wrong with the files left out.
struct ProblemSet {
    QList<Problem> problems;
    QList<Finding> findings;
};

// Reads every .txt file of the folder. A missing or empty folder is a
// finding too.
ProblemSet readProblemSet(const QString &folder);

} // namespace orvanta::training
