// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/problem.h"

#include <QSet>

#include <optional>

namespace orvanta::training {

// How an attempt at a problem went: of its steps, how many were answered
// right the first time the walk reached them.
struct Score {
    int right = 0;
    int steps = 0;

    bool withoutMiss() const { return right == steps; }
    bool operator==(const Score &) const = default;
};

// One attempt at a problem: follows the student's walk and compares each
// answer with the problem's. A step answered wrongly once counts as missed
// even when the student steps back and answers it again. A problem with
// several walks (level 3) is compared with the walk that agrees longest with
// the student's.
class Attempt {
public:
    explicit Attempt(Problem problem);

    const Problem &problem() const { return problem_; }

    // The student's walk changed: its answers so far, from the first
    // question.
    void follow(const QList<bool> &answers);

    const QList<bool> &answers() const { return answers_; }
    // The problem's walk the student's is compared with: the one finished,
    // or the one that agrees longest (the first of equals).
    const ProblemWalk &walk() const { return walks_[qsizetype(reference_)]; }
    // How many of the walk's first answers agree with the problem's.
    int agreed() const { return agreed_; }
    // The step where the walk left the problem's, while it is off it.
    std::optional<int> offAt() const;
    // The walk is the problem's own, to its recommendation.
    bool finished() const { return finishedWalk_.has_value(); }
    // Whether the step was answered wrongly in this attempt.
    bool missed(int step) const { return missed_.contains(step); }
    Score score() const;

private:
    Problem problem_;
    QList<ProblemWalk> walks_;
    QList<bool> answers_;
    int reference_ = 0;
    int agreed_ = 0;
    QSet<int> missed_;
    std::optional<int> finishedWalk_;
};

} // namespace orvanta::training
