// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/introduction.h"

#include "questionnaire/question_tree.h"

namespace orvanta::training {

QString introductionProblems(const QList<Problem> &problems)
{
    QString text;
    for (qsizetype i = 0; i < problems.size(); ++i) {
        text += QStringLiteral("\nЗадача %1. %2\n%3\n")
                    .arg(QString::number(i + 1), problems[i].title, problems[i].condition);
    }
    if (!problems.isEmpty())
        text += QStringLiteral("\nОТВЕТЫ И РАЗБОРЫ\n");
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const Problem &problem = problems[i];
        QStringList reasons;
        for (const ProblemStep &step : problem.steps)
            reasons.append(step.reasoning);
        reasons.append(problem.solution);
        text += QStringLiteral("\nЗадача %1. %2\nОтветы: %3\nРекомендация: %4\nРазбор. %5\n")
                    .arg(QString::number(i + 1), problem.title, answerWords(problem.answers()), problem.recommendation,
                         reasons.join(u' '));
    }
    return text;
}

} // namespace orvanta::training
