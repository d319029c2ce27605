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
    QList<ProblemStep> steps;
    QString recommendation;
    QString solution;

    QList<bool> answers() const;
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
// questionnaire: the answers must follow the question tree to its end, and
// the end must be the stated recommendation.
ProblemRead readProblem(const QByteArray &bytes, const QString &file);

// The levels a problem may have; a file without «Уровень:» is of the first.
inline constexpr int LowestLevel = 1;
inline constexpr int HighestLevel = 3;

// The keys a problem file's lines start with; «Уровень:» and «Модель:» may
// be left out.
namespace keys {
inline const QString Title = QStringLiteral("Задача:");
inline const QString Level = QStringLiteral("Уровень:");
inline const QString Condition = QStringLiteral("Условие:");
inline const QString Model = QStringLiteral("Модель:");
inline const QString Answer = QStringLiteral("Ответ:");
inline const QString Recommendation = QStringLiteral("Рекомендация:");
inline const QString Solution = QStringLiteral("Решение:");
} // namespace keys

} // namespace orvanta::training
