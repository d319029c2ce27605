// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/introduction.h"

namespace orvanta::training {

QString introductionProblems(const QList<Problem> &problems)
{
    QString text;
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const Problem &problem = problems[i];
        QStringList answers, reasons;
        for (const ProblemStep &step : problem.steps) {
            answers.append(step.yes ? QStringLiteral("Да") : QStringLiteral("Нет"));
            reasons.append(step.reasoning);
        }
        reasons.append(problem.solution);
        text += QStringLiteral("\nЗадача %1. %2\n%3\nОтветы: %4\nРекомендация: %5\nРазбор. %6\n")
                    .arg(QString::number(i + 1), problem.title, problem.condition, answers.join(QStringLiteral(", ")),
                         problem.recommendation, reasons.join(u' '));
    }
    return text;
}

} // namespace orvanta::training
