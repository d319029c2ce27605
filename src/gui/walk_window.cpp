// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/walk_window.h"

#include "gui/hand_in.h"
#include "gui/walk_document.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace orvanta {

namespace {

// Each item's row in the rows shown.
constexpr int RowRole = Qt::UserRole;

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

// A walk as its rows are made of; the notes on the answers where the
// student's model differs, for the live walk.
training::RecordedWalk recordedWalk(const Walk &walk, const std::function<QString(int, bool)> &modelNote)
{
    training::RecordedWalk recorded;
    for (const WalkStep &step : walk.steps) {
        recorded.steps << training::HandedStep{step.questionText(), step.yes, step.asked.question};
        if (modelNote)
            recorded.notes << modelNote(step.asked.question, step.yes);
    }
    recorded.recommendation = walk.recommendation;
    recorded.opened = walk.opened;
    return recorded;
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
    QList<training::RecordedWalk> walks;
    for (int index = 0; index < walkCount(); ++index)
        walks << recordedWalk(walkAt(index), index == liveIndex() ? modelNote : nullptr);
    rows_ = training::walkRows(walks, liveIndex());
    QList<QTreeWidgetItem *> parents;
    for (int index = 0; index < rows_.rows.size(); ++index) {
        const training::WalkRow &row = rows_.rows.at(index);
        parents.resize(row.depth);
        auto *item = row.depth == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.last());
        item->setText(0, row.text);
        item->setData(0, RowRole, index);
        parents << item;
    }
    // Opened once all are in: a branch opens only with its rows.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        (*it)->setExpanded(rowOf(*it)->expanded);
    if (rows_.current >= 0) {
        for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
            if ((*it)->data(0, RowRole).toInt() == rows_.current)
                tree_->setCurrentItem(*it);
        }
    }
    selectionChanged();
}

const training::WalkRow *WalkWindow::rowOf(const QTreeWidgetItem *item) const
{
    const int index = item ? item->data(0, RowRole).toInt() : -1;
    return index >= 0 && index < rows_.rows.size() ? &rows_.rows.at(index) : nullptr;
}

void WalkWindow::selectionChanged()
{
    const QTreeWidgetItem *item = tree_->currentItem();
    const training::WalkRow *row = rowOf(item);
    whatIf_->setEnabled(row && !row->whatIfAnswers.isEmpty());
    whatIf_->setText(row ? row->whatIf : QStringLiteral("А если…?"));
    leads_->setText(row ? row->leads : QString());
    if (row && !row->whatIfAnswers.isEmpty())
        whatIf_->setAccessibleDescription(leads_->text());
    // A screen reader that comes to the tree hears the row it is on.
    tree_->setAccessibleDescription(item ? item->text(0).replace(u'\n', u' ') : QString());
    resume_->setEnabled(row && row->resumable);
    openStandard_->setEnabled(row && !row->entry.isEmpty());
}

void WalkWindow::runWhatIf()
{
    const training::WalkRow *row = rowOf(tree_->currentItem());
    if (!row || row->whatIfAnswers.isEmpty() || !replay)
        return;
    // The walk left stays listed, to compare with the new one.
    const QList<bool> answers = row->whatIfAnswers;
    record_.setAside();
    replay(answers);
}

void WalkWindow::runResume()
{
    const training::WalkRow *row = rowOf(tree_->currentItem());
    if (!row || !replay)
        return;
    if (handed_) {
        record_.setAside();
        replay(handed_->answers());
        return;
    }
    replay(record_.answersForResuming(row->walk));
}

void WalkWindow::runOpen()
{
    const training::WalkRow *row = rowOf(tree_->currentItem());
    if (!row || row->entry.isEmpty() || !open)
        return;
    const QString entry = row->entry;
    if (handed_) {
        record_.setAside();
        open(handed_->answers(), entry);
        return;
    }
    const QList<bool> answers
        = row->walk == record_.currentIndex() ? QList<bool>{} : record_.answersForResuming(row->walk);
    open(answers, entry);
}

void WalkWindow::activated(QTreeWidgetItem *item)
{
    const training::WalkRow *row = rowOf(item);
    if (!row)
        return;
    if (!row->entry.isEmpty())
        runOpen();
    else if (row->depth == 0 && row->resumable)
        runResume();
}

} // namespace orvanta
