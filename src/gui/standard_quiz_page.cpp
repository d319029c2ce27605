// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/standard_quiz_page.h"

#include "reference/reference_pack.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orvanta {

namespace {

// Runs a quiz in which an example text is shown and the user names the standard it comes from. The
// quiz object holds the state, and render() redraws the page and buttons from its view after
// loading, after a pick and after a step to the next example. narrow() refills the list together
// with rows_, and pickCurrent() goes back through rows_ from a list row to a standard, so those
// two must always change together. Spoken notices go out through announce_, which is called
// without a check and so must hold a callable.
QString paragraph(const QString &text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

} // namespace

StandardQuizPage::StandardQuizPage(std::function<void(const QString &)> announce, std::optional<quint32> seed,
                                   QWidget *parent)
    : QWidget(parent), announce_(std::move(announce)), seed_(seed), page_(new QTextBrowser), choice_(new QLineEdit),
      list_(new QListWidget), pick_(new QPushButton(QStringLiteral("Ответить"))),
      next_(new QPushButton(QStringLiteral("Следующий пример")))
{
    page_->setAccessibleName(QStringLiteral("Пример"));
    page_->setOpenLinks(false);
    auto *choiceLabel = new QLabel(QStringLiteral("&Стандарт:"));
    choiceLabel->setBuddy(choice_);
    choice_->setAccessibleName(QStringLiteral("Стандарт"));
    choice_->setAccessibleDescription(
        QStringLiteral("Номер или слова названия; стрелки вверх и вниз выбирают в списке, Enter — ответить"));
    choice_->setPlaceholderText(QStringLiteral("номер или слова названия: 1.2 или прослойка"));
    list_->setAccessibleName(QStringLiteral("Стандарты"));
    // In a dialog, an auto-default button that has the focus is pressed by Enter as well as by
    // Space. pickCurrent() moves the focus to next_, so there a second Enter goes on to the next
    // example.
    pick_->setAutoDefault(true);
    next_->setAutoDefault(true);

    auto *choiceLine = new QHBoxLayout;
    choiceLine->addWidget(choiceLabel);
    choiceLine->addWidget(choice_, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pick_);
    buttons->addWidget(next_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_, 3);
    layout->addLayout(choiceLine);
    layout->addWidget(list_, 2);
    layout->addLayout(buttons);
    setTabOrder(page_, choice_);
    setTabOrder(choice_, list_);
    setTabOrder(list_, pick_);
    setTabOrder(pick_, next_);

    // Lets eventFilter() see the field's keys before the field handles them.
    choice_->installEventFilter(this);
    connect(choice_, &QLineEdit::textChanged, this, &StandardQuizPage::narrow);
    connect(choice_, &QLineEdit::returnPressed, this, &StandardQuizPage::pickCurrent);
    connect(list_, &QListWidget::itemActivated, this, &StandardQuizPage::pickCurrent);
    connect(pick_, &QPushButton::clicked, this, &StandardQuizPage::pickCurrent);
    connect(next_, &QPushButton::clicked, this, &StandardQuizPage::showNext);
    // Nothing has been read yet: while there is no example, loaded_ being false keeps the page
    // blank instead of saying that there are none.
    render();
}

void StandardQuizPage::load()
{
    // Shown, the page takes the keyboard at the field: type, choose, Enter.
    choice_->setFocus(Qt::OtherFocusReason);
    // Later calls keep the quiz, with its current example and score, and only repeat the notice.
    if (loaded_) {
        announce_(quiz_.view().notice);
        return;
    }
    // Set before the reading, so a read that yields nothing is not tried again; render() then says
    // that there are no examples.
    loaded_ = true;
    QList<training::ModelExample> examples;
    QList<training::StandardName> standards;
    QList<training::ConfusionNote> notes;
    for (const ReferenceText &text : readReferenceTexts()) {
        if (text.entry < 0)
            continue;
        standards << training::StandardName{text.code, text.title};
        examples << training::examplesOf(text.code, text.lines);
        notes << training::confusionNotesOf(text.code, text.lines);
    }
    quiz_ = training::StandardQuiz(examples, standards, notes, seed_);
    // rows_ holds indices into the quiz's standards, so it is rebuilt as soon as the quiz is
    // replaced. Text already typed still narrows the new list.
    narrow();
    quiz_.show(0);
    render();
    announce_(quiz_.size() > 0 ? quiz_.view().notice
                               : QStringLiteral("Примеров нет: описания стандартов не прочитаны."));
}

// Up and Down in the field move in the list, so that the hands stay on
// the field: type, choose, Enter.
bool StandardQuizPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == choice_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The copy drops the modifiers, so Shift+Down moves the row like a plain Down.
            // Returning true afterwards keeps the field from acting on the same key.
            QKeyEvent copy(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(list_, &copy);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StandardQuizPage::narrow()
{
    rows_ = training::matchingStandards(quiz_.standards(), choice_->text());
    // Holds back the list's own signals while it is refilled. The view still updates, because the
    // model behind it signals separately.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (int row : rows_) {
        const training::StandardName &standard = quiz_.standards()[row];
        list_->addItem(QStringLiteral("%1. %2").arg(standard.code, standard.title));
    }
    // The first match becomes current, so Enter straight after typing answers with it. With no
    // match the current row is -1, which pickCurrent() checks for.
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

void StandardQuizPage::pickCurrent()
{
    const int row = list_->currentRow();
    // The complaint is made only while a question is open; after the verdict, or with no example,
    // a missing row is passed over silently.
    if (row < 0 || row >= rows_.size()) {
        if (quiz_.view().position >= 0 && quiz_.view().verdict == training::QuizVerdict::Open)
            announce_(QStringLiteral("Такого стандарта нет в списке."));
        return;
    }
    // A list row is not a standard's index: with rows_ = {4, 17}, row 1 means standards()[17]. A
    // refused pick leaves the page and the focus as they were.
    if (!quiz_.pick(quiz_.standards()[rows_[row]].code))
        return;
    render();
    announce_(quiz_.view().notice);
    // Comes after render(), which disables pick_ once the question is closed, so the focus does
    // not stay on a disabled button.
    next_->setFocus(Qt::OtherFocusReason);
}

void StandardQuizPage::showNext()
{
    quiz_.next();
    // Clearing typed text emits textChanged, so narrow() refills the list for the new example
    // without a call here.
    choice_->clear();
    render();
    announce_(quiz_.view().notice);
    choice_->setFocus(Qt::OtherFocusReason);
}

void StandardQuizPage::render()
{
    const training::QuizView view = quiz_.view();
    const bool open = view.position >= 0 && view.verdict == training::QuizVerdict::Open;
    pick_->setEnabled(open);
    next_->setEnabled(view.examples > 0);
    if (view.position < 0) {
        page_->setHtml(paragraph(loaded_ ? QStringLiteral("Примеров нет.") : QString()));
        return;
    }
    // The position counts from 0: position 0 among 12 examples reads as 1 of 12.
    QString html = QStringLiteral("<p><b>Пример %1 из %2.</b> Какой это стандарт?</p>")
                       .arg(view.position + 1)
                       .arg(view.examples);
    html += paragraph(view.text);
    if (open) {
        html += QStringLiteral("<p><i>%1</i></p>")
                    .arg(QStringLiteral("Наберите номер стандарта или слова его названия, стрелками выберите в "
                                        "списке, Enter — ответить."));
    } else {
        // The verdict, the note and the score, a paragraph each.
        for (const QString &line : view.notice.split(u'\n'))
            html += paragraph(line);
    }
    page_->setHtml(html);
}

} // namespace orvanta
