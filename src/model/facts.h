// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/su_field.h"

#include <QList>
#include <QString>

#include <optional>

namespace orvanta::model {

// What a model says about itself, each with the reason in one line, in the
// words of the questions the window asks.
struct Facts {
    bool complete = false;
    bool harmful = false;
    bool insufficient = false;
    bool ferromagnetic = false;
    bool needed = false; // an interaction is needed that no field gives
    bool measuring = false; // a field leaves the model: it carries news of a substance
    int substances = 0;
    int fields = 0;
    QStringList fieldKinds; // the kinds named, once each
    QString completeReason; // «В модели нет поля: веполь неполный»
    QString harmfulReason;
    QString ferromagneticReason;

    bool operator==(const Facts &) const = default;
};

Facts factsOf(const Model &model);

// The question entries whose answer a model decides: whether the Su-Field
// is complete, whether it has a harmful link, whether it has ferromagnetic
// substances.
inline constexpr int MeasurementQuestion = 1; // decided by the task, not the model
inline constexpr int CompletenessQuestion = 6;
inline constexpr int HarmQuestion = 9;
inline constexpr int FerromagneticQuestion = 15;

// What the model answers to a question of the walk, with the reason; none
// for a question the model does not decide.
struct ModelAnswer {
    bool yes = false;
    QString reason;
};
std::optional<ModelAnswer> modelAnswer(const Facts &facts, int question);

// Where a walk's answer differs from what the model says: «Вопрос «Проверьте
// полноту веполя»: ответ «Да», а по модели веполь неполный (В модели нет
// поля)». Empty when they agree or the model does not decide.
QString disagreement(const Facts &facts, int question, bool answered);

} // namespace orvanta::model
