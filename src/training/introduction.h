// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/problem.h"

namespace orvanta::training {

// The problems as the introduction prints them at its end: for each, its
// number and title, the condition, the answers, the recommendation, and the
// reasons with the solution as one paragraph («Разбор»). Each problem starts
// with an empty line.
QString introductionProblems(const QList<Problem> &problems);

} // namespace orvanta::training
