// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/desk.h"
#include "gui/model_drill_tab.h"
#include "gui/spoken_notice.h"
#include "gui/trainer_list_pane.h"
#include "gui/trainer_problem_pane.h"
#include "training/problem_set.h"
#include "training/results.h"
#include "training/trainer_page.h"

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
// (ModelDrillTab); its third, «Какой это стандарт?», asks the standard of an
// example (StandardQuizPage). The problems are listed in an order drawn
// from a seed (without one, in the files' order) and filtered by level and
// class; the filter is kept with the results.
//
// What the first tab shows is training::TrainerPage's view, drawn by the
// list pane and the problem pane; the window turns clicks, keys and the
// main window's walk into calls on it.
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

    // What the problems' tab shows.
    training::TrainerPageView view() const { return page_.view(); }

    // For tests: the parts of the window.
    QListWidget *problemList() const { return listPane_->problemList(); }
    QTextBrowser *page() const { return problemPane_->page(); }
    QLabel *notice() const { return notice_; }
    QPushButton *stepBackButton() const { return problemPane_->stepBackButton(); }
    QPushButton *goOnButton() const { return problemPane_->goOnButton(); }
    QListWidget *standardList() const { return problemPane_->standardList(); }
    const training::Attempt *attempt() const { return page_.attempt(); }
    QLineEdit *modelEdit() const { return problemPane_->modelEdit(); }
    QPushButton *checkModelButton() const { return problemPane_->checkModelButton(); }
    QPushButton *withoutModelButton() const { return problemPane_->withoutModelButton(); }
    QPushButton *saveResultsButton() const { return listPane_->saveResultsButton(); }
    QTabWidget *tabs() const { return tabs_; }
    QListWidget *drillList() const { return drillTab_->list(); }
    QTextBrowser *drillPage() const { return drillTab_->page(); }
    QLineEdit *drillBefore() const { return drillTab_->before(); }
    QLineEdit *drillAfter() const { return drillTab_->after(); }
    QPushButton *drillCheckButton() const { return drillTab_->checkButton(); }
    QPushButton *drillNextButton() const { return drillTab_->nextButton(); }
    QComboBox *levelFilter() const { return listPane_->levelFilter(); }
    QComboBox *classFilter() const { return listPane_->classFilter(); }
    QPushButton *shuffleButton() const { return listPane_->shuffleButton(); }
    QLabel *countLabel() const { return listPane_->countLabel(); }
    // The problem at a row of the list, an index into the problems; -1 for none.
    int problemAt(int row) const { return page_.problemAt(row); }
    StandardQuizPage *quizPage() const { return quizPage_; }

    // Below this width the list goes above the page.
    int narrowBelow() const override;
    QSize leastSize(bool narrow) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Draws the page's view; a notice said anew is spoken.
    void draw();
    // Says a line of the drill, the quiz or a save in the notice.
    void announce(const QString &text);
    // The walk of the problem started begins: the main window back at the
    // first question.
    void beginWalk();
    // After the model step moved: the walk begins, or the model is asked again.
    void modelStepMoved(bool walkBegins);
    void follow();
    void stepBack();
    void goOnOwnWay();
    void forgetResults();
    // «Сохранить результаты…»: the results of every problem tried, with the
    // student's name, as a text file a teacher's class table reads.
    void saveResults();
    void openStandard(QListWidgetItem *item);

    const WalkRecord &record_;
    training::TrainerPage page_;
    int told_ = 0; // the page's notices spoken

    QTabWidget *tabs_;
    QSplitter *splitter_;
    TrainerListPane *listPane_;
    TrainerProblemPane *problemPane_;
    ModelDrillTab *drillTab_;
    StandardQuizPage *quizPage_;
    SpokenNotice *notice_;
};

} // namespace orvanta
