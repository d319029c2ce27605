// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionnaire/question_tree.h"

#include "questionnaire/recommendations.h"

#include <QRegularExpression>
#include <QStringList>

namespace orvanta {

namespace R = recommendations;

// Replays a list of yes/no answers through the questionnaire's branches, and turns such lists into
// words and back. followAnswers keeps one WalkPoint and, for each answer, either moves it to
// another question or ends it with a recommendation. Two flags carry earlier answers forward:
// question 9 looks at question 6's, question 12 at what 6 and 9 left. answersFromWords compares
// words with answerWord's results, so what answerWords prints can be read back.
std::optional<WalkPoint> followAnswers(const QList<bool> &answers)
{
    // The path flags the answers to questions 6 and 9 set, which decide
    // question 12's «Да».
    bool fieldComplete = false;
    bool harmfulWhenIncomplete = false;
    WalkPoint at;
    const auto to = [&](int question) { at.question = question; };
    const auto end = [&](const QString &recommendation) {
        // Zero whichever question ended the walk, so that two walks reaching the same text compare
        // equal: Class3 ends both question 39 and question 54.
        at.question = 0;
        at.recommendation = recommendation;
    };
    for (const bool yes : answers) {
        // Checked before each answer is used: one answer too many voids the whole list, while an
        // empty list stays at question 1.
        if (at.ended())
            return std::nullopt;
        switch (at.question) {
        case 1:
            fieldComplete = harmfulWhenIncomplete = false;
            to(yes ? 2 : 6);
            break;
        case 2:
            yes ? end(R::Group41) : to(6);
            break;
        case 6:
            fieldComplete = yes;
            to(9);
            break;
        case 9:
            if (yes && !fieldComplete)
                harmfulWhenIncomplete = true;
            else if (!yes && !fieldComplete)
                harmfulWhenIncomplete = false;
            // Only «Да» to 6 followed by «Нет» to 9 goes on to 15; the other three pairs meet at
            // 12.
            to(yes || !fieldComplete ? 12 : 15);
            break;
        case 12:
            // «Нет» ignores the flags. Нет, Нет, Да, Да (questions 1, 6, 9, 12) ends at
            // S111to116orGroup42; with «Нет» to 9 it ends at S117_118_123.
            if (!yes)
                end(R::S51_52_55);
            else if (fieldComplete)
                end(R::S121_122_124_125);
            else
                end(harmfulWhenIncomplete ? R::S111to116orGroup42 : R::S117_118_123);
            break;
        case 15:
            to(yes ? 18 : 21);
            break;
        case 18:
            to(yes ? 24 : 21);
            break;
        case 21:
            yes ? end(R::Group21) : to(27);
            break;
        case 24:
            yes ? to(33) : end(R::S242to244_247_248_442);
            break;
        case 27:
            yes ? end(R::S221) : to(30);
            break;
        case 30:
            yes ? to(36) : end(R::S222to224);
            break;
        case 33:
            yes ? to(39) : end(R::S249);
            break;
        case 36:
            yes ? to(42) : end(R::S225_226or431_53_54);
            break;
        case 39:
            end(yes ? R::Class3 : R::S2410_445_53_54);
            break;
        case 42:
            yes ? to(45) : end(R::S231to233or432_433);
            break;
        case 45:
            yes ? end(R::S241_441) : to(48);
            break;
        case 48:
            yes ? end(R::S245_443) : to(51);
            break;
        case 51:
            yes ? end(R::S246_444) : to(54);
            break;
        case 54:
            end(yes ? R::S2411_2412 : R::Class3);
            break;
        }
    }
    return at;
}

QString answerWord(bool yes) { return yes ? QStringLiteral("Да") : QStringLiteral("Нет"); }

QString answerWords(const QList<bool> &answers)
{
    QStringList words;
    for (const bool yes : answers)
        words.append(answerWord(yes));
    return words.join(QStringLiteral(", "));
}

std::optional<QList<bool>> answersFromWords(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QList<bool> answers;
    // Empty parts are skipped, so blank text gives an empty list, not a failure.
    for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
        // The match is exact, case included: «да» is refused.
        if (word == answerWord(true))
            answers.append(true);
        else if (word == answerWord(false))
            answers.append(false);
        else
            return std::nullopt;
    }
    return answers;
}

} // namespace orvanta
