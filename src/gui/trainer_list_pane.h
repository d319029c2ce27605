// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/trainer_page.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvanta {

// The trainer's list of problems: the filter «Уровень» and «Класс»,
// «Перемешать», the rows with each result, «Задач: N из M», the files left
// out with the reason of each, and the buttons under the list. It draws a
// training::TrainerPageView; the window connects its controls.
class TrainerListPane : public QWidget {
    Q_OBJECT

public:
    explicit TrainerListPane(QWidget *parent = nullptr);

    void draw(const training::TrainerPageView &view);
    // The filter as chosen in the two boxes.
    training::ProblemFilter chosenFilter() const;

    QListWidget *problemList() const { return list_; }
    QComboBox *levelFilter() const { return levelBox_; }
    QComboBox *classFilter() const { return classBox_; }
    QPushButton *shuffleButton() const { return shuffle_; }
    QLabel *countLabel() const { return count_; }
    QPushButton *startButton() const { return startButton_; }
    QPushButton *forgetButton() const { return forget_; }
    QPushButton *saveResultsButton() const { return saveResults_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *list_;
    QLabel *faults_;
    QComboBox *levelBox_;
    QComboBox *classBox_;
    QPushButton *shuffle_;
    QLabel *count_;
    QPushButton *startButton_;
    QPushButton *forget_;
    QPushButton *saveResults_;
};

} // namespace orvanta
