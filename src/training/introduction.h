// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/problem.h"

namespace orvanta::training {

// The problems as the introduction prints them at its end: first each
// problem's number, title, level (past the first) and condition; then,
// under «ОТВЕТЫ И РАЗБОРЫ», so that no answer is seen before its time, each
// problem's model before the solution, its answers and recommendation (and
// those of its other walks, «Или ответы»), and the reasons with the solution
// as one paragraph («Разбор»). Each block
// starts with an empty line.
QString introductionProblems(const QList<Problem> &problems);

} // namespace orvanta::training
