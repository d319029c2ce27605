// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every benchmark measures with: medians of alternated runs, and a
// file read whole without Qt's buffering in between.

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace bench {

double medianOf(std::vector<double> values);

// Runs a and b in turn, `rounds` times, and gives the median of each in
// milliseconds; alternating keeps a busy machine from favouring one.
std::pair<double, double> sideBySide(int rounds, const std::function<void()> &a, const std::function<void()> &b);

QByteArray readWhole(const QString &path);

} // namespace bench
