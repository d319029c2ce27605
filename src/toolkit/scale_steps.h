// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace tk {

// What the scale offers now: the one chosen and whether a larger or a
// smaller one follows.
struct ScaleView {
    int percent = 100;
    bool canEnlarge = true;
    bool canReduce = false;

    friend bool operator==(const ScaleView &, const ScaleView &) = default;
    QString toString() const;
};

// QtTest prints a view this way when a comparison fails.
char *toString(const ScaleView &view);

// The steps a form can be drawn at, in percent of its designed size: 100
// (as designed), 125, 150 and 200, one step up or down at a time.
class ScaleSteps {
public:
    static const QList<int> &percents();
    // A step kept between runs; anything else (nothing kept, a number the
    // steps do not have, text) is the designed size.
    static ScaleSteps fromKept(const QVariant &kept);
    // How a step is named in a menu: «125 %».
    static QString text(int percent);

    explicit ScaleSteps(int percent = 100);

    int percent() const { return percent_; }
    qreal factor() const { return percent_ / 100.0; }
    ScaleSteps larger() const;
    ScaleSteps smaller() const;
    ScaleView view() const;

private:
    int percent_;
};

} // namespace tk
