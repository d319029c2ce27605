// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scale_menu.h"

#include "gui/saving.h"
#include "toolkit/form.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace orvanta {

namespace {

// Builds the scale submenu and keeps its entries, the form's scale and the stored setting in step.
// An entry or key calls choose, which stores the new percent and calls show; show marks the step,
// enables the step keys, scales the form and then emits scaled. steps_now_ is the one state the
// rest follows.
const QString ScaleKey = QStringLiteral("window/scale");

QAction *newAction(QObject *parent, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, parent);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace

ScaleMenu::ScaleMenu(tk::TForm &form, QObject *parent)
    : QObject(parent), form_(form),
      steps_now_(tk::ScaleSteps::fromKept(QSettings(settingsPath(), QSettings::IniFormat).value(ScaleKey))),
      menu_(std::make_unique<QMenu>(QStringLiteral("Масштаб"))), group_(new QActionGroup(this)),
      enlarge_(newAction(this, QStringLiteral("Увеличить"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)})),
      reduce_(newAction(this, QStringLiteral("Уменьшить"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}))
{
    for (const int percent : tk::ScaleSteps::percents()) {
        QAction *step = newAction(this, tk::ScaleSteps::text(percent), {});
        step->setCheckable(true);
        // The group is exclusive, so checking one step unchecks the last.
        group_->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { choose(percent); });
        steps_ << step;
    }
    // Ctrl+0 relies on the designed size being first in percents().
    steps_.constFirst()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    menu_->addActions(steps_);
    menu_->addSeparator();
    menu_->addAction(enlarge_);
    menu_->addAction(reduce_);
    connect(enlarge_, &QAction::triggered, this, [this] { choose(steps_now_.larger().percent()); });
    connect(reduce_, &QAction::triggered, this, [this] { choose(steps_now_.smaller().percent()); });
    // Called directly, since choose() returns early when the scale is unchanged and the kept one
    // would not reach the form.
    show();
}

// Defined here, where QMenu is a complete type, as the unique_ptr needs to delete it.
ScaleMenu::~ScaleMenu() = default;

QList<QAction *> ScaleMenu::keyedActions() const { return {steps_.constFirst(), enlarge_, reduce_}; }

void ScaleMenu::choose(int percent)
{
    const tk::ScaleSteps chosen(percent);
    if (chosen.percent() == steps_now_.percent())
        return;
    steps_now_ = chosen;
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QSettings(settingsPath(), QSettings::IniFormat).setValue(ScaleKey, chosen.percent());
    show();
}

void ScaleMenu::show()
{
    const tk::ScaleView now = steps_now_.view();
    // setChecked() does not emit triggered, so this does not lead back into choose(). The percent
    // must be one of percents(), or the index is -1.
    steps_.at(tk::ScaleSteps::percents().indexOf(now.percent))->setChecked(true);
    enlarge_->setEnabled(now.canEnlarge);
    reduce_->setEnabled(now.canReduce);
    form_.setScale(steps_now_.factor());
    Q_EMIT scaled();
}

} // namespace orvanta
