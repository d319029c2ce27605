// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/facts.h"
#include "model/notation.h"
#include "model/standard_models.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvanta::model {

// One answer of the walk, for the desk to hold against the model.
struct AnsweredQuestion {
    int question = 0; // the question's entry
    bool yes = false;
    bool operator==(const AnsweredQuestion &) const = default;
};

// What the model window shows, as one value: the models as read, the error
// of the line being typed, what the model says about the questions, where
// the walk's answers differ from it, the standards that fit it, and whether
// «Стало» is a change the standard named allows.
struct ModelDeskView {
    QString before; // the «Было» model's chains as read, empty when none
    QString after;
    QString error; // «Было, позиция 9: после «->» нужно вещество или поле»
    QStringList facts; // three lines: complete, harmful, ferromagnetic
    QStringList disagreements; // «Вопрос 2 («Проверьте полноту веполя»): …»
    QList<Suggestion> suggestions;
    QString recommendation; // the walk's, when it reached one
    QString standard; // the standard «Стало» applies, as typed
    QStringList changeMissing; // what the standard does that «Стало» does not
    QString spoken; // the model in words, for a screen reader

    bool operator==(const ModelDeskView &) const = default;
    QString toString() const;
};

// The model window's state without a window: the two lines the student
// types, the standard named and the walk's answers in; the view out.
class ModelDesk {
public:
    explicit ModelDesk(QList<StandardModel> standards = {});

    void setBefore(const QString &text);
    void setAfter(const QString &text);
    // The standard that «Стало» applies ("1.2.1"), empty for none.
    void setStandard(const QString &number);
    // The walk's answers so far, in order.
    void setWalk(const QList<AnsweredQuestion> &answers);
    // The recommendation the walk reached and the standards it names
    // ("1.2.1" …), to set beside the model's; empty while on the way.
    void setRecommendation(const QString &text, const QStringList &codes);
    // The standards' own models, for suggestions and the change check.
    void setStandards(QList<StandardModel> standards);

    const QString &beforeText() const { return beforeText_; }
    const QString &afterText() const { return afterText_; }
    std::optional<Model> before() const;
    ModelDeskView view() const;
    // For the status line: the first disagreement, or empty.
    QString firstDisagreement() const;

private:
    QList<StandardModel> standards_;
    QString beforeText_;
    QString afterText_;
    QString standard_;
    QList<AnsweredQuestion> walk_;
    QString recommendation_;
    QStringList recommended_;
};

// A model in words, sentence by sentence: «Поле П(мех) действует на В2
// (молоток). В2 действует на В1 (гвоздь).»
QString modelInWords(const Model &model);

} // namespace orvanta::model
