// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/su_field.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace orvanta::model {

// Where a model line cannot be read, and what was expected there.
struct ReadError {
    int position = 0; // the character, from 1
    QString message;

    // "Позиция 12: после «->» нужно вещество или поле".
    QString toString() const;
    bool operator==(const ReadError &) const = default;
};

struct ModelRead {
    Model model;
    std::optional<ReadError> error;

    bool ok() const { return !error.has_value(); }
};

// Reads one model in the course's notation: substances В1, В2, В3 with
// primes and additives (В1', В2(В3), (В1 + Ф)), fields П, П1, П(мех) …,
// links «->», «- ->», «~>», «<->», «<- ->» and «против», chains separated
// by «,», «;» or «и». Words in parentheses after a blank explain the
// element before them; words after a colon, or between the chains, are
// remarks. Small letters and a Latin B are read as the capitals.
ModelRead readModel(QStringView text);

// A model found in a text: «Было:» or «Стало:», where its model starts in
// the text, and the model's own text. «Стало (1.2.1):» names the standard
// applied.
struct ModelText {
    bool after = false; // «Стало»
    QString standard; // "1.2.1" when named
    int start = 0; // index of the model's first character in the text
    QString text;
    bool operator==(const ModelText &) const = default;
};

// Every «Было: …» and «Стало: …» in a text (a line of a description, a
// problem's solution, what a student typed). A model runs to the end of its
// sentence, or to «Стало» after «Было», or to the closing quote when the
// keyword follows «.
QList<ModelText> findModels(QStringView text);

// A model text cut at its «или» and «либо»: the alternatives a standard's
// model names («П -> В2 - -> В1 или неполный веполь В1»).
QStringList alternatives(QStringView text);

// The models of a text read: each with its error placed in the whole text.
struct ChangeRead {
    std::optional<Model> before;
    std::optional<Model> after;
    QString standard;
    std::optional<ReadError> error; // the first one
};
ChangeRead readChange(QStringView text);

} // namespace orvanta::model
