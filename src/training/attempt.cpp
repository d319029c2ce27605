// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/attempt.h"

namespace orvanta::training {

Attempt::Attempt(Problem problem) : problem_(std::move(problem)) {}

void Attempt::follow(const QList<bool> &answers)
{
    const QList<bool> reference = problem_.answers();
    answers_ = answers;
    agreed_ = 0;
    while (agreed_ < answers_.size() && agreed_ < reference.size() && answers_[agreed_] == reference[agreed_])
        ++agreed_;
    // Once done, the attempt stays done: later walks are the student's own.
    if (!finished_ && agreed_ < answers_.size() && agreed_ < reference.size())
        missed_.insert(agreed_);
    finished_ = finished_ || answers_ == reference;
}

std::optional<int> Attempt::offAt() const
{
    if (agreed_ < answers_.size())
        return agreed_;
    return std::nullopt;
}

Score Attempt::score() const
{
    const int steps = int(problem_.steps.size());
    return Score{steps - int(missed_.size()), steps};
}

} // namespace orvanta::training
