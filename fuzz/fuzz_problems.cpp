// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes of a problem file -> a problem checked against the questionnaire,
// or a fault with its line.
#include "training/problem.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const orvanta::training::ProblemRead read = orvanta::training::readProblem(bytes, QStringLiteral("f.txt"));
    if (read.ok()) {
        // A problem read is whole: every field and every reason is there.
        const orvanta::training::Problem &p = read.problem;
        if (p.title.isEmpty() || p.condition.isEmpty() || p.steps.isEmpty() || p.recommendation.isEmpty()
            || p.solution.isEmpty())
            std::abort();
        for (const auto &walk : p.walks()) {
            if (walk.steps.isEmpty() || walk.recommendation.isEmpty())
                std::abort();
            for (const auto &step : walk.steps) {
                if (step.reasoning.isEmpty() || step.line < 1)
                    std::abort();
            }
        }
        if (!p.otherWalks.isEmpty() && p.level != orvanta::training::HighestLevel)
            std::abort();
    } else if (read.fault.line < 0 || read.fault.reason.isEmpty()) {
        std::abort();
    }
    return 0;
}
