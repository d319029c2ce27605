// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace orvanta {

// Where answers lead from the first question: the next question's entry in
// the question table, or the recommendation that ends the walk.
struct WalkPoint {
    int question = 1;
    QString recommendation;

    bool ended() const { return !recommendation.isEmpty(); }
    bool operator==(const WalkPoint &) const = default;
};

// Follows the answers (true for «Да») from the first question by the
// questionnaire's rules, without a window: what-if questions and answer
// files are judged by it. Empty when the answers go on past a
// recommendation. The window's own handlers are the rules' source; a test
// walks every branch of both.
std::optional<WalkPoint> followAnswers(const QList<bool> &answers);

// Answers in words, in one order everywhere: true is «Да», false «Нет».
QString answerWord(bool yes);
// "Да, Нет, Нет", as the introduction's problems print a walk.
QString answerWords(const QList<bool> &answers);
// Answers written as the words «Да» and «Нет», separated by commas or
// blanks; empty when another word stands among them.
std::optional<QList<bool>> answersFromWords(const QString &text);

} // namespace orvanta
