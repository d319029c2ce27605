// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/attempt.h"
#include "training/problem_set.h"
#include "training/results.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QTextBrowser;

namespace orvanta {

class WalkRecord;

// «Тренажёр»: the training problems with the student's result for each.
// The student chooses one, reads its condition and answers in the main
// window; after each answer the trainer compares the walk with the
// problem's, marks an answer that agrees and, at the first that does not,
// shows that step's reasoning and offers to step back or to go on. At the
// recommendation it shows the solution, the standards to open and the
// score, which is kept between runs.
class TrainerWindow : public QWidget {
    Q_OBJECT

public:
    TrainerWindow(const WalkRecord &record, training::ProblemSet problems, training::Results results,
                  QWidget *parent = nullptr);

    // What the trainer asks of the main window: replay these answers (none:
    // back to the first question), choose this catalogue row, take the
    // keyboard.
    std::function<void(const QList<bool> &answers)> replay;
    std::function<void(const QString &entry)> open;
    std::function<void()> returnToMain;

    // Starts an attempt at the problem at this row of the list.
    void start(int row);
    // Adds the menu's actions, which act on the main window, so that their
    // shortcuts work here too.
    void addWindowActions(const QList<QAction *> &actions);

    // For tests: the parts of the window.
    QListWidget *problemList() const { return list_; }
    QTextBrowser *page() const { return page_; }
    QLabel *notice() const { return notice_; }
    QPushButton *stepBackButton() const { return stepBack_; }
    QPushButton *goOnButton() const { return goOn_; }
    QListWidget *standardList() const { return standards_; }
    const training::Attempt *attempt() const { return attempt_ ? &*attempt_ : nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();
    void render();
    // Sets the notice and shows it anew, so that a screen reader speaks it.
    void announce(const QString &text);
    void refreshResults();
    void stepBackToMiss();
    void goOnOwnWay();
    void forgetResults();
    void openStandard(QListWidgetItem *item);

    const WalkRecord &record_;
    training::ProblemSet problems_;
    training::Results results_;
    std::optional<training::Attempt> attempt_;
    int attemptRow_ = -1;
    bool ownWay_ = false; // the student chose to go on from a miss
    int answersAnnounced_ = -1; // how many answers the notice has spoken of

    QSplitter *splitter_;
    QListWidget *list_;
    QLabel *faults_;
    QPushButton *startButton_;
    QPushButton *forget_;
    QTextBrowser *page_;
    QPushButton *stepBack_;
    QPushButton *goOn_;
    QLabel *standardsLabel_;
    QListWidget *standards_;
    QLabel *notice_;
};

} // namespace orvanta
