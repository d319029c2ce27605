// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/introduction.h"

#include "questionnaire/question_tree.h"

namespace orvanta::training {

QString introductionProblems(const QList<Problem> &problems)
{
    QString text;
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const Problem &problem = problems[i];
        QStringList reasons;
        for (const ProblemStep &step : problem.steps)
            reasons.append(step.reasoning);
        reasons.append(problem.solution);
        text += QStringLiteral("\nЗадача %1. %2\n%3\nОтветы: %4\nРекомендация: %5\nРазбор. %6\n")
                    .arg(QString::number(i + 1), problem.title, problem.condition, answerWords(problem.answers()),
                         problem.recommendation, reasons.join(u' '));
    }
    return text;
}

} // namespace orvanta::training
