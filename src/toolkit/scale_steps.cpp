// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scale_steps.h"

namespace tk {

// Moves through a fixed ascending list of drawing scales. The constructor turns a percent outside
// the list into 100, so larger(), smaller() and view() can rely on finding percent_ there.
QString ScaleView::toString() const
{
    return QStringLiteral("%1 %, %2, %3")
        .arg(percent)
        .arg(canEnlarge ? QStringLiteral("larger possible") : QStringLiteral("largest"))
        .arg(canReduce ? QStringLiteral("smaller possible") : QStringLiteral("smallest"));
}

// qstrdup() allocates the copy, and the caller must free it with delete[].
char *toString(const ScaleView &view) { return qstrdup(view.toString().toUtf8().constData()); }

const QList<int> &ScaleSteps::percents()
{
    static const QList<int> steps{100, 125, 150, 200};
    return steps;
}

ScaleSteps ScaleSteps::fromKept(const QVariant &kept)
{
    bool isNumber = false;
    // Going through text refuses a fraction: 125.4 fails to convert, where a direct toInt() would
    // round it to 125.
    const int percent = kept.toString().toInt(&isNumber);
    return ScaleSteps(isNumber && percents().contains(percent) ? percent : 100);
}

QString ScaleSteps::text(int percent) { return QStringLiteral("%1 %").arg(percent); }

ScaleSteps::ScaleSteps(int percent) : percent_(percents().contains(percent) ? percent : 100) {}

ScaleSteps ScaleSteps::larger() const
{
    const qsizetype at = percents().indexOf(percent_);
    // At 200 the next index is past the end, so value() falls back to percent_.
    return ScaleSteps(percents().value(at + 1, percent_));
}

ScaleSteps ScaleSteps::smaller() const
{
    const qsizetype at = percents().indexOf(percent_);
    return ScaleSteps(at > 0 ? percents().at(at - 1) : percent_);
}

ScaleView ScaleSteps::view() const
{
    return {percent_, percent_ != percents().constLast(), percent_ != percents().constFirst()};
}

} // namespace tk
