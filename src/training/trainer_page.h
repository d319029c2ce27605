// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/attempt.h"
#include "training/model_step.h"
#include "training/problem_order.h"
#include "training/problem_set.h"
#include "training/results.h"
#include "training/walk_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvanta::training {

// One row of the problem list: "3. Чайник — 1 из 2 шагов", and the
// condition a screen reader reads with it.
struct TrainerListRow {
    QString text;
    QString condition;

    bool operator==(const TrainerListRow &) const = default;
};

// One answered step of the attempt on the page: the question, the
// student's answer, the key's («Да», «Нет», empty past the key's walk),
// the mark («✓ верно», «✗ в задаче «Да»», «своим путем») and, under the
// step missed, the key's reasoning.
struct TrainerStepRow {
    QString question;
    QString answer;
    QString key;
    QString mark;
    QString reasoning;

    bool operator==(const TrainerStepRow &) const = default;
};

// What the trainer's «Задачи» tab shows, as one value: the list with its
// filter, the files left out, the page of the problem chosen with the
// steps of the attempt, the buttons offered, and the notice.
struct TrainerPageView {
    QList<TrainerListRow> rows;
    int currentRow = -1;
    ProblemFilter filter;
    QString count; // "Задач: 1 из 3"
    QStringList unread; // "02.txt:5: reason", one a file left out
    bool startEnabled = false; // «Решать»

    // No problem chosen: "Задач нет.", "Таких задач нет: …" or empty.
    QString empty;
    QString title; // "1. Чайник"
    int level = 0; // shown above the condition from level 2
    QString condition;
    ModelStepView model; // the model «Было» asked before the walk
    bool startHint = false; // «Enter или «Решать» — начать…»
    bool attemptShown = false; // the attempt is at the problem chosen
    QString best; // the best result, when no attempt at it is shown
    QList<TrainerStepRow> steps;
    // Back at a question missed before: its number (0 for none), the key's
    // answer and reasoning, kept in view until it is answered again.
    int again = 0;
    QString againKey;
    QString againReasoning;
    // The end of the problem's walk reached: its recommendation, the key
    // model, the other walks' recommendations, the solution and the score.
    QString agreed;
    QString keyModel;
    QStringList otherRecommendations;
    QString solution;
    QString result;
    // Another recommendation reached: it, the problem's, the question to
    // go back to.
    QString reached;
    QString keyRecommendation;
    int backTo = 0;

    bool stepBack = false; // «Шаг назад»
    bool goOn = false; // «Продолжить по своему ответу»
    bool standardsShown = false; // «Стандарты рекомендации:» and its list
    QStringList standards; // the catalogue rows the recommendation names

    QString notice; // the line spoken

    bool operator==(const TrainerPageView &) const = default;
    // A part a line, for a failure's message.
    QString toString() const;
};

char *toString(const TrainerPageView &view);

// The trainer's problems tab without a window: the list in its order and
// filter, the problem chosen, its model step and the attempt following the
// student's walk in the main window, the results kept. The window draws
// view() and turns clicks and keys into the calls below; what it must do
// to the main window (start a walk afresh, replay the answers of a step
// back) the calls return.
class TrainerPage {
public:
    // Lists the problems shuffled by `seed` (in the files' order without
    // one), filtered as the results keep it.
    TrainerPage(ProblemSet problems, Results results, std::optional<quint32> seed);

    TrainerPageView view() const;
    // Grows each time the notice is said, the same text too, so that a
    // screen reader speaks it again.
    int told() const { return told_; }

    const QList<Problem> &problems() const { return problems_.problems; }
    Results &results() { return results_; }
    const Attempt *attempt() const { return attempt_ ? &*attempt_ : nullptr; }
    // The problem at a row of the list as shown, an index into problems();
    // -1 for none.
    int problemAt(int row) const;

    // The row chosen in the list.
    void choose(int row);
    // Starts an attempt at the problem at the row. True when its walk
    // begins now, from the first question; false while its model is asked
    // (or there is no such row).
    bool start(int row);
    // The model step: a model checked, or skipped. True when the walk
    // begins now.
    bool checkModel(const QString &typed);
    bool skipModel();
    // The student's walk in the main window changed.
    void follow(const RecordedWalk &walk);
    // «Шаг назад»: the answers to replay, up to the step missed; none when
    // no step is missed.
    std::optional<QList<bool>> stepBack() const;
    // «Продолжить по своему ответу».
    void goOnOwnWay();
    // The catalogue row at a row of the recommendation's standards, or empty.
    QString standardAt(int row) const;

    void setFilter(const ProblemFilter &filter);
    void reshuffle(quint32 seed);
    // Forgets the results; false if their file stays.
    bool forgetResults();
    // Says a line of the trainer's own (the drill, the quiz, a save).
    void tell(const QString &text);

private:
    void relist();
    // The list's rows anew, after the list or a result changed.
    void refreshRows();
    int numberOf(int problem) const;
    bool beginWalk();
    bool modelStepMoved();

    ProblemSet problems_;
    Results results_;
    QList<int> order_; // every problem, in the order offered
    ProblemFilter filter_;
    ProblemListView listed_;
    QList<TrainerListRow> rows_;
    int currentRow_ = -1;

    std::optional<ModelStep> modelStep_; // of the problem at attemptIndex_
    bool modelUnsaved_ = false;
    std::optional<Attempt> attempt_;
    int attemptIndex_ = -1;
    bool ownWay_ = false; // the student chose to go on from a miss
    RecordedWalk walk_;
    int answersTold_ = -1; // how many answers the notice has spoken of

    QString notice_;
    int told_ = 0;
};

} // namespace orvanta::training
