// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/su_field.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orvanta::training {

// What the trainer shows of the model step, as one value.
struct ModelStepView {
    bool asking = false; // the line and its buttons are open
    bool walkOpen = false; // the step is over: the walk may begin
    QStringList differences; // of the last model checked, one a line
    QString error; // the line checked does not read, or is empty
    QString key; // the key model as written, once it may be seen
    QString notice; // what the trainer says, differences one a line
    int wrongTries = 0;

    bool operator==(const ModelStepView &) const = default;
};

// The step before a problem's walk: the student writes the «Было» model,
// which is compared with the key by structure. A model that does not read
// or is empty is told and does not count as a try. A right model, or a
// second wrong one, shows the key and opens the walk; so does skipping,
// without the key.
class ModelStep {
public:
    // The key as the problem file gives it; a key that does not read, or an
    // empty one, leaves nothing to ask.
    explicit ModelStep(QString key);

    // Whether there is a key to ask for.
    bool hasKey() const { return key_.has_value(); }

    void check(const QString &typed);
    void skip();

    ModelStepView view() const;
    // Whether the model was right the first time it was checked: none
    // while asking and when skipped or there is no key.
    std::optional<bool> rightFirstTime() const;

    // Two wrong models show the key.
    static constexpr int Tries = 2;

private:
    enum class Stage { Asking, Right, Shown, Skipped };

    QString keyText_;
    std::optional<model::Model> key_;
    Stage stage_ = Stage::Asking;
    int wrongTries_ = 0;
    QStringList differences_;
    QString told_; // a line that did not read, or was empty
};

} // namespace orvanta::training
