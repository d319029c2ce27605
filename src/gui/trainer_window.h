// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/desk.h"
#include "gui/spoken_notice.h"
#include "training/attempt.h"
#include "training/model_drill.h"
#include "training/model_step.h"
#include "training/problem_order.h"
#include "training/problem_set.h"
#include "training/results.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;

namespace orvanta {

class StandardQuizPage;
class WalkRecord;

// «Тренажёр»: the training problems with the student's result for each.
// The student chooses one and reads its condition; a problem with a key
// model asks first for the model «Было» (training::ModelStep), then the
// student answers in the main window; after each answer the trainer
// compares the walk with the problem's, marks an answer that agrees and, at
// the first that does not, shows that step's reasoning and offers to step
// back or to go on. At the recommendation it shows the solution, the
// standards to open and the score, which is kept between runs. Its second
// tab, «Модель по примеру», drills the models of the catalogue's examples
// (training::ModelDrill), read from the descriptions when first shown; its
// third, «Какой это стандарт?», asks the standard of an example
// (StandardQuizPage). The problems are listed in an order drawn from a seed
// (without one, in the files' order) and filtered by level and class; the
// filter is kept with the results.
class TrainerWindow : public QWidget, public NarrowingWindow {
    Q_OBJECT

public:
    TrainerWindow(const WalkRecord &record, training::ProblemSet problems, training::Results results,
                  std::optional<quint32> seed = std::nullopt, QWidget *parent = nullptr);

    // What the trainer asks of the main window: replay these answers (none:
    // back to the first question), choose this catalogue row, take the
    // keyboard.
    std::function<void(const QList<bool> &answers)> replay;
    std::function<void(const QString &entry)> open;
    std::function<void()> returnToMain;
    // The student's name for the results saved (the hand-in's, asked for
    // once while none is kept).
    std::function<QString()> student;

    // Starts an attempt at the problem at this row of the list as shown.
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
    QLineEdit *modelEdit() const { return modelEdit_; }
    QPushButton *checkModelButton() const { return checkModel_; }
    QPushButton *withoutModelButton() const { return withoutModel_; }
    QPushButton *saveResultsButton() const { return saveResults_; }
    QTabWidget *tabs() const { return tabs_; }
    QListWidget *drillList() const { return drillList_; }
    QTextBrowser *drillPage() const { return drillPage_; }
    QLineEdit *drillBefore() const { return drillBefore_; }
    QLineEdit *drillAfter() const { return drillAfter_; }
    QPushButton *drillCheckButton() const { return drillCheck_; }
    QPushButton *drillNextButton() const { return drillNext_; }
    QComboBox *levelFilter() const { return levelBox_; }
    QComboBox *classFilter() const { return classBox_; }
    QPushButton *shuffleButton() const { return shuffle_; }
    QLabel *countLabel() const { return count_; }
    // The problem at a row of the list, an index into the problems; -1 for none.
    int problemAt(int row) const { return row >= 0 && row < listed_.problems.size() ? listed_.problems[row] : -1; }
    StandardQuizPage *quizPage() const { return quizPage_; }

    // Below this width the list goes above the page.
    int narrowBelow() const override;
    QSize leastSize(bool narrow) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildDrill();
    // The walk of the problem started: after its model step, if it has one.
    void beginWalk();
    void checkModel();
    void skipModel();
    void modelStepMoved();
    void follow();
    void render();
    // Sets the notice and shows it anew, so that a screen reader speaks it.
    void announce(const QString &text);
    void refreshResults();
    // Lists what the filter leaves in the order, the problem shown before
    // kept current where it is still listed.
    void relist();
    void filterChosen();
    void reshuffle();
    int numberOf(int problem) const;
    void stepBackToMiss();
    void goOnOwnWay();
    void forgetResults();
    // «Сохранить результаты…»: the results of every problem tried, with the
    // student's name, as a text file a teacher's class table reads.
    void saveResults();
    void openStandard(QListWidgetItem *item);
    // The drill: its examples read when its tab is first shown.
    void loadDrill();
    void showExample(int example);
    void checkExample();
    void renderDrill();
    void refreshDrillScores();

    const WalkRecord &record_;
    training::ProblemSet problems_;
    training::Results results_;
    std::optional<training::ModelStep> modelStep_; // of the problem at attemptRow_
    bool modelUnsaved_ = false;
    std::optional<training::Attempt> attempt_;
    int attemptRow_ = -1; // the problem of the attempt, an index into the problems
    bool ownWay_ = false; // the student chose to go on from a miss
    int answersAnnounced_ = -1; // how many answers the notice has spoken of

    QList<int> order_; // every problem, in the order offered
    training::ProblemFilter filter_;
    training::ProblemListView listed_;

    QTabWidget *tabs_;
    QSplitter *splitter_;
    QListWidget *list_;
    QLabel *faults_;
    QComboBox *levelBox_;
    QComboBox *classBox_;
    QPushButton *shuffle_;
    QLabel *count_;
    QPushButton *startButton_;
    QPushButton *forget_;
    QPushButton *saveResults_;
    QTextBrowser *page_;
    QWidget *modelRow_;
    QLineEdit *modelEdit_;
    QPushButton *checkModel_;
    QPushButton *withoutModel_;
    QPushButton *stepBack_;
    QPushButton *goOn_;
    QLabel *standardsLabel_;
    QListWidget *standards_;

    training::ModelDrill drill_;
    bool drillLoaded_ = false;
    QSplitter *drillSplitter_;
    QListWidget *drillList_;
    QTextBrowser *drillPage_;
    QLineEdit *drillBefore_;
    QLineEdit *drillAfter_;
    QPushButton *drillCheck_;
    QPushButton *drillNext_;

    StandardQuizPage *quizPage_;
    SpokenNotice *notice_;
};

} // namespace orvanta
