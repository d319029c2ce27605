// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/su_field.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvanta::model {

// A standard's own model, from its description: the number and title of its
// first line, and the «Было:» and «Стало:» of its «Модель.» section. A
// standard whose model is described in words only has none.
struct StandardModel {
    QString number; // "1.2.1"
    QString title;
    std::optional<Model> before; // the first of its alternatives
    std::optional<Model> after;
    QList<Model> beforeAlternatives; // all of them, the first included
};

// From the lines of a description; the number is empty when the first line
// does not start with one.
StandardModel standardModelOf(const QStringList &lines);

// A standard whose «Было» fits a student's model, and why.
struct Suggestion {
    QString number;
    QString title;
    int score = 0;
    QStringList reasons; // «неполный веполь», «вредная связь» …
    bool recommended = false; // the walk's recommendation names it too
    bool operator==(const Suggestion &) const = default;
};

// The standards whose «Было» models fit the student's model by structure
// (complete or not, a harmful or insufficient link, ferromagnetic
// substances, a field leaving the model, the kinds of fields, the same
// model as the standard's), best first; at most `limit`, only those that
// fit at all. Whether the task is one of measurement comes from the walk's
// first answer, when given: class 4 is for measurement only.
QList<Suggestion> suggestStandards(const Model &student, const QList<StandardModel> &standards, int limit = 10,
                                   std::optional<bool> measurement = std::nullopt);

// Whether a student's change from `before` to `after` is one the standard
// makes: each thing the standard's own «Было» → «Стало» does that the
// student's does not, in one line («1.2.1 вводит новое вещество, а в
// «Стало» его нет»). Empty when it fits or the standard has no model.
QStringList checkChange(const Model &before, const Model &after, const StandardModel &standard);

} // namespace orvanta::model
