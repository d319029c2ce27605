// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/outcome.h"
#include "training/attempt.h"
#include "training/results.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace orvanta::training {

// The layout of the trainer's results saved for a teacher. A file of a
// later layout is refused with a message.
inline constexpr int TrainerResultsFormat = 1;

// One problem's result as the trainer keeps it: the best finished attempt
// and whether the model was right the first time, either may be missing.
struct ProblemResult {
    QString title;
    QString file;
    std::optional<Score> score;
    std::optional<bool> modelRightFirstTime;
    bool operator==(const ProblemResult &) const = default;
};

// The trainer's results handed in: who, when, by which version, and each
// problem tried, in the order of the problem list.
struct TrainerResults {
    QString student;
    QString date;
    QString version;
    QList<ProblemResult> problems;
    bool operator==(const TrainerResults &) const = default;
};

// The problems of the list that have a result kept, in the list's order.
QList<ProblemResult> problemResults(const QList<Problem> &problems, const Results &results);

// The results as their text file (README.md, «The trainer's results»).
QString trainerResultsText(const TrainerResults &results);

// Whether the bytes start as a trainer's results file does (its title).
bool looksLikeTrainerResults(const QByteArray &bytes);

// Reads the results back, or says in Russian why not.
readers::Outcome<TrainerResults> readTrainerResults(const QByteArray &bytes);

} // namespace orvanta::training
