// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/handed_walk.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta::training {

// A walk as the walk window lists it: each question asked (its paragraph,
// the answer and its entry), where the answer differs from the student's
// model (one note a step, empty where none), the recommendation reached
// and the catalogue rows opened.
struct RecordedWalk {
    QList<HandedStep> steps;
    QStringList notes;
    QString recommendation;
    QStringList opened;

    QList<bool> answers() const;
};

// One row of the walk window's tree, with what its buttons do there.
struct WalkRow {
    // 0: a walk; 1: a step, the next question, the recommendation or the
    // standards opened; 2: a note on a step or a standard recommended.
    int depth = 0;
    QString text;
    int walk = 0;
    // The answered step the row is of, -1 for none.
    int step = -1;
    // The catalogue row «Открыть стандарт» opens, empty for none.
    QString entry;
    bool expanded = false;
    // «А если…» on the row: the button's text, where the other answer
    // leads, and the answers it replays (empty off a step).
    QString whatIf;
    QString leads;
    QList<bool> whatIfAnswers;
    // «Продолжить этот ход»: a walk other than the live one.
    bool resumable = false;

    bool operator==(const WalkRow &) const = default;
};

// What the walk window shows, as one value: its rows in order (each after
// the row it belongs to) and the one chosen when they are listed anew.
struct WalkRowsView {
    QList<WalkRow> rows;
    int current = -1;

    bool operator==(const WalkRowsView &) const = default;
    // A row a line, indented by its depth, the chosen one marked with «>»,
    // «А если» with its answers.
    QString toString() const;
};

char *toString(const WalkRowsView &view);

// The rows of the walks of a session: live is the index of the walk being
// answered (the others are earlier ones, to compare and resume), or -1 for
// a walk handed in, shown alone.
WalkRowsView walkRows(const QList<RecordedWalk> &walks, int live);

// The question at a walk point with its hint lines, as one paragraph.
QString questionParagraph(int question);

} // namespace orvanta::training
