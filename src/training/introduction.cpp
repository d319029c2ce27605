// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/introduction.h"

#include "questionnaire/question_tree.h"

namespace orvanta::training {

namespace {

// «Задача 7. Название» and, past the first level, «(уровень 2)».
QString heading(qsizetype index, const Problem &problem)
{
    // The index counts from zero and the printed number from one. Both values go into one call, so
    // a percent mark in a title is not filled in by the second.
    QString text = QStringLiteral("Задача %1. %2").arg(QString::number(index + 1), problem.title);
    if (problem.level > LowestLevel)
        text += QStringLiteral(" (уровень %1)").arg(problem.level);
    return text;
}

} // namespace

QString introductionProblems(const QList<Problem> &problems)
{
    QString text;
    for (qsizetype i = 0; i < problems.size(); ++i) {
        text += QStringLiteral("\n%1\n%2\n").arg(heading(i, problems[i]), problems[i].condition);
    }
    // Without problems there is no heading either, and the text stays empty.
    if (!problems.isEmpty())
        text += QStringLiteral("\nОТВЕТЫ И РАЗБОРЫ\n");
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const Problem &problem = problems[i];
        // Gathers the paragraph in reading order: the reasons of the main walk, those of each
        // other walk after a line naming its answers, and the solution last. The parts are joined
        // by single spaces, so each should read as a whole sentence.
        QStringList reasons;
        for (const ProblemStep &step : problem.steps)
            reasons.append(step.reasoning);
        for (const ProblemWalk &other : problem.otherWalks) {
            reasons.append(QStringLiteral("Другой ход (%1):").arg(answerWords(other.answers())));
            for (const ProblemStep &step : other.steps)
                reasons.append(step.reasoning);
        }
        reasons.append(problem.solution);
        text += QStringLiteral("\n%1\n").arg(heading(i, problem));
        // A problem may have no model, and then the line is left out instead of printed empty.
        if (!problem.model.isEmpty())
            text += QStringLiteral("Модель: %1\n").arg(problem.model);
        text += QStringLiteral("Ответы: %1\nРекомендация: %2\n")
                    .arg(answerWords(problem.answers()), problem.recommendation);
        for (const ProblemWalk &other : problem.otherWalks) {
            text += QStringLiteral("Или ответы: %1\nРекомендация: %2\n")
                        .arg(answerWords(other.answers()), other.recommendation);
        }
        text += QStringLiteral("Разбор. %1\n").arg(reasons.join(u' '));
    }
    return text;
}

} // namespace orvanta::training
