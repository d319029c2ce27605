// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

namespace bench {

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::pair<double, double> sideBySide(int rounds, const std::function<void()> &a, const std::function<void()> &b)
{
    std::vector<double> timesA, timesB;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        a();
        timesA.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        b();
        timesB.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {medianOf(timesA), medianOf(timesB)};
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot read %s", qPrintable(path));
    return file.read(file.size());
}

} // namespace bench
