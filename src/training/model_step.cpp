// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/model_step.h"

#include "model/comparison.h"
#include "model/notation.h"

namespace orvanta::training {

// A key that reads and is not empty leaves the step in Asking; otherwise key_ stays unset and the
// step starts as Skipped, so the walk is open at once. The text is read from keyText_ because
// `key` has already been moved from.
ModelStep::ModelStep(QString key) : keyText_(std::move(key))
{
    const model::ModelRead read = model::readModel(keyText_);
    if (read.ok() && !read.model.isEmpty())
        key_ = read.model;
    else
        stage_ = Stage::Skipped;
}

void ModelStep::check(const QString &typed)
{
    // Past this guard key_ is set, since the constructor leaves Asking in place only together with
    // a key; the dereference below relies on it.
    if (stage_ != Stage::Asking)
        return;
    told_.clear();
    const model::ModelRead read = model::readModel(typed);
    // Both early returns come before the counter, so an unreadable or empty line costs no try, and
    // the differences of the last model compared are kept.
    if (!read.ok()) {
        told_ = QStringLiteral("Модель не читается: %1.").arg(read.error->toString());
        return;
    }
    if (read.model.isEmpty()) {
        told_ = QStringLiteral("В модели нет ни веществ, ни полей: запишите ее знаками, например П -> В2 -> В1.");
        return;
    }
    differences_ = model::compareWithKey(read.model, *key_);
    if (differences_.isEmpty()) {
        stage_ = Stage::Right;
        return;
    }
    // With Tries at 2, the first wrong model leaves the stage at Asking and the second moves it to
    // Shown.
    ++wrongTries_;
    if (wrongTries_ >= Tries)
        stage_ = Stage::Shown;
}

void ModelStep::skip()
{
    if (stage_ == Stage::Asking)
        stage_ = Stage::Skipped;
}

ModelStepView ModelStep::view() const
{
    ModelStepView view;
    view.asking = stage_ == Stage::Asking;
    view.walkOpen = !view.asking;
    view.wrongTries = wrongTries_;
    if (view.asking)
        view.error = told_;
    if (stage_ == Stage::Right || stage_ == Stage::Shown)
        view.key = keyText_;
    if (stage_ != Stage::Right)
        view.differences = differences_;
    const QString differences = QStringLiteral("Модель отличается от ключа:\n%1").arg(differences_.join(u'\n'));
    switch (stage_) {
    case Stage::Asking:
        // told_ goes first: after one wrong model and then an unreadable line, the notice is about
        // the line just typed, not the older differences.
        if (!told_.isEmpty())
            view.notice = told_;
        else if (wrongTries_ > 0)
            view.notice = differences + QStringLiteral("\nИсправьте модель и проверьте снова.");
        else
            view.notice = QStringLiteral("Сначала модель «Было»: запишите ее и нажмите Enter. "
                                         "«Без модели» — сразу к вопросам.");
        break;
    case Stage::Right:
        view.notice = QStringLiteral("Модель верна. Ключ: %1.").arg(keyText_);
        break;
    case Stage::Shown:
        view.notice = differences + QStringLiteral("\nКлюч: %1.").arg(keyText_);
        break;
    case Stage::Skipped:
        // An unset key_ tells a step that never had a key, which says nothing, from one the
        // student skipped.
        view.notice = key_ ? QStringLiteral("Без модели.") : QString();
        break;
    }
    return view;
}

std::optional<bool> ModelStep::rightFirstTime() const
{
    // Right on the second try has wrongTries_ at 1 and Shown has it at 2, so both give false.
    if (stage_ == Stage::Right || stage_ == Stage::Shown)
        return wrongTries_ == 0;
    return std::nullopt;
}

} // namespace orvanta::training
