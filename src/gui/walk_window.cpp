// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/walk_window.h"

#include "catalogue/named_entries.h"
#include "gui/hand_in.h"
#include "gui/walk_document.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvanta {

namespace {

// What each row stands for: its walk, and its step or standard.
enum Role { WalkRole = Qt::UserRole, StepRole, EntryRole };
constexpr int NoStep = -1;

// The question a walk point asks, with its hint lines, as one paragraph.
QString questionParagraph(int question)
{
    QStringList lines{questionText(question).simplified()};
    if (question == 1)
        return lines.first();
    if (question == 2) {
        for (int hint = 3; hint <= 5; ++hint)
            lines << questionText(hint).simplified();
    } else {
        lines << questionText(question + 1).simplified() << questionText(question + 2).simplified();
    }
    return lines.join(u' ');
}

// Rows wrapped at the tree's width: a tree view measures a row's height
// as if its column had no edge, so the row is measured here at the width
// it is drawn in.
class WrappingRows : public QStyledItemDelegate {
public:
    explicit WrappingRows(QTreeView *tree) : QStyledItemDelegate(tree), tree_(tree) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        int depth = tree_->rootIsDecorated() ? 1 : 0;
        for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
            ++depth;
        QStyleOptionViewItem atWidth = option;
        // A rect with no height is no rect to the style, which then wraps nothing.
        atWidth.rect = QRect(0, 0, std::max(80, tree_->columnWidth(index.column()) - depth * tree_->indentation()), 1);
        return QStyledItemDelegate::sizeHint(atWidth, index);
    }

private:
    QTreeView *tree_;
};

// Where a walk ended, for its row: the standards of its recommendation, or
// the question it stopped at.
QString endOf(const Walk &walk)
{
    if (!walk.recommendation.isEmpty()) {
        static const QRegularExpression apply(QStringLiteral("^Применить стандарты? "));
        return QString(walk.recommendation).remove(apply);
    }
    if (walk.steps.isEmpty())
        return {};
    return QStringLiteral("вопрос %1 без ответа").arg(walk.steps.size() + 1);
}

QString destinationOf(const QList<bool> &answers)
{
    const std::optional<WalkPoint> point = followAnswers(answers);
    if (!point)
        return {};
    if (point->ended())
        return QStringLiteral("рекомендация: %1").arg(point->recommendation);
    return QStringLiteral("вопрос: %1").arg(questionText(point->question));
}

// A field of a few lines that Tab leaves, as a form's field does.
QPlainTextEdit *newTextField(const QString &name, int lines)
{
    auto *field = new QPlainTextEdit;
    field->setAccessibleName(name);
    field->setTabChangesFocus(true);
    field->setFixedHeight(field->fontMetrics().lineSpacing() * lines + 12);
    return field;
}

} // namespace

WalkWindow::WalkWindow(WalkRecord &record, QWidget *parent)
    : QWidget(parent, Qt::Window), record_(record), tree_(new QTreeWidget), leads_(new QLabel),
      whatIf_(new QPushButton(QStringLiteral("А если «Нет»?"))),
      resume_(new QPushButton(QStringLiteral("Продолжить этот ход"))),
      openStandard_(new QPushButton(QStringLiteral("Открыть стандарт"))), fields_(new QFormLayout),
      student_(new QLineEdit), problem_(newTextField(QStringLiteral("Задача"), 3)), before_(new QLineEdit),
      after_(new QLineEdit), handedFrom_(new QLabel), idea_(newTextField(QStringLiteral("Идея решения"), 3))
{
    setWindowTitle(QStringLiteral("Ход решения — Орванта"));
    setAccessibleName(QStringLiteral("Ход решения"));
    tree_->setHeaderHidden(true);
    tree_->setWordWrap(true);
    tree_->setUniformRowHeights(false);
    tree_->setItemDelegate(new WrappingRows(tree_));
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Narrower or wider, each row is measured again at the new width.
    connect(
        tree_->header(), &QHeaderView::sectionResized, tree_, [this] { tree_->doItemsLayout(); }, Qt::QueuedConnection);
    tree_->setAccessibleName(QStringLiteral("Вопросы и ответы"));
    leads_->setWordWrap(true);
    leads_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    whatIf_->setAccessibleDescription(QStringLiteral("Пройти этот шаг с другим ответом"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(whatIf_);
    buttons->addWidget(resume_);
    buttons->addWidget(openStandard_);
    buttons->addStretch();
    student_->setAccessibleName(QStringLiteral("Ученик"));
    student_->setPlaceholderText(QStringLiteral("имя и группа"));
    problem_->setPlaceholderText(QStringLiteral("задача своими словами"));
    idea_->setPlaceholderText(QStringLiteral("идея решения своими словами: что вводится, какой стандарт"));
    before_->setAccessibleName(QStringLiteral("Было"));
    after_->setAccessibleName(QStringLiteral("Стало"));
    before_->setReadOnly(true);
    after_->setReadOnly(true);
    handedFrom_->setWordWrap(true);
    handedFrom_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fields_->addRow(QStringLiteral("&Ученик:"), student_);
    fields_->addRow(QStringLiteral("З&адача:"), problem_);
    // The models and where the walk comes from: a hand-in's only (the
    // live models are typed in «Модель задачи»).
    fields_->addRow(QStringLiteral("Было:"), before_);
    fields_->addRow(QStringLiteral("Стало:"), after_);
    fields_->addRow(QStringLiteral("Сдан:"), handedFrom_);
    for (QWidget *handedOnly :
         {static_cast<QWidget *>(before_), static_cast<QWidget *>(after_), static_cast<QWidget *>(handedFrom_)})
        fields_->setRowVisible(handedOnly, false);
    auto *ideaLabel = new QLabel(QStringLiteral("&Идея решения:"));
    ideaLabel->setBuddy(idea_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addWidget(tree_, 1);
    layout->addWidget(leads_);
    layout->addLayout(buttons);
    layout->addWidget(ideaLabel);
    layout->addWidget(idea_);
    // The window is as wide as the user makes it: long rows wrap, and so
    // does the line about the other answer.
    tree_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    leads_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    resize(560, 640);
    // The keyboard starts in the walks, as before the fields were there.
    tree_->setFocus();

    connect(&record_, &WalkRecord::changed, this, &WalkWindow::rebuild);
    connect(tree_, &QTreeWidget::currentItemChanged, this, &WalkWindow::selectionChanged);
    connect(tree_, &QTreeWidget::itemActivated, this, &WalkWindow::activated);
    connect(whatIf_, &QPushButton::clicked, this, &WalkWindow::runWhatIf);
    connect(resume_, &QPushButton::clicked, this, &WalkWindow::runResume);
    connect(openStandard_, &QPushButton::clicked, this, &WalkWindow::runOpen);
    rebuild();
}

void WalkWindow::addWindowActions(const QList<QAction *> &actions) { addActions(actions); }

void WalkWindow::setNotes(HandInNotes *notes)
{
    notes_ = notes;
    showNotes();
    connect(notes_, &HandInNotes::changed, this, &WalkWindow::showNotes);
    connect(student_, &QLineEdit::textEdited, notes_, &HandInNotes::setStudent);
    connect(problem_, &QPlainTextEdit::textChanged, notes_, [this] { notes_->setProblem(problem_->toPlainText()); });
    connect(idea_, &QPlainTextEdit::textChanged, notes_, [this] { notes_->setIdea(idea_->toPlainText()); });
}

// The notes changed elsewhere (the name asked for at a hand-in): the
// fields follow, the text being typed left as it is.
void WalkWindow::showNotes()
{
    if (!notes_)
        return;
    if (student_->text().simplified() != notes_->student())
        student_->setText(notes_->student());
    if (problem_->toPlainText() != notes_->problem())
        problem_->setPlainText(notes_->problem());
    if (idea_->toPlainText() != notes_->idea())
        idea_->setPlainText(notes_->idea());
}

void WalkWindow::showHandedIn(const training::HandedWalk &handed, const QString &fileName)
{
    handed_ = walkOf(handed);
    const QString who = handed.student.isEmpty() ? QFileInfo(fileName).fileName() : handed.student;
    setWindowTitle(QStringLiteral("Ход решения — %1").arg(who));
    setAccessibleName(windowTitle());
    student_->setText(handed.student);
    problem_->setPlainText(handed.problem);
    before_->setText(handed.before);
    after_->setText(handed.after);
    idea_->setPlainText(handed.idea);
    handedFrom_->setText(
        QStringLiteral("%1, Орванта %2; файл %3").arg(handed.date, handed.version, QDir::toNativeSeparators(fileName)));
    for (QWidget *field :
         {static_cast<QWidget *>(before_), static_cast<QWidget *>(after_), static_cast<QWidget *>(handedFrom_)})
        fields_->setRowVisible(field, true);
    student_->setReadOnly(true);
    problem_->setReadOnly(true);
    idea_->setReadOnly(true);
    rebuild();
}

int WalkWindow::walkCount() const { return handed_ ? 1 : record_.currentIndex() + 1; }

const Walk &WalkWindow::walkAt(int index) const { return handed_ ? *handed_ : record_.walk(index); }

int WalkWindow::liveIndex() const { return handed_ ? -1 : record_.currentIndex(); }

void WalkWindow::showEvent(QShowEvent *event)
{
    if (stale_)
        rebuild();
    QWidget::showEvent(event);
}

void WalkWindow::rebuild()
{
    // A hidden window is rebuilt when shown again: a screen reader is told
    // of every row, and would be busy with rows nobody sees.
    stale_ = !isVisible();
    if (stale_)
        return;
    tree_->clear();
    const int walks = walkCount();
    QTreeWidgetItem *last = nullptr;
    for (int index = 0; index < walks; ++index) {
        const Walk &walk = walkAt(index);
        const bool current = index == liveIndex();
        auto *top = new QTreeWidgetItem(tree_);
        const QString end = endOf(walk);
        const QString name = handed_ ? QStringLiteral("Сданный ход")
            : current                ? QStringLiteral("Текущий ход")
                                     : QStringLiteral("Ход %1").arg(index + 1);
        top->setText(0, name + (end.isEmpty() ? QString() : QStringLiteral(" → ") + end));
        top->setData(0, WalkRole, index);
        top->setData(0, StepRole, NoStep);
        for (int step = 0; step < walk.steps.size(); ++step) {
            auto *row = new QTreeWidgetItem(top);
            row->setText(0,
                         QStringLiteral("%1. %2 — %3")
                             .arg(step + 1)
                             .arg(walk.steps[step].questionText(), answerWord(walk.steps[step].yes)));
            row->setData(0, WalkRole, index);
            row->setData(0, StepRole, step);
            if (current)
                last = row;
            const QString note
                = current && modelNote ? modelNote(walk.steps[step].asked.question, walk.steps[step].yes) : QString();
            if (!note.isEmpty()) {
                auto *differs = new QTreeWidgetItem(row);
                differs->setText(0, QStringLiteral("По модели: ") + note);
                differs->setData(0, WalkRole, index);
                differs->setData(0, StepRole, step);
                row->setExpanded(true);
            }
        }
        if (current && walk.recommendation.isEmpty()) {
            const std::optional<WalkPoint> now = followAnswers(walk.answers());
            if (now && !now->ended()) {
                auto *row = new QTreeWidgetItem(top);
                row->setText(
                    0, QStringLiteral("%1. %2 — ?").arg(walk.steps.size() + 1).arg(questionParagraph(now->question)));
                row->setData(0, WalkRole, index);
                row->setData(0, StepRole, NoStep);
                if (!last)
                    last = row;
            }
        }
        const QStringList named = entriesNamedBy(walk.recommendation);
        if (!walk.recommendation.isEmpty()) {
            auto *row = new QTreeWidgetItem(top);
            row->setText(0, QStringLiteral("Рекомендация: %1").arg(walk.recommendation));
            row->setData(0, WalkRole, index);
            row->setData(0, StepRole, NoStep);
            for (const QString &entry : named) {
                auto *standard = new QTreeWidgetItem(row);
                const bool opened = walk.opened.contains(entry);
                standard->setText(0, entry.simplified() + (opened ? QStringLiteral(" (открыт)") : QString()));
                standard->setData(0, WalkRole, index);
                standard->setData(0, StepRole, NoStep);
                standard->setData(0, EntryRole, entry);
            }
            row->setExpanded(true);
            if (current)
                last = row;
        }
        // Standards opened besides those the recommendation names: in the
        // catalogue, the reference or the trainer.
        QStringList others;
        for (const QString &entry : walk.opened) {
            if (!named.contains(entry))
                others << entryNumber(entry) + u'.';
        }
        if (!others.isEmpty()) {
            auto *row = new QTreeWidgetItem(top);
            row->setText(0,
                         (named.isEmpty() ? QStringLiteral("Открыты: ") : QStringLiteral("Открыты также: "))
                             + others.join(QStringLiteral(", ")));
            row->setData(0, WalkRole, index);
            row->setData(0, StepRole, NoStep);
        }
        top->setExpanded(current || handed_);
        if (handed_)
            last = top;
    }
    if (last)
        tree_->setCurrentItem(last);
    selectionChanged();
}

void WalkWindow::selectionChanged()
{
    const QTreeWidgetItem *item = tree_->currentItem();
    const int walkIndex = item ? item->data(0, WalkRole).toInt() : liveIndex();
    const int step = item ? item->data(0, StepRole).toInt() : NoStep;
    const Walk &walk = walkAt(walkIndex);

    const bool onStep = step >= 0 && step < walk.steps.size();
    whatIf_->setEnabled(onStep);
    if (onStep) {
        const bool other = !walk.steps[step].yes;
        whatIf_->setText(QStringLiteral("А если «%1»?").arg(answerWord(other)));
        QList<bool> answers = walk.answers().mid(0, step);
        answers << other;
        leads_->setText(QStringLiteral("Если ответить «%1»: %2").arg(answerWord(other), destinationOf(answers)));
        whatIf_->setAccessibleDescription(leads_->text());
    } else {
        whatIf_->setText(QStringLiteral("А если…?"));
        leads_->clear();
    }
    // A screen reader that comes to the tree hears the row it is on.
    tree_->setAccessibleDescription(item ? item->text(0).replace(u'\n', u' ') : QString());
    resume_->setEnabled(item && walkIndex != liveIndex());
    openStandard_->setEnabled(item && !item->data(0, EntryRole).toString().isEmpty());
}

void WalkWindow::runWhatIf()
{
    const QTreeWidgetItem *item = tree_->currentItem();
    if (!item || !replay)
        return;
    const int step = item->data(0, StepRole).toInt();
    if (step == NoStep)
        return;
    if (handed_) {
        QList<bool> answers = handed_->answers().mid(0, step + 1);
        if (step >= answers.size())
            return;
        answers[step] = !answers[step];
        record_.setAside();
        replay(answers);
        return;
    }
    replay(record_.answersForWhatIf(item->data(0, WalkRole).toInt(), step));
}

void WalkWindow::runResume()
{
    const QTreeWidgetItem *item = tree_->currentItem();
    if (!item || !replay)
        return;
    if (handed_) {
        record_.setAside();
        replay(handed_->answers());
        return;
    }
    replay(record_.answersForResuming(item->data(0, WalkRole).toInt()));
}

void WalkWindow::runOpen()
{
    const QTreeWidgetItem *item = tree_->currentItem();
    if (!item || !open)
        return;
    const QString entry = item->data(0, EntryRole).toString();
    if (entry.isEmpty())
        return;
    if (handed_) {
        record_.setAside();
        open(handed_->answers(), entry);
        return;
    }
    const int walkIndex = item->data(0, WalkRole).toInt();
    const QList<bool> answers
        = walkIndex == record_.currentIndex() ? QList<bool>{} : record_.answersForResuming(walkIndex);
    open(answers, entry);
}

void WalkWindow::activated(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (!item->data(0, EntryRole).toString().isEmpty())
        runOpen();
    else if (item->parent() == nullptr && item->data(0, WalkRole).toInt() != liveIndex())
        runResume();
}

} // namespace orvanta
