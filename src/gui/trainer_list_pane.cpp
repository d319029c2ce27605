// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/trainer_list_pane.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace orvanta {

// Builds the pane with the list of problems and its two filter boxes, and redraws it from a page
// view. draw() fills the boxes and the list with their signals blocked, so slots connected to them
// by the owner are not set off by a redraw. chosenFilter() goes the other way and reads the boxes
// through their item data, where 0 stands for no restriction. The pane keeps no copy of the view,
// so what it shows lasts until the next draw().
TrainerListPane::TrainerListPane(QWidget *parent)
    : QWidget(parent), list_(new QListWidget), faults_(new QLabel), levelBox_(new QComboBox), classBox_(new QComboBox),
      shuffle_(new QPushButton(QStringLiteral("&Перемешать"))), count_(new QLabel),
      startButton_(new QPushButton(QStringLiteral("Решать"))),
      forget_(new QPushButton(QStringLiteral("Забыть результаты…"))),
      saveResults_(new QPushButton(QStringLiteral("Сохранить результаты…")))
{
    auto *listLabel = new QLabel(QStringLiteral("&Задачи:"));
    listLabel->setBuddy(list_);
    list_->setAccessibleName(QStringLiteral("Задачи"));
    faults_->setWordWrap(true);
    faults_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until draw() has unread files to name.
    faults_->setVisible(false);

    // The filter: «все» or one level, «все» or one class.
    auto *levelLabel = new QLabel(QStringLiteral("&Уровень:"));
    levelLabel->setBuddy(levelBox_);
    levelBox_->setAccessibleName(QStringLiteral("Уровень"));
    // The number stored with the item is what the filter uses, not its text; draw() finds the item
    // again by the same number.
    levelBox_->addItem(QStringLiteral("все"), 0);
    for (int level = training::LowestLevel; level <= training::HighestLevel; ++level)
        levelBox_->addItem(QString::number(level), level);
    auto *classLabel = new QLabel(QStringLiteral("&Класс:"));
    classLabel->setBuddy(classBox_);
    classBox_->setAccessibleName(QStringLiteral("Класс стандарта решения"));
    classBox_->addItem(QStringLiteral("все"), 0);
    for (int standardClass = 1; standardClass <= 5; ++standardClass)
        classBox_->addItem(QString::number(standardClass), standardClass);
    shuffle_->setAccessibleDescription(QStringLiteral("Задачи в новом случайном порядке"));
    auto *filterLine = new QHBoxLayout;
    filterLine->addWidget(levelLabel);
    filterLine->addWidget(levelBox_);
    filterLine->addWidget(classLabel);
    filterLine->addWidget(classBox_);
    filterLine->addStretch();
    filterLine->addWidget(shuffle_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filterLine);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 1);
    layout->addWidget(count_);
    layout->addWidget(faults_);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(startButton_);
    listButtons->addWidget(forget_);
    layout->addLayout(listButtons);
    layout->addWidget(saveResults_);

    list_->installEventFilter(this);
}

training::ProblemFilter TrainerListPane::chosenFilter() const
{
    // A box with no current item gives an invalid value, which toInt() turns into 0, the same as
    // choosing «все».
    return training::ProblemFilter{levelBox_->currentData().toInt(), classBox_->currentData().toInt()};
}

void TrainerListPane::draw(const training::TrainerPageView &view)
{
    {
        const QSignalBlocker levels(levelBox_);
        const QSignalBlocker classes(classBox_);
        // A level that is not in the box makes findData() return -1, which leaves the box without
        // a choice.
        levelBox_->setCurrentIndex(levelBox_->findData(view.filter.level));
        classBox_->setCurrentIndex(classBox_->findData(view.filter.standardClass));
    }
    {
        const QSignalBlocker blocker(list_);
        // The items are rebuilt only when their number changes. Otherwise they are updated in
        // place, so the current row and the scroll position survive a redraw.
        if (list_->count() != view.rows.size()) {
            list_->clear();
            // Empty items are enough here, as the loop below gives each its text and condition.
            for (qsizetype i = 0; i < view.rows.size(); ++i)
                list_->addItem(QString());
        }
        for (int row = 0; row < list_->count(); ++row) {
            QListWidgetItem *item = list_->item(row);
            if (item->text() != view.rows[row].text)
                item->setText(view.rows[row].text);
            // A screen reader reads the condition with the problem's name.
            if (item->data(Qt::AccessibleDescriptionRole).toString() != view.rows[row].condition)
                item->setData(Qt::AccessibleDescriptionRole, view.rows[row].condition);
        }
        // Done after the rows exist, since a rebuild drops the current row. A negative row in the
        // view leaves the list's own choice alone.
        if (view.currentRow >= 0 && list_->currentRow() != view.currentRow)
            list_->setCurrentRow(view.currentRow);
    }
    count_->setText(view.count);
    faults_->setVisible(!view.unread.isEmpty());
    // Set even when nothing is unread; the label is hidden then, so the bare heading is not seen.
    faults_->setText(QStringLiteral("Не загружены:\n") + view.unread.join(u'\n'));
    startButton_->setEnabled(view.startEnabled);
}

// A list that takes the focus tells a screen reader of itself, not of its
// current row; the row is told once the list has the focus.
bool TrainerListPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::FocusIn) {
        // The filter runs before the list has handled the event, so the row is told from the event
        // loop afterwards. With the pane as context, the call is dropped if the pane is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            // Checked when the timer fires and not when it is set, because the focus may have
            // moved on or the list been emptied in between.
            if (!list_->hasFocus() || list_->currentRow() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(list_, QAccessible::Focus);
            // Names the row as a child of the list, so the event speaks of that item and not of
            // the list itself.
            focus.setChild(list_->currentRow());
            QAccessible::updateAccessibility(&focus);
        });
    }
    // The focus event is passed on, so the list still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace orvanta
