// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/trainer_window.h"

#include "catalogue/named_entries.h"
#include "gui/dialogs.h"
#include "gui/walk_record.h"
#include "questionnaire/question_tree.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace orvanta {

namespace {

// A line that a screen reader speaks when it appears, wherever the focus
// is: the trainer's mark after each answer reaches a student whose
// keyboard is in the main window.
class Notice : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *noticeAccessible(const QString &key, QObject *object)
{
    if (key == QLatin1String(Notice::staticMetaObject.className()) && object->isWidgetType())
        return new NoticeAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QString quotedAnswer(bool yes) { return QStringLiteral("«%1»").arg(answerWord(yes)); }

QString paragraph(const QString &text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

// Below this width the list goes above the page: side by side, the page
// would be a column of a few words.
constexpr int SideBySideWidth = 720;

} // namespace

TrainerWindow::TrainerWindow(const WalkRecord &record, training::ProblemSet problems, training::Results results,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), record_(record), problems_(std::move(problems)), results_(std::move(results)),
      splitter_(new QSplitter), list_(new QListWidget), faults_(new QLabel),
      startButton_(new QPushButton(QStringLiteral("Решать"))),
      forget_(new QPushButton(QStringLiteral("Забыть результаты…"))), page_(new QTextBrowser),
      stepBack_(new QPushButton(QStringLiteral("Шаг назад"))),
      goOn_(new QPushButton(QStringLiteral("Продолжить по своему ответу"))),
      standardsLabel_(new QLabel(QStringLiteral("Стандарты рекомендации:"))), standards_(new QListWidget),
      notice_(new Notice)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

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

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(listLabel);
    leftLayout->addWidget(list_, 1);
    leftLayout->addWidget(faults_);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(startButton_);
    listButtons->addWidget(forget_);
    leftLayout->addLayout(listButtons);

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
    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(page_, 1);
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
    splitter_->setSizes({320, 480});
    notice_->setWordWrap(true);
    notice_->setFrameShape(QFrame::StyledPanel);
    notice_->setTextFormat(Qt::PlainText);
    // Three lines, whatever it says, so that the page above keeps its
    // place; the page shows all of it, and a screen reader speaks it whole.
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice_->setFixedHeight(3 * notice_->fontMetrics().lineSpacing() + 2 * notice_->frameWidth()
                            + notice_->contentsMargins().top() + notice_->contentsMargins().bottom());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter_, 1);
    layout->addWidget(notice_);

    for (qsizetype i = 0; i < problems_.problems.size(); ++i)
        list_->addItem(QString());
    refreshResults();
    if (list_->count() > 0)
        list_->setCurrentRow(0);

    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { render(); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { start(list_->row(item)); });
    connect(startButton_, &QPushButton::clicked, this, [this] { start(list_->currentRow()); });
    connect(forget_, &QPushButton::clicked, this, &TrainerWindow::forgetResults);
    connect(stepBack_, &QPushButton::clicked, this, &TrainerWindow::stepBackToMiss);
    connect(goOn_, &QPushButton::clicked, this, &TrainerWindow::goOnOwnWay);
    connect(standards_, &QListWidget::itemActivated, this, &TrainerWindow::openStandard);
    connect(&record_, &WalkRecord::changed, this, &TrainerWindow::follow);

    startButton_->setEnabled(list_->count() > 0);
    resize(840, 560);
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
    if (splitter_->orientation() == fits)
        return;
    splitter_->setOrientation(fits);
    const int room = fits == Qt::Horizontal ? splitter_->width() : splitter_->height();
    splitter_->setSizes({room * 2 / 5, room - room * 2 / 5});
}

void TrainerWindow::addWindowActions(const QList<QAction *> &actions) { addActions(actions); }

void TrainerWindow::start(int row)
{
    if (row < 0 || row >= problems_.problems.size())
        return;
    attempt_.emplace(problems_.problems[row]);
    attemptRow_ = row;
    ownWay_ = false;
    answersAnnounced_ = -1;
    list_->setCurrentRow(row);
    if (replay)
        replay({});
    follow();
    if (returnToMain)
        returnToMain();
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
        } else if (given == 0) {
            text = QStringLiteral("Задача %1. %2. %3 Отвечайте в главном окне.")
                       .arg(attemptRow_ + 1)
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
    const int row = list_->currentRow();
    const bool shown = attempt_ && row == attemptRow_;
    if (row < 0 || row >= problems_.problems.size()) {
        page_->setHtml(paragraph(problems_.problems.isEmpty() ? QStringLiteral("Задач нет.") : QString()));
        stepBack_->setVisible(false);
        goOn_->setVisible(false);
        standardsLabel_->setVisible(false);
        standards_->setVisible(false);
        return;
    }
    const training::Problem &problem = problems_.problems[row];
    QString html = QStringLiteral("<p><b>%1. %2</b></p>").arg(row + 1).arg(problem.title.toHtmlEscaped());
    if (problem.level > training::LowestLevel)
        html += QStringLiteral("<p><i>Уровень %1.</i></p>").arg(problem.level);
    html += paragraph(problem.condition);
    if (!shown) {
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
    notice_->setText(text);
    notice_->setToolTip(text);
    // Shown again, so that a screen reader speaks it anew.
    notice_->hide();
    notice_->show();
}

void TrainerWindow::refreshResults()
{
    for (qsizetype i = 0; i < problems_.problems.size(); ++i) {
        const training::Problem &problem = problems_.problems[i];
        QListWidgetItem *item = list_->item(int(i));
        item->setText(QStringLiteral("%1. %2 — %3")
                          .arg(i + 1)
                          .arg(problem.title, training::Results::describe(results_.best(problem))));
        // A screen reader reads the condition with the problem's name.
        item->setData(Qt::AccessibleDescriptionRole, problem.condition);
    }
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
    render();
}

void TrainerWindow::openStandard(QListWidgetItem *item)
{
    const QStringList entries = entriesNamedBy(attempt_ ? attempt_->walk().recommendation : QString());
    const int row = standards_->row(item);
    if (open && row >= 0 && row < entries.size())
        open(entries[row]);
}

} // namespace orvanta

#include "trainer_window.moc"
