// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvanta::training {

// One answer of a training problem's walk, with the reasoning from the
// problem's condition that leads to it.
struct ProblemStep {
    bool yes = false;
    QString reasoning;
    int line = 0; // where the step stands in its file, from 1
};

// One walk of a problem through the questions: its answers with their
// reasoning and the recommendation they end in.
struct ProblemWalk {
    QList<ProblemStep> steps;
    QString recommendation;

    QList<bool> answers() const;
};

// A training problem as a teacher writes it: a title, its level, a
// condition, the model before the solution, the walk through the questions
// with a reason for each answer, the recommendation the walk ends in and
// the solution.
struct Problem {
    QString file; // the file's name, without its folder
    QString title;
    // 1: the condition says what may be introduced; 2: the task in plain
    // engineering words, the student decides; 3: open, more than one
    // standard fits.
    int level = 1;
    QString condition;
    // The key model before the solution («Было»), in the notation of the
    // introduction's section 2; empty when the file gives none.
    QString model;
    // The walk: each answer with its reasoning, and the recommendation.
    QList<ProblemStep> steps;
    QString recommendation;
    // Level 3: the other walks accepted as well, each to a recommendation of
    // its own (written after «Или:»).
    QList<ProblemWalk> otherWalks;
    QString solution;

    QList<bool> answers() const;
    // The walk above and the other walks, in the file's order.
    QList<ProblemWalk> walks() const;
};

// What is wrong with a problem file, and where.
struct Finding {
    QString file;
    int line = 0; // 0: the file as a whole
    QString reason;

    // "file:line: reason", the form compilers use.
    QString toString() const;
};

// A problem file read: the problem, or the first fault found in it.
struct ProblemRead {
    Problem problem;
    Finding fault;

    bool ok() const { return fault.reason.isEmpty(); }
};

// The lines of a problem file's bytes: code page 1251 like the other texts,
// or UTF-8 when the bytes start with its byte order mark or are valid UTF-8
// beyond plain ASCII. CR LF, a lone CR and a lone LF each end a line. Empty
// when the bytes hold a NUL, which no text has.
std::optional<QStringList> problemLines(const QByteArray &bytes);

// Reads a problem from its file's bytes and checks it against the
// questionnaire: the answers of each walk must follow the question tree to
// its end, the end must be the walk's stated recommendation, and the walks
// of a problem end in different recommendations.
ProblemRead readProblem(const QByteArray &bytes, const QString &file);

// The levels a problem may have; a file without «Уровень:» is of the first.
inline constexpr int LowestLevel = 1;
inline constexpr int HighestLevel = 3;

// The keys a problem file's lines start with; «Уровень:» and «Модель:» may
// be left out. In a problem of level 3, a line «Или:» starts another walk:
// its «Ответ:» lines and its «Рекомендация:».
namespace keys {
inline const QString Title = QStringLiteral("Задача:");
inline const QString Level = QStringLiteral("Уровень:");
inline const QString Condition = QStringLiteral("Условие:");
inline const QString Model = QStringLiteral("Модель:");
inline const QString Answer = QStringLiteral("Ответ:");
inline const QString Recommendation = QStringLiteral("Рекомендация:");
inline const QString Or = QStringLiteral("Или:");
inline const QString Solution = QStringLiteral("Решение:");
} // namespace keys

} // namespace orvanta::training
