// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/attempt.h"

#include <QString>

#include <optional>

namespace orvanta::training {

// The student's results, kept between runs in a small settings file: for
// each problem, the best finished attempt. A problem is known by its file's
// name and its title, so a file replaced by another problem starts afresh.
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
    // Forgets every result; false if the file could not be removed.
    bool clear();

    // "не решалась", "решена без ошибок" or "k из n шагов".
    static QString describe(const std::optional<Score> &score);

private:
    QString path_;
};

} // namespace orvanta::training
