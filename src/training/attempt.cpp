// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/attempt.h"

namespace orvanta::training {

Attempt::Attempt(Problem problem) : problem_(std::move(problem)), walks_(problem_.walks()) {}

void Attempt::follow(const QList<bool> &answers)
{
    answers_ = answers;
    const auto agreement = [&](const QList<bool> &reference) {
        int n = 0;
        while (n < answers_.size() && n < reference.size() && answers_[n] == reference[n])
            ++n;
        return n;
    };
    reference_ = 0;
    agreed_ = -1;
    for (qsizetype i = 0; i < walks_.size(); ++i) {
        const QList<bool> reference = walks_[i].answers();
        const int n = agreement(reference);
        // A walk followed to its end wins over one agreeing as far.
        if (n > agreed_ || (n == agreed_ && answers_ == reference)) {
            agreed_ = n;
            reference_ = int(i);
        }
    }
    const QList<bool> reference = walk().answers();
    // Once done, the attempt stays done: later walks are the student's own.
    if (!finished() && agreed_ < answers_.size() && agreed_ < reference.size())
        missed_.insert(agreed_);
    if (!finished() && answers_ == reference)
        finishedWalk_ = reference_;
}

std::optional<int> Attempt::offAt() const
{
    if (agreed_ < answers_.size())
        return agreed_;
    return std::nullopt;
}

Score Attempt::score() const
{
    const int steps = int(walks_[qsizetype(finishedWalk_.value_or(reference_))].steps.size());
    return Score{steps - int(missed_.size()), steps};
}

} // namespace orvanta::training
