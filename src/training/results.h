// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/attempt.h"
#include "training/model_drill.h"
#include "training/problem_order.h"

#include <QString>

#include <optional>

namespace orvanta::training {

// The student's results, kept between runs in a small settings file: for
// each problem, the best finished attempt and whether its model was ever
// right the first time; for each standard, the examples of «Модель по
// примеру» checked and those right; and the filter of the problems. A problem is known by its file's name
// and its title, so a file replaced by another problem starts afresh.
class Results {
public:
    // The file in the user's data folder (QStandardPaths).
    static QString defaultPath();

    explicit Results(QString path = defaultPath());

    const QString &path() const { return path_; }

    std::optional<Score> best(const Problem &problem) const;
    // Keeps the score if it is the problem's best; false if it could not be
    // written.
    bool record(const Problem &problem, const Score &score);
    // Whether the problem's model was right the first time: once it was,
    // it stays so. None when no model step was finished.
    std::optional<bool> modelRightFirstTime(const Problem &problem) const;
    bool recordModel(const Problem &problem, bool rightFirstTime);

    // The drill's score of a standard ("1.2.1"); none before its first example.
    std::optional<DrillScore> drillScore(const QString &code) const;
    bool recordExample(const QString &code, bool right);

    // The trainer's filter of the problems, as last chosen.
    ProblemFilter filter() const;
    bool keepFilter(const ProblemFilter &filter);

    // Forgets every result, not the filter; false if the file could not be
    // removed.
    bool clear();

    // "не решалась", "решена без ошибок" or "k из n шагов".
    static QString describe(const std::optional<Score> &score);
    // "модель с первого раза", "модель не с первого раза" or empty.
    static QString describeModel(const std::optional<bool> &rightFirstTime);

private:
    QString path_;
};

} // namespace orvanta::training
