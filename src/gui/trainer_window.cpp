// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/trainer_window.h"

#include "catalogue/named_entries.h"
#include "gui/dialogs.h"
#include "gui/saving.h"
#include "gui/spoken_notice.h"
#include "gui/standard_quiz_page.h"
#include "gui/walk_document.h"
#include "gui/walk_record.h"
#include "questionnaire/question_tree.h"
#include "reference/reference_pack.h"
#include "training/trainer_export.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orvanta {

namespace {

QString quotedAnswer(bool yes) { return QStringLiteral("«%1»").arg(answerWord(yes)); }

QString paragraph(const QString &text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

QString bulleted(const QStringList &lines)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &line : lines)
        html += QStringLiteral("<li>%1</li>").arg(line.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

// A button that Enter presses too, once it has the keyboard.
QPushButton *enterButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setAutoDefault(true);
    return button;
}

// Below this width the list goes above the page: side by side, the page
// would be a column of a few words.
constexpr int SideBySideWidth = 720;

} // namespace

TrainerWindow::TrainerWindow(const WalkRecord &record, training::ProblemSet problems, training::Results results,
                             std::optional<quint32> seed, QWidget *parent)
    : QWidget(parent, Qt::Window), record_(record), problems_(std::move(problems)), results_(std::move(results)),
      filter_(results_.filter()), tabs_(new QTabWidget), splitter_(new QSplitter), list_(new QListWidget),
      faults_(new QLabel), levelBox_(new QComboBox), classBox_(new QComboBox),
      shuffle_(new QPushButton(QStringLiteral("&Перемешать"))), count_(new QLabel),
      startButton_(new QPushButton(QStringLiteral("Решать"))),
      forget_(new QPushButton(QStringLiteral("Забыть результаты…"))),
      saveResults_(new QPushButton(QStringLiteral("Сохранить результаты…"))), page_(new QTextBrowser),
      modelRow_(new QWidget), modelEdit_(new QLineEdit), checkModel_(enterButton(QStringLiteral("Проверить модель"))),
      withoutModel_(enterButton(QStringLiteral("Без модели"))), stepBack_(new QPushButton(QStringLiteral("Шаг назад"))),
      goOn_(new QPushButton(QStringLiteral("Продолжить по своему ответу"))),
      standardsLabel_(new QLabel(QStringLiteral("Стандарты рекомендации:"))), standards_(new QListWidget),
      drillSplitter_(new QSplitter), drillList_(new QListWidget), drillPage_(new QTextBrowser),
      drillBefore_(new QLineEdit), drillAfter_(new QLineEdit), drillCheck_(enterButton(QStringLiteral("Проверить"))),
      drillNext_(enterButton(QStringLiteral("Следующий пример"))),
      quizPage_(new StandardQuizPage([this](const QString &text) { announce(text); }, seed)), notice_(new SpokenNotice)
{
    order_ = training::shuffledOrder(int(problems_.problems.size()), seed.value_or(0));
    if (!seed)
        std::sort(order_.begin(), order_.end());

    setWindowTitle(QStringLiteral("Тренажёр — Орванта"));
    auto *listLabel = new QLabel(QStringLiteral("&Задачи:"));
    listLabel->setBuddy(list_);
    list_->setAccessibleName(QStringLiteral("Задачи"));
    faults_->setWordWrap(true);
    faults_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    faults_->setVisible(!problems_.findings.isEmpty());
    QStringList faults;
    for (const training::Finding &finding : problems_.findings)
        faults << finding.toString();
    faults_->setText(QStringLiteral("Не загружены:\n") + faults.join(u'\n'));

    // The filter: «все» or one level, «все» or one class.
    auto *levelLabel = new QLabel(QStringLiteral("&Уровень:"));
    levelLabel->setBuddy(levelBox_);
    levelBox_->setAccessibleName(QStringLiteral("Уровень"));
    levelBox_->addItem(QStringLiteral("все"), 0);
    for (int level = training::LowestLevel; level <= training::HighestLevel; ++level)
        levelBox_->addItem(QString::number(level), level);
    auto *classLabel = new QLabel(QStringLiteral("&Класс:"));
    classLabel->setBuddy(classBox_);
    classBox_->setAccessibleName(QStringLiteral("Класс стандарта решения"));
    classBox_->addItem(QStringLiteral("все"), 0);
    for (int standardClass = 1; standardClass <= 5; ++standardClass)
        classBox_->addItem(QString::number(standardClass), standardClass);
    levelBox_->setCurrentIndex(levelBox_->findData(filter_.level));
    classBox_->setCurrentIndex(classBox_->findData(filter_.standardClass));
    shuffle_->setAccessibleDescription(QStringLiteral("Задачи в новом случайном порядке"));
    auto *filterLine = new QHBoxLayout;
    filterLine->addWidget(levelLabel);
    filterLine->addWidget(levelBox_);
    filterLine->addWidget(classLabel);
    filterLine->addWidget(classBox_);
    filterLine->addStretch();
    filterLine->addWidget(shuffle_);

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(filterLine);
    leftLayout->addWidget(listLabel);
    leftLayout->addWidget(list_, 1);
    leftLayout->addWidget(count_);
    leftLayout->addWidget(faults_);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(startButton_);
    listButtons->addWidget(forget_);
    leftLayout->addLayout(listButtons);
    leftLayout->addWidget(saveResults_);

    page_->setAccessibleName(QStringLiteral("Задача"));
    page_->setOpenLinks(false);
    standards_->setAccessibleName(QStringLiteral("Стандарты рекомендации"));
    standardsLabel_->setBuddy(standards_);
    // Shown whole, as many rows as the recommendation names (render()).
    standards_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    standards_->setTextElideMode(Qt::ElideNone);
    standards_->setWordWrap(true);
    // The buttons offered at a miss keep their room while hidden: the page
    // does not move when they come and go.
    for (QPushButton *button : {stepBack_, goOn_}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    // The model «Было», asked before the walk of a problem that has a key.
    auto *modelLabel = new QLabel(QStringLiteral("Модель «&Было»:"));
    modelLabel->setBuddy(modelEdit_);
    modelEdit_->setAccessibleName(QStringLiteral("Модель «Было»"));
    modelEdit_->setAccessibleDescription(QStringLiteral("Например: П(мех) -> В2 -> В1, В2 ~> В1"));
    modelEdit_->setPlaceholderText(QStringLiteral("П(мех) -> В2 -> В1"));
    auto *modelLayout = new QVBoxLayout(modelRow_);
    modelLayout->setContentsMargins(0, 0, 0, 0);
    auto *modelLine = new QHBoxLayout;
    modelLine->addWidget(modelLabel);
    modelLine->addWidget(modelEdit_, 1);
    modelLayout->addLayout(modelLine);
    auto *modelButtons = new QHBoxLayout;
    modelButtons->addWidget(checkModel_);
    modelButtons->addWidget(withoutModel_);
    modelButtons->addStretch();
    modelLayout->addLayout(modelButtons);
    modelRow_->setVisible(false);

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(page_, 1);
    rightLayout->addWidget(modelRow_);
    auto *missButtons = new QHBoxLayout;
    missButtons->addWidget(stepBack_);
    missButtons->addWidget(goOn_);
    missButtons->addStretch();
    rightLayout->addLayout(missButtons);
    rightLayout->addWidget(standardsLabel_);
    rightLayout->addWidget(standards_);

    splitter_->addWidget(left);
    splitter_->addWidget(right);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    notice_->setWordWrap(true);
    notice_->setFrameShape(QFrame::StyledPanel);
    notice_->setTextFormat(Qt::PlainText);
    // Three lines, whatever it says, so that the page above keeps its
    // place; the page shows all of it, and a screen reader speaks it whole.
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice_->setFixedHeight(3 * notice_->fontMetrics().lineSpacing() + 2 * notice_->frameWidth()
                            + notice_->contentsMargins().top() + notice_->contentsMargins().bottom());
    tabs_->addTab(splitter_, QStringLiteral("Задачи"));
    tabs_->addTab(buildDrill(), QStringLiteral("Модель по примеру"));
    tabs_->addTab(quizPage_, QStringLiteral("Какой это стандарт?"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(notice_);

    relist();

    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { render(); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { start(list_->row(item)); });
    connect(startButton_, &QPushButton::clicked, this, [this] { start(list_->currentRow()); });
    connect(forget_, &QPushButton::clicked, this, &TrainerWindow::forgetResults);
    connect(saveResults_, &QPushButton::clicked, this, &TrainerWindow::saveResults);
    connect(levelBox_, &QComboBox::currentIndexChanged, this, &TrainerWindow::filterChosen);
    connect(classBox_, &QComboBox::currentIndexChanged, this, &TrainerWindow::filterChosen);
    connect(shuffle_, &QPushButton::clicked, this, &TrainerWindow::reshuffle);
    connect(stepBack_, &QPushButton::clicked, this, &TrainerWindow::stepBackToMiss);
    connect(goOn_, &QPushButton::clicked, this, &TrainerWindow::goOnOwnWay);
    connect(standards_, &QListWidget::itemActivated, this, &TrainerWindow::openStandard);
    connect(&record_, &WalkRecord::changed, this, &TrainerWindow::follow);
    connect(modelEdit_, &QLineEdit::returnPressed, this, &TrainerWindow::checkModel);
    connect(checkModel_, &QPushButton::clicked, this, &TrainerWindow::checkModel);
    connect(withoutModel_, &QPushButton::clicked, this, &TrainerWindow::skipModel);
    // Alt+M, whatever the keyboard's layout: a mnemonic of a Russian caption
    // answers only to the Russian letter.
    withoutModel_->setToolTip(QStringLiteral("Alt+M"));
    auto *skipKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_M), this);
    connect(skipKey, &QShortcut::activated, this, [this] {
        if (withoutModel_->isVisible() && withoutModel_->isEnabled())
            withoutModel_->click();
    });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            loadDrill();
        else if (tab == 2)
            quizPage_->load();
    });

    // The window opens on the problems, not on the tabs above them.
    list_->setFocus(Qt::OtherFocusReason);
    resize(840, 560);
    // The list a third or so, the page the rest: set once the window has
    // its size, so that the filter above the list does not claim the page's.
    splitter_->setSizes({320, 480});
    render();
    announce(problems_.problems.isEmpty() ? QStringLiteral("Задач нет.")
                                          : QStringLiteral("Выберите задачу и нажмите Enter."));
}

// A list that takes the focus tells a screen reader of itself, not of its
// current row; the row is told once the list has the focus.
bool TrainerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, this, [this] {
            if (!list_->hasFocus() || list_->currentRow() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(list_, QAccessible::Focus);
            focus.setChild(list_->currentRow());
            QAccessible::updateAccessibility(&focus);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void TrainerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Qt::Orientation fits = width() >= SideBySideWidth ? Qt::Horizontal : Qt::Vertical;
    for (QSplitter *splitter : {splitter_, drillSplitter_}) {
        if (splitter->orientation() == fits)
            continue;
        splitter->setOrientation(fits);
        // The tab not shown has no size of its own yet: the one shown has.
        const QSize size = tabs_->currentWidget()->size();
        const int room = fits == Qt::Horizontal ? size.width() : size.height();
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
    if (now == form)
        return minimumSizeHint();
    const QList<QSplitter *> splitters{splitter_, drillSplitter_};
    QList<QList<int>> sizes;
    for (QSplitter *splitter : splitters) {
        sizes << splitter->sizes();
        splitter->setOrientation(form);
    }
    tabs_->updateGeometry();
    const QSize least = minimumSizeHint();
    for (int i = 0; i < splitters.size(); ++i) {
        splitters[i]->setOrientation(now);
        splitters[i]->setSizes(sizes[i]);
    }
    tabs_->updateGeometry();
    return least;
}

void TrainerWindow::addWindowActions(const QList<QAction *> &actions) { addActions(actions); }

// The number a problem is listed with: its place in the order offered.
int TrainerWindow::numberOf(int problem) const { return int(order_.indexOf(problem)) + 1; }

void TrainerWindow::start(int row)
{
    const int index = problemAt(row);
    if (index < 0)
        return;
    attempt_.reset();
    modelStep_.reset();
    modelUnsaved_ = false;
    attemptRow_ = index;
    ownWay_ = false;
    answersAnnounced_ = -1;
    list_->setCurrentRow(row);
    const training::Problem &problem = problems_.problems[index];
    training::ModelStep step(problem.model);
    if (!step.hasKey()) {
        beginWalk();
        return;
    }
    // The model first: the walk waits until it is right, shown or skipped.
    modelStep_ = step;
    modelEdit_->clear();
    render();
    announce(QStringLiteral("Задача %1. %2. %3 %4")
                 .arg(numberOf(index))
                 .arg(problem.title, problem.condition, step.view().notice));
    modelEdit_->setFocus(Qt::OtherFocusReason);
}

void TrainerWindow::beginWalk()
{
    attempt_.emplace(problems_.problems[attemptRow_]);
    if (replay)
        replay({});
    follow();
    if (returnToMain)
        returnToMain();
}

void TrainerWindow::checkModel()
{
    if (!modelStep_ || !modelStep_->view().asking)
        return;
    modelStep_->check(modelEdit_->text());
    modelStepMoved();
}

void TrainerWindow::skipModel()
{
    if (!modelStep_ || !modelStep_->view().asking)
        return;
    modelStep_->skip();
    modelStepMoved();
}

void TrainerWindow::modelStepMoved()
{
    const training::ModelStepView view = modelStep_->view();
    if (view.asking) {
        render();
        announce(view.notice);
        modelEdit_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (const std::optional<bool> first = modelStep_->rightFirstTime()) {
        modelUnsaved_ = !results_.recordModel(problems_.problems[attemptRow_], *first);
        refreshResults();
    }
    beginWalk();
}

void TrainerWindow::follow()
{
    if (!attempt_ || record_.replaying())
        return;
    const Walk &walk = record_.current();
    const bool wasFinished = attempt_->finished();
    attempt_->follow(walk.answers());
    if (!attempt_->offAt())
        ownWay_ = false;
    bool unsaved = false;
    if (attempt_->finished() && !wasFinished) {
        unsaved = !results_.record(attempt_->problem(), attempt_->score());
        refreshResults();
    }

    const training::Problem &problem = attempt_->problem();
    // The problem's walk the student's is compared with (level 3 has more).
    const training::ProblemWalk &reference = attempt_->walk();
    const int given = int(walk.steps.size());
    {
        const std::optional<int> off = attempt_->offAt();
        QString text;
        if (attempt_->finished() && walk.answers() == reference.answers()) {
            text = QStringLiteral("Рекомендация совпала с задачей. Результат: %1.")
                       .arg(training::Results::describe(attempt_->score()));
            if (unsaved)
                text += QStringLiteral(" Сохранить результат не удалось: %1").arg(results_.path());
        } else if (!walk.recommendation.isEmpty()) {
            text = QStringLiteral("Ход привел к другой рекомендации. В задаче: %1 Вернитесь к вопросу %2.")
                       .arg(reference.recommendation)
                       .arg(off.value_or(0) + 1);
        } else if (given == 0 && modelStep_) {
            // The condition was told with the model step; now its outcome.
            text = modelStep_->view().notice + QStringLiteral(" Отвечайте в главном окне.");
            if (modelUnsaved_)
                text += QStringLiteral(" Сохранить результат не удалось: %1").arg(results_.path());
        } else if (given == 0) {
            text = QStringLiteral("Задача %1. %2. %3 Отвечайте в главном окне.")
                       .arg(numberOf(attemptRow_))
                       .arg(problem.title, problem.condition);
        } else if (!off && given < reference.steps.size() && attempt_->missed(given)) {
            // Back at the question missed: its reasoning again, to answer anew.
            text = QStringLiteral("Вопрос %1 снова: в задаче ответ %2. %3")
                       .arg(given + 1)
                       .arg(quotedAnswer(reference.steps[given].yes), reference.steps[given].reasoning);
        } else if (!off || given - 1 < *off) {
            text = QStringLiteral("Вопрос %1: верно.").arg(given);
        } else if (given - 1 == *off) {
            text = QStringLiteral("Вопрос %1: в задаче ответ %2. %3 Шаг назад — Ctrl+Z.")
                       .arg(given)
                       .arg(quotedAnswer(reference.steps[*off].yes), reference.steps[*off].reasoning);
        } else {
            text = QStringLiteral("Вопрос %1: своим путем.").arg(given);
        }
        // A standard opened at the end changes nothing to tell.
        if (given != answersAnnounced_ || text != notice_->text()) {
            answersAnnounced_ = given;
            announce(text);
        }
    }
    render();
}

void TrainerWindow::render()
{
    standards_->clear();
    const int index = problemAt(list_->currentRow());
    const bool shown = attempt_ && index == attemptRow_;
    if (index < 0) {
        page_->setHtml(paragraph(problems_.problems.isEmpty() ? QStringLiteral("Задач нет.")
                                     : list_->count() == 0
                                     ? QStringLiteral("Таких задач нет: выберите другой уровень или класс.")
                                     : QString()));
        modelRow_->setVisible(false);
        stepBack_->setVisible(false);
        goOn_->setVisible(false);
        standardsLabel_->setVisible(false);
        standards_->setVisible(false);
        return;
    }
    const training::Problem &problem = problems_.problems[index];
    QString html = QStringLiteral("<p><b>%1. %2</b></p>").arg(numberOf(index)).arg(problem.title.toHtmlEscaped());
    if (problem.level > training::LowestLevel)
        html += QStringLiteral("<p><i>Уровень %1.</i></p>").arg(problem.level);
    html += paragraph(problem.condition);
    const bool modelHere = modelStep_ && index == attemptRow_;
    const training::ModelStepView model = modelHere ? modelStep_->view() : training::ModelStepView{};
    modelRow_->setVisible(model.asking);
    if (model.asking) {
        html += QStringLiteral("<p><b>Сначала модель «Было».</b> %1</p>")
                    .arg(QStringLiteral("Запишите модель задачи до решения в знаках введения: вещества В1, В2, В3, "
                                        "Ф, поля П(мех), П(т)…, связи ->, - ->, ~>. Enter или «Проверить модель» — "
                                        "сравнить с ключом; «Без модели» — сразу к вопросам.")
                             .toHtmlEscaped());
        if (!model.error.isEmpty())
            html += paragraph(model.error);
        else if (!model.differences.isEmpty())
            html += QStringLiteral("<p>Модель отличается от ключа (попытка %1 из %2):</p>")
                        .arg(model.wrongTries)
                        .arg(training::ModelStep::Tries)
                + bulleted(model.differences);
    } else if (!model.key.isEmpty()) {
        if (!model.differences.isEmpty())
            html += paragraph(QStringLiteral("Ваша модель отличалась от ключа:")) + bulleted(model.differences);
        html += QStringLiteral("<p><b>Ключ — модель «Было».</b> %1</p>").arg(model.key.toHtmlEscaped());
    }
    if (!shown && !model.asking) {
        html += QStringLiteral("<p><i>%1</i></p>")
                    .arg(QStringLiteral("Enter или «Решать» — начать: главное окно вернется к первому вопросу."));
    }

    bool missOpen = false;
    bool finishedHere = false;
    if (shown) {
        const Walk &walk = record_.current();
        const training::ProblemWalk &reference = attempt_->walk();
        const std::optional<int> off = attempt_->offAt();
        html += QStringLiteral("<ol>");
        for (qsizetype i = 0; i < walk.steps.size(); ++i) {
            const WalkStep &step = walk.steps[i];
            QString mark;
            if (!off || i < *off)
                mark = QStringLiteral("✓ верно");
            else if (i == *off)
                mark = QStringLiteral("✗ в задаче %1").arg(quotedAnswer(reference.steps[i].yes));
            else
                mark = QStringLiteral("своим путем");
            html += QStringLiteral("<li>%1 — <b>%2</b> %3")
                        .arg(step.questionText().toHtmlEscaped(), answerWord(step.yes), mark.toHtmlEscaped());
            if (off && i == *off)
                html += paragraph(reference.steps[i].reasoning);
            html += QStringLiteral("</li>");
        }
        html += QStringLiteral("</ol>");
        // Back at a question missed before, its reasoning stays in view.
        const int next = int(walk.steps.size());
        if (!off && walk.recommendation.isEmpty() && next < reference.steps.size() && attempt_->missed(next)) {
            html += QStringLiteral("<p><b>Вопрос %1</b>: в задаче ответ %2. %3</p>")
                        .arg(next + 1)
                        .arg(quotedAnswer(reference.steps[next].yes), reference.steps[next].reasoning.toHtmlEscaped());
        }
        finishedHere = walk.answers() == reference.answers() && !walk.recommendation.isEmpty();
        if (finishedHere) {
            html += QStringLiteral("<p><b>%1</b> %2</p>")
                        .arg(QStringLiteral("Рекомендация совпала с задачей:"),
                             reference.recommendation.toHtmlEscaped());
            if (!problem.model.isEmpty()) {
                html += QStringLiteral("<p><b>Модель до решения.</b> %1</p>").arg(problem.model.toHtmlEscaped());
            }
            QStringList others;
            for (const training::ProblemWalk &other : problem.walks()) {
                if (other.recommendation != reference.recommendation)
                    others.append(other.recommendation);
            }
            if (!others.isEmpty()) {
                html += paragraph(QStringLiteral("Задача допускает и другой ход, к рекомендации: %1")
                                      .arg(others.join(QStringLiteral("; "))));
            }
            html += QStringLiteral("<p><b>Решение.</b> %1</p>").arg(problem.solution.toHtmlEscaped());
            html += QStringLiteral("<p><b>Результат:</b> %1.</p>")
                        .arg(training::Results::describe(attempt_->score()).toHtmlEscaped());
        } else if (!walk.recommendation.isEmpty()) {
            html += QStringLiteral("<p><b>%1</b> %2</p>")
                        .arg(QStringLiteral("Ваш ход привел к рекомендации:"), walk.recommendation.toHtmlEscaped());
            html += QStringLiteral("<p>В задаче другая рекомендация: %1 Вернитесь к вопросу %2: «Шаг назад».</p>")
                        .arg(reference.recommendation.toHtmlEscaped())
                        .arg(off.value_or(0) + 1);
        }
        missOpen = off.has_value() && !finishedHere;
        if (finishedHere) {
            for (const QString &entry : entriesNamedBy(reference.recommendation))
                standards_->addItem(entry.simplified());
        }
    } else if (const std::optional<training::Score> best = results_.best(problem)) {
        html += paragraph(QStringLiteral("Лучший результат: %1.").arg(training::Results::describe(best)));
    }
    page_->setHtml(html);
    stepBack_->setVisible(missOpen);
    goOn_->setVisible(missOpen && !ownWay_ && record_.current().recommendation.isEmpty());
    standardsLabel_->setVisible(finishedHere);
    standards_->setVisible(finishedHere);
    if (finishedHere && standards_->count() > 0) {
        standards_->setCurrentRow(0);
        // Every row in view, up to ten; more scroll.
        int rows = 0;
        for (int i = 0; i < std::min(standards_->count(), 10); ++i)
            rows += standards_->sizeHintForRow(i);
        standards_->setFixedHeight(rows + 2 * standards_->frameWidth());
    }
}

void TrainerWindow::announce(const QString &text)
{
    notice_->setToolTip(text);
    notice_->announce(text);
}

void TrainerWindow::refreshResults()
{
    for (int row = 0; row < list_->count(); ++row) {
        const int index = problemAt(row);
        const training::Problem &problem = problems_.problems[index];
        QListWidgetItem *item = list_->item(row);
        QString result = training::Results::describe(results_.best(problem));
        if (const QString model = training::Results::describeModel(results_.modelRightFirstTime(problem));
            !model.isEmpty())
            result += QStringLiteral("; ") + model;
        item->setText(QStringLiteral("%1. %2 — %3").arg(numberOf(index)).arg(problem.title, result));
        // A screen reader reads the condition with the problem's name.
        item->setData(Qt::AccessibleDescriptionRole, problem.condition);
    }
}

void TrainerWindow::relist()
{
    const int current = problemAt(list_->currentRow());
    listed_ = training::listProblems(problems_.problems, order_, filter_);
    {
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (qsizetype i = 0; i < listed_.problems.size(); ++i)
            list_->addItem(QString());
        refreshResults();
        const int row = int(listed_.problems.indexOf(current));
        if (list_->count() > 0)
            list_->setCurrentRow(row >= 0 ? row : 0);
    }
    count_->setText(listed_.count);
    startButton_->setEnabled(list_->count() > 0);
    render();
}

void TrainerWindow::filterChosen()
{
    filter_ = training::ProblemFilter{levelBox_->currentData().toInt(), classBox_->currentData().toInt()};
    relist();
    QString text = listed_.count + u'.';
    if (!results_.keepFilter(filter_))
        text += QStringLiteral(" Сохранить выбор не удалось: %1").arg(results_.path());
    announce(text);
}

void TrainerWindow::reshuffle()
{
    order_ = training::shuffledOrder(int(problems_.problems.size()), QRandomGenerator::global()->generate());
    relist();
    announce(QStringLiteral("Задачи перемешаны. %1.").arg(listed_.count));
}

void TrainerWindow::stepBackToMiss()
{
    if (!attempt_ || !attempt_->offAt() || !replay)
        return;
    replay(record_.current().answers().mid(0, *attempt_->offAt()));
    if (returnToMain)
        returnToMain();
}

void TrainerWindow::goOnOwnWay()
{
    ownWay_ = true;
    render();
    if (returnToMain)
        returnToMain();
}

void TrainerWindow::forgetResults()
{
    const auto answer = dialogs::ask(this, QStringLiteral("Тренажёр"), QStringLiteral("Забыть результаты всех задач?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    if (!results_.clear())
        dialogs::tell(this, QStringLiteral("Тренажёр"), QStringLiteral("Файл результатов не удалось удалить."));
    refreshResults();
    refreshDrillScores();
    render();
    renderDrill();
}

void TrainerWindow::saveResults()
{
    const QString name = student ? student().simplified() : QString();
    const training::TrainerResults results{name, handInDate(QDateTime::currentDateTime()),
                                           QCoreApplication::applicationVersion(),
                                           training::problemResults(problems_.problems, results_)};
    // Files of a class go into one folder: each is offered under its name.
    QString offered = QStringLiteral("Результаты тренажёра");
    if (!name.isEmpty())
        offered += QStringLiteral(" — ") + QString(name).remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    const QString path = askAndSave(this, {QStringLiteral("Сохранить результаты тренажёра"), offered, {FileKind::Text}},
                                    [&](FileKind) { return training::trainerResultsText(results).toUtf8(); });
    if (!path.isEmpty())
        announce(QStringLiteral("Результаты сохранены: %1").arg(QDir::toNativeSeparators(path)));
}

void TrainerWindow::openStandard(QListWidgetItem *item)
{
    const QStringList entries = entriesNamedBy(attempt_ ? attempt_->walk().recommendation : QString());
    const int row = standards_->row(item);
    if (open && row >= 0 && row < entries.size())
        open(entries[row]);
}

QWidget *TrainerWindow::buildDrill()
{
    auto *listLabel = new QLabel(QStringLiteral("С&тандарты:"));
    listLabel->setBuddy(drillList_);
    drillList_->setAccessibleName(QStringLiteral("Стандарты с примерами"));
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(listLabel);
    leftLayout->addWidget(drillList_, 1);

    drillPage_->setAccessibleName(QStringLiteral("Пример"));
    drillPage_->setOpenLinks(false);
    drillBefore_->setAccessibleName(QStringLiteral("Было"));
    drillAfter_->setAccessibleName(QStringLiteral("Стало"));
    drillBefore_->setPlaceholderText(QStringLiteral("П(мех) -> В2 -> В1, В2 ~> В1"));
    drillAfter_->setPlaceholderText(QStringLiteral("П(мех) -> В2 -> В3 -> В1"));
    auto *beforeLabel = new QLabel(QStringLiteral("&Было:"));
    beforeLabel->setBuddy(drillBefore_);
    auto *afterLabel = new QLabel(QStringLiteral("&Стало:"));
    afterLabel->setBuddy(drillAfter_);
    auto *form = new QFormLayout;
    form->addRow(beforeLabel, drillBefore_);
    form->addRow(afterLabel, drillAfter_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(drillCheck_);
    buttons->addWidget(drillNext_);
    buttons->addStretch();
    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(drillPage_, 1);
    rightLayout->addLayout(form);
    rightLayout->addLayout(buttons);

    drillSplitter_->addWidget(left);
    drillSplitter_->addWidget(right);
    drillSplitter_->setStretchFactor(1, 1);
    drillSplitter_->setChildrenCollapsible(false);
    drillSplitter_->setSizes({320, 480});

    connect(drillList_, &QListWidget::currentRowChanged, this, [this](int row) {
        const QStringList codes = drill_.standards();
        if (row >= 0 && row < codes.size() && drill_.view().code != codes[row])
            showExample(drill_.firstOf(codes[row]));
    });
    connect(drillList_, &QListWidget::itemActivated, this, [this] { drillBefore_->setFocus(Qt::OtherFocusReason); });
    connect(drillBefore_, &QLineEdit::returnPressed, this, [this] {
        if (drillAfter_->text().trimmed().isEmpty())
            drillAfter_->setFocus(Qt::OtherFocusReason);
        else
            checkExample();
    });
    connect(drillAfter_, &QLineEdit::returnPressed, this, &TrainerWindow::checkExample);
    connect(drillCheck_, &QPushButton::clicked, this, &TrainerWindow::checkExample);
    connect(drillNext_, &QPushButton::clicked, this, [this] {
        drill_.next();
        showExample(drill_.view().example);
        drillBefore_->setFocus(Qt::OtherFocusReason);
    });
    renderDrill();
    return drillSplitter_;
}

void TrainerWindow::loadDrill()
{
    if (drillLoaded_)
        return;
    drillLoaded_ = true;
    QList<training::ModelExample> examples;
    for (const ReferenceText &text : readReferenceTexts()) {
        if (text.entry >= 0)
            examples << training::examplesOf(text.code, text.lines);
    }
    drill_ = training::ModelDrill(examples);
    const QSignalBlocker blocker(drillList_);
    drillList_->clear();
    for (qsizetype i = 0; i < drill_.standards().size(); ++i)
        drillList_->addItem(QString());
    refreshDrillScores();
    if (drillList_->count() > 0) {
        drillList_->setCurrentRow(0);
        showExample(0);
    } else {
        renderDrill();
        announce(QStringLiteral("Примеров нет: описания стандартов не прочитаны."));
    }
}

void TrainerWindow::showExample(int example)
{
    drill_.show(example);
    drillBefore_->clear();
    drillAfter_->clear();
    const int row = int(drill_.standards().indexOf(drill_.view().code));
    if (row >= 0 && drillList_->currentRow() != row) {
        const QSignalBlocker blocker(drillList_);
        drillList_->setCurrentRow(row);
    }
    renderDrill();
    announce(drill_.view().notice);
}

void TrainerWindow::checkExample()
{
    const std::optional<bool> outcome = drill_.check(drillBefore_->text(), drillAfter_->text());
    const training::DrillView view = drill_.view();
    QString notice = view.notice;
    if (outcome) {
        if (!results_.recordExample(view.code, *outcome))
            notice += QStringLiteral("\nСохранить результат не удалось: %1").arg(results_.path());
        refreshDrillScores();
    }
    renderDrill();
    announce(notice);
    if (view.checked && view.beforeError.isEmpty() && view.afterError.isEmpty())
        drillNext_->setFocus(Qt::OtherFocusReason);
}

void TrainerWindow::renderDrill()
{
    const training::DrillView view = drill_.view();
    drillCheck_->setEnabled(view.example >= 0);
    drillNext_->setEnabled(!drill_.examples().isEmpty());
    if (view.example < 0) {
        drillPage_->setHtml(paragraph(drillLoaded_ ? QStringLiteral("Примеров нет.") : QString()));
        return;
    }
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(view.heading.toHtmlEscaped());
    html += paragraph(view.text);
    html += QStringLiteral("<p><i>%1</i></p>")
                .arg(QStringLiteral("Запишите модели «Было» и «Стало» этого примера; Enter — сравнить с ключом."));
    for (const QString &error : {view.beforeError, view.afterError}) {
        if (!error.isEmpty())
            html += paragraph(error);
    }
    if (view.checked) {
        const auto side = [&](const QString &name, const QStringList &differences) {
            if (differences.isEmpty())
                return paragraph(QStringLiteral("«%1» верно.").arg(name));
            return paragraph(QStringLiteral("«%1» отличается от ключа:").arg(name)) + bulleted(differences);
        };
        html += side(QStringLiteral("Было"), view.beforeDifferences);
        html += side(QStringLiteral("Стало"), view.afterDifferences);
        html += QStringLiteral("<p><b>Ключ.</b> Было: %1.<br>Стало: %2.</p>")
                    .arg(view.keyBefore.toHtmlEscaped(), view.keyAfter.toHtmlEscaped());
    }
    html += paragraph(QStringLiteral("Стандарт %1: %2.")
                          .arg(view.code, training::DrillScore::describe(results_.drillScore(view.code))));
    drillPage_->setHtml(html);
}

void TrainerWindow::refreshDrillScores()
{
    const QStringList codes = drill_.standards();
    for (qsizetype i = 0; i < codes.size() && i < drillList_->count(); ++i) {
        const training::ModelExample &first = drill_.examples()[drill_.firstOf(codes[i])];
        const auto count = std::count_if(drill_.examples().begin(), drill_.examples().end(),
                                         [&](const training::ModelExample &e) { return e.code == codes[i]; });
        QListWidgetItem *item = drillList_->item(int(i));
        item->setText(QStringLiteral("%1 — %2").arg(first.heading,
                                                    training::DrillScore::describe(results_.drillScore(codes[i]))));
        item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("примеров: %1").arg(count));
    }
}

} // namespace orvanta
