// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every benchmark measures with: medians of alternated runs, a file
// read whole without Qt's buffering in between, and the decoder's floor.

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

// The floor of showing a picture: libjpeg-turbo alone decoding the part at
// (x, y), w x h (cut to the picture), into BGRX rows.
void libraryDecode(const QByteArray &bytes, int x, int y, int w, int h);

} // namespace bench
