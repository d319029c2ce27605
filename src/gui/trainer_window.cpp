// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/trainer_window.h"

#include "gui/dialogs.h"
#include "gui/saving.h"
#include "gui/standard_quiz_page.h"
#include "gui/walk_document.h"
#include "gui/walk_record.h"
#include "training/trainer_export.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvanta {

namespace {

// Below this width the list goes above the page: side by side, the page
// would be a column of a few words.
constexpr int SideBySideWidth = 720;

// The walk as the trainer's page follows it: each question with its hint
// lines, the answers, the recommendation.
training::RecordedWalk recordedWalk(const Walk &walk)
{
    training::RecordedWalk recorded;
    // The third field is the question alone, without the hint lines that questionText() adds;
    // walkOf() puts the same field back into asked.question.
    for (const WalkStep &step : walk.steps)
        recorded.steps << training::HandedStep{step.questionText(), step.yes, step.asked.question};
    recorded.recommendation = walk.recommendation;
    recorded.opened = walk.opened;
    return recorded;
}

} // namespace

// Members are made in the order the header declares them: page_ has to stay ahead of drillTab_,
// which takes its results. The two callbacks reach notice_ through announce(), and notice_ is made
// last, so they may run only once the constructor's list is done.
TrainerWindow::TrainerWindow(const WalkRecord &record, training::ProblemSet problems, training::Results results,
                             std::optional<quint32> seed, QWidget *parent)
    : QWidget(parent, Qt::Window), record_(record), page_(std::move(problems), std::move(results), seed),
      tabs_(new QTabWidget), splitter_(new QSplitter), listPane_(new TrainerListPane),
      problemPane_(new TrainerProblemPane),
      drillTab_(new ModelDrillTab(page_.results(), [this](const QString &text) { announce(text); })),
      quizPage_(new StandardQuizPage([this](const QString &text) { announce(text); }, seed)), notice_(new SpokenNotice)
{
    setWindowTitle(QStringLiteral("Тренажёр — Орванта"));
    splitter_->addWidget(listPane_);
    splitter_->addWidget(problemPane_);
    // Index 1 is the problem pane: it takes the width gained when the window grows, while the list
    // keeps its own.
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    notice_->setWordWrap(true);
    notice_->setFrameShape(QFrame::StyledPanel);
    // Names and paths in a notice are shown as typed, never read as markup.
    notice_->setTextFormat(Qt::PlainText);
    // Three lines, whatever it says, so that the page above keeps its
    // place; the page shows all of it, and a screen reader speaks it whole.
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice_->setFixedHeight(3 * notice_->fontMetrics().lineSpacing() + 2 * notice_->frameWidth()
                            + notice_->contentsMargins().top() + notice_->contentsMargins().bottom());
    tabs_->addTab(splitter_, QStringLiteral("Задачи"));
    tabs_->addTab(drillTab_, QStringLiteral("Модель по примеру"));
    tabs_->addTab(quizPage_, QStringLiteral("Какой это стандарт?"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(notice_);
    // Drawn before the signals are connected, so that filling the lists and filters for the first
    // time does not come back as a choice of the student's.
    draw();

    QListWidget *list = listPane_->problemList();
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        page_.choose(row);
        draw();
    });
    connect(list, &QListWidget::itemActivated, this, [this, list](QListWidgetItem *item) { start(list->row(item)); });
    // With nothing current the row is -1, and start() stops at a row that has no problem.
    connect(listPane_->startButton(), &QPushButton::clicked, this, [this, list] { start(list->currentRow()); });
    connect(listPane_->forgetButton(), &QPushButton::clicked, this, &TrainerWindow::forgetResults);
    connect(listPane_->saveResultsButton(), &QPushButton::clicked, this, &TrainerWindow::saveResults);
    // A change in either box reads both of them again through chosenFilter(), so the two
    // conditions hold together.
    for (QComboBox *box : {listPane_->levelFilter(), listPane_->classFilter()}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            page_.setFilter(listPane_->chosenFilter());
            draw();
        });
    }
    connect(listPane_->shuffleButton(), &QPushButton::clicked, this, [this] {
        page_.reshuffle(QRandomGenerator::global()->generate());
        draw();
    });
    connect(problemPane_->stepBackButton(), &QPushButton::clicked, this, &TrainerWindow::stepBack);
    connect(problemPane_->goOnButton(), &QPushButton::clicked, this, &TrainerWindow::goOnOwnWay);
    connect(problemPane_->standardList(), &QListWidget::itemActivated, this, &TrainerWindow::openStandard);
    // Each answer in the main window reaches the trainer by this signal; follow() decides whether
    // it concerns the problem being solved.
    connect(&record_, &WalkRecord::changed, this, &TrainerWindow::follow);
    // Shared by Enter in the line and by the button. The text is read when the check is made, not
    // when the connection is.
    const auto checkModel = [this] { modelStepMoved(page_.checkModel(problemPane_->modelEdit()->text())); };
    connect(problemPane_->modelEdit(), &QLineEdit::returnPressed, this, checkModel);
    connect(problemPane_->checkModelButton(), &QPushButton::clicked, this, checkModel);
    connect(problemPane_->withoutModelButton(), &QPushButton::clicked, this,
            [this] { modelStepMoved(page_.skipModel()); });
    // Alt+M, whatever the keyboard's layout: a mnemonic of a Russian caption
    // answers only to the Russian letter.
    QPushButton *withoutModel = problemPane_->withoutModelButton();
    withoutModel->setToolTip(QStringLiteral("Alt+M"));
    auto *skipKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_M), this);
    connect(skipKey, &QShortcut::activated, this, [withoutModel] {
        // The shortcut works in the whole window, so the button's state is checked: on another
        // tab, or when no model is asked for, the button is not visible and Alt+M does nothing.
        if (withoutModel->isVisible() && withoutModel->isEnabled())
            withoutModel->click();
    });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // The numbers follow the order of the addTab() calls above: 1 is the drill, 2 the quiz. A
        // tab put in before them shifts these. The two load when they are turned to, not when the
        // window opens.
        if (tab == 1)
            drillTab_->load();
        else if (tab == 2)
            quizPage_->load();
    });

    // The window opens on the problems, not on the tabs above them.
    list->setFocus(Qt::OtherFocusReason);
    resize(840, 560);
    // The list a third or so, the page the rest: set once the window has
    // its size, so that the filter above the list does not claim the page's.
    splitter_->setSizes({320, 480});
}

void TrainerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // 720 itself still counts as wide: the list goes above the page from 719 down.
    const Qt::Orientation fits = width() >= SideBySideWidth ? Qt::Horizontal : Qt::Vertical;
    // Both splitters turn together, the one on a tab not shown too; leastSize() relies on this
    // when it takes the form from splitter_ alone. The cast gives the two pointers one type for
    // the list.
    for (QSplitter *splitter : {splitter_, static_cast<QSplitter *>(drillTab_)}) {
        // A splitter already in the right form is left alone, so sizes the student has dragged
        // last until the form changes.
        if (splitter->orientation() == fits)
            continue;
        splitter->setOrientation(fits);
        // The tab not shown has no size of its own yet: the one shown has.
        const QSize size = tabs_->currentWidget()->size();
        const int room = fits == Qt::Horizontal ? size.width() : size.height();
        // Two fifths to the first part, the rest to the second. The second is found by
        // subtraction, so nothing is lost in rounding: 701 gives 280 and 421.
        splitter->setSizes({room * 2 / 5, room - room * 2 / 5});
    }
}

int TrainerWindow::narrowBelow() const { return SideBySideWidth; }

// The form it is not in is measured by taking it for a moment, the
// splitters' sizes put back after.
QSize TrainerWindow::leastSize(bool narrow)
{
    const Qt::Orientation form = narrow ? Qt::Vertical : Qt::Horizontal;
    const Qt::Orientation now = splitter_->orientation();
    // The window is in this form already, so its own minimum is the answer and nothing has to be
    // turned.
    if (now == form)
        return minimumSizeHint();
    const QList<QSplitter *> splitters{splitter_, drillTab_};
    QList<QList<int>> sizes;
    for (QSplitter *splitter : splitters) {
        // Sizes are read before the turn, since they are measured along the splitter's direction.
        sizes << splitter->sizes();
        splitter->setOrientation(form);
    }
    // Tells the layout that the sizes it remembers are out of date. Without it the minimum below
    // could still be that of the old form.
    tabs_->updateGeometry();
    const QSize least = minimumSizeHint();
    for (int i = 0; i < splitters.size(); ++i) {
        // Direction first, then sizes: the saved numbers mean widths or heights according to the
        // form they were taken in.
        splitters[i]->setOrientation(now);
        splitters[i]->setSizes(sizes[i]);
    }
    tabs_->updateGeometry();
    return least;
}

void TrainerWindow::addWindowActions(const QList<QAction *> &actions) { addActions(actions); }

void TrainerWindow::draw()
{
    // One view serves both panes, so the list and the page show the same moment.
    const training::TrainerPageView view = page_.view();
    listPane_->draw(view);
    problemPane_->draw(view);
    // The count is compared, not the text: a redraw with nothing new to say stays silent, and the
    // same words told again are spoken again.
    if (page_.told() != told_) {
        told_ = page_.told();
        notice_->setToolTip(view.notice);
        notice_->announce(view.notice);
    }
}

void TrainerWindow::announce(const QString &text)
{
    // The text goes through the page, which leaves draw() as the one place where a notice is shown
    // and spoken.
    page_.tell(text);
    draw();
}

void TrainerWindow::start(int row)
{
    // True when the walk can begin at once, false when the model is asked for first. The result is
    // used only after the row is known to hold a problem.
    const bool walkBegins = page_.start(row);
    if (page_.problemAt(row) < 0)
        return;
    if (walkBegins) {
        beginWalk();
        return;
    }
    // Clears what was typed for an earlier problem. modelStepMoved() leaves the line as it is, so
    // that a model that missed can be corrected.
    problemPane_->modelEdit()->clear();
    draw();
    problemPane_->modelEdit()->setFocus(Qt::OtherFocusReason);
}

void TrainerWindow::beginWalk()
{
    // An empty list of answers takes the main window back to the first question.
    if (replay)
        replay({});
    // Called directly, because changes signalled during the replay are passed over by follow(). It
    // also draws the page before the keyboard goes to the main window.
    follow();
    if (returnToMain)
        returnToMain();
}

void TrainerWindow::modelStepMoved(bool walkBegins)
{
    if (walkBegins) {
        beginWalk();
        return;
    }
    draw();
    problemPane_->modelEdit()->setFocus(Qt::OtherFocusReason);
}

void TrainerWindow::follow()
{
    // Without an attempt the walk in the main window is no concern of the trainer's. During a
    // replay the walk is half rebuilt and would be compared as if the student had just answered.
    if (!page_.attempt() || record_.replaying())
        return;
    page_.follow(recordedWalk(record_.current()));
    draw();
}

void TrainerWindow::stepBack()
{
    const std::optional<QList<bool>> answers = page_.stepBack();
    // No answers means there is no step to go back to. An empty list is a different case: it is
    // replayed and leads to the first question.
    if (!answers || !replay)
        return;
    replay(*answers);
    if (returnToMain)
        returnToMain();
}

void TrainerWindow::goOnOwnWay()
{
    // The answers in the main window stay as they are, so nothing is replayed and the page is only
    // drawn again.
    page_.goOnOwnWay();
    draw();
    if (returnToMain)
        returnToMain();
}

void TrainerWindow::forgetResults()
{
    const auto answer = dialogs::ask(this, QStringLiteral("Тренажёр"), QStringLiteral("Забыть результаты всех задач?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    if (!page_.forgetResults())
        dialogs::tell(this, QStringLiteral("Тренажёр"), QStringLiteral("Файл результатов не удалось удалить."));
    // The drill was built on the same results, so it is refreshed along with the page, whether or
    // not the file could be deleted.
    drillTab_->refresh();
    draw();
}

void TrainerWindow::saveResults()
{
    // Without the callback the name is empty, and the file is offered under the plain title.
    const QString name = student ? student().simplified() : QString();
    const training::TrainerResults results{name, handInDate(QDateTime::currentDateTime()),
                                           QCoreApplication::applicationVersion(),
                                           training::problemResults(page_.problems(), page_.results())};
    // Files of a class go into one folder: each is offered under its name.
    QString offered = QStringLiteral("Результаты тренажёра");
    // Characters that file names may not hold are taken out of a copy, so "А/Б" is offered as "АБ"
    // while the saved results keep the name whole.
    if (!name.isEmpty())
        offered += QStringLiteral(" — ") + QString(name).remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    const QString path = askAndSave(this, {QStringLiteral("Сохранить результаты тренажёра"), offered, {FileKind::Text}},
                                    [&](FileKind) { return training::trainerResultsText(results).toUtf8(); });
    // An empty path means that no file was written, so nothing is announced.
    if (!path.isEmpty())
        announce(QStringLiteral("Результаты сохранены: %1").arg(QDir::toNativeSeparators(path)));
}

void TrainerWindow::openStandard(QListWidgetItem *item)
{
    // The entry is taken from the page by its row, not from the item's text: the list shows
    // entries with their blanks shrunk, which need not equal the catalogue's row.
    const QString entry = page_.standardAt(problemPane_->standardList()->row(item));
    if (open && !entry.isEmpty())
        open(entry);
}

} // namespace orvanta
