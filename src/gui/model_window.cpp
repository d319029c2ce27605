// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/model_window.h"

#include "gui/model_canvas.h"
#include "gui/spoken_notice.h"
#include "model/notation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvanta {

namespace {

// The chosen name goes into the model line exactly as written here, so each must be in the
// notation that readModel() understands. The first two are also the builder's starting choice,
// picked by index.
const QStringList Elements = {
    QStringLiteral("В1"),    QStringLiteral("В2"),    QStringLiteral("В3"),     QStringLiteral("В4"),
    QStringLiteral("В1'"),   QStringLiteral("Ф"),     QStringLiteral("П"),      QStringLiteral("П(мех)"),
    QStringLiteral("П(т)"),  QStringLiteral("П(эл)"), QStringLiteral("П(маг)"), QStringLiteral("П(хим)"),
    QStringLiteral("П(ак)"), QStringLiteral("П(св)"),
};

struct LinkChoice {
    QString label;
    QString sign; // empty: the second element is listed, not linked
};
// The combo box is filled in this order and addPiece() looks the sign up by the same index, so
// labels and signs must stay together in one list.
const QList<LinkChoice> Links = {
    {QStringLiteral("-> действует, достаточно"), QStringLiteral("->")},
    {QStringLiteral("- -> действует недостаточно"), QStringLiteral("- ->")},
    {QStringLiteral("~> вредное действие"), QStringLiteral("~>")},
    {QStringLiteral("<-> взаимодействие"), QStringLiteral("<->")},
    {QStringLiteral("<- -> нужно взаимодействие, поля нет"), QStringLiteral("<- ->")},
    {QStringLiteral("против (поле гасит поле)"), QStringLiteral("против")},
    {QStringLiteral(", без связи"), QString()},
};

// Gives the label back, so that the constructor can create and set it up within its initialiser
// list.
QLabel *wrapping(QLabel *label)
{
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

// Builds the window around the desk, which it holds by reference and which must outlive it. Edits
// go one way: a line's text reaches the desk through typed(), and refresh() reads the desk's view
// back into the pictures, labels and list. Qt::Window keeps it a window of its own even with a
// parent.
ModelWindow::ModelWindow(model::ModelDesk &desk, QWidget *parent)
    : QWidget(parent, Qt::Window), desk_(desk), before_(new QLineEdit), after_(new QLineEdit), standard_(new QLineEdit),
      firstElement_(new QComboBox), firstNote_(new QLineEdit), linkKind_(new QComboBox), secondElement_(new QComboBox),
      secondNote_(new QLineEdit), beforeCanvas_(new ModelCanvas(QStringLiteral("Рисунок модели «Было»"))),
      afterCanvas_(new ModelCanvas(QStringLiteral("Рисунок модели «Стало»"))), error_(wrapping(new QLabel)),
      facts_(wrapping(new QLabel)), disagreements_(wrapping(new QLabel)), suggestions_(new QListWidget),
      openReference_(new QPushButton(QStringLiteral("Открыть в справочнике"))),
      openCatalogue_(new QPushButton(QStringLiteral("Открыть в каталоге"))), change_(wrapping(new QLabel)),
      recommendation_(wrapping(new QLabel)), notice_(new SpokenNotice), errorPause_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Модель задачи — Орванта"));

    before_->setAccessibleName(QStringLiteral("Модель «Было»"));
    before_->setPlaceholderText(QStringLiteral("например: П(мех) -> В2 (губки) -> В1 (деталь), В2 ~> В1"));
    after_->setAccessibleName(QStringLiteral("Модель «Стало»"));
    after_->setPlaceholderText(QStringLiteral("например: П(мех) -> В2 -> В3 (накладки) -> В1"));
    standard_->setAccessibleName(QStringLiteral("Стандарт, по которому получено «Стало»"));
    standard_->setPlaceholderText(QStringLiteral("например: 1.2.1"));
    standard_->setMaximumWidth(120);
    auto *lines = new QFormLayout;
    lines->addRow(QStringLiteral("&Было:"), before_);
    lines->addRow(QStringLiteral("&Стало:"), after_);
    lines->addRow(QStringLiteral("С&тандарт для «Стало»:"), standard_);

    // Putting a link together from elements: it is added to a line as
    // text, so the line stays the one truth.
    firstElement_->addItems(Elements);
    secondElement_->addItems(Elements);
    // The builder starts as В2 acting on В1: index 1 is the first element and index 0 the second.
    secondElement_->setCurrentIndex(0);
    firstElement_->setCurrentIndex(1);
    for (const LinkChoice &choice : Links)
        linkKind_->addItem(choice.label);
    firstElement_->setAccessibleName(QStringLiteral("Первый элемент"));
    firstNote_->setAccessibleName(QStringLiteral("Пояснение к первому элементу"));
    firstNote_->setPlaceholderText(QStringLiteral("пояснение"));
    linkKind_->setAccessibleName(QStringLiteral("Связь"));
    secondElement_->setAccessibleName(QStringLiteral("Второй элемент"));
    secondNote_->setAccessibleName(QStringLiteral("Пояснение ко второму элементу"));
    secondNote_->setPlaceholderText(QStringLiteral("пояснение"));
    auto *addBefore = new QPushButton(QStringLiteral("В «Было»"));
    auto *addAfter = new QPushButton(QStringLiteral("В «Стало»"));
    addBefore->setAccessibleName(QStringLiteral("Добавить связь в «Было»"));
    addAfter->setAccessibleName(QStringLiteral("Добавить связь в «Стало»"));
    auto *builder = new QGroupBox(QStringLiteral("Собрать из элементов"));
    auto *builderLayout = new QHBoxLayout(builder);
    builderLayout->addWidget(firstElement_);
    builderLayout->addWidget(firstNote_, 1);
    builderLayout->addWidget(linkKind_);
    builderLayout->addWidget(secondElement_);
    builderLayout->addWidget(secondNote_, 1);
    builderLayout->addWidget(addBefore);
    builderLayout->addWidget(addAfter);

    auto *pictures = new QHBoxLayout;
    pictures->addWidget(beforeCanvas_, 1);
    auto *becomes = new QLabel(QStringLiteral("⇒"));
    becomes->setAccessibleName(QStringLiteral("было — стало"));
    pictures->addWidget(becomes);
    pictures->addWidget(afterCanvas_, 1);

    // Only the text colour differs from the label's own palette. Errors and disagreements share
    // it, while facts keep the ordinary colour.
    QPalette errorColour = error_->palette();
    errorColour.setColor(QPalette::WindowText, QColor(0xb0, 0, 0));
    error_->setPalette(errorColour);
    disagreements_->setPalette(errorColour);

    auto *suggestionsLabel = new QLabel(QStringLiteral("Ста&ндарты для этой модели:"));
    suggestionsLabel->setBuddy(suggestions_);
    suggestions_->setAccessibleName(QStringLiteral("Стандарты для этой модели"));
    suggestions_->setMinimumHeight(110);
    auto *openButtons = new QHBoxLayout;
    openButtons->addWidget(openReference_);
    openButtons->addWidget(openCatalogue_);
    openButtons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lines);
    layout->addWidget(builder);
    layout->addLayout(pictures, 1);
    layout->addWidget(error_);
    layout->addWidget(facts_);
    layout->addWidget(disagreements_);
    layout->addWidget(change_);
    layout->addWidget(suggestionsLabel);
    layout->addWidget(suggestions_);
    layout->addWidget(recommendation_);
    layout->addLayout(openButtons);
    layout->addWidget(notice_);

    // A single shot that start() sets back to the full 700 ms, so a further change of the error
    // puts the speaking off again.
    errorPause_->setSingleShot(true);
    errorPause_->setInterval(700);
    connect(errorPause_, &QTimer::timeout, this, [this] {
        // The error is read afresh when the pause ends. If the user has corrected the line
        // meanwhile, it is empty and nothing is said.
        const QString error = desk_.view().error;
        if (!error.isEmpty())
            notice_->announce(error);
    });
    // textChanged also comes when code sets the text, which is how a link added by addPiece()
    // reaches the desk; textEdited would miss it.
    connect(before_, &QLineEdit::textChanged, this, &ModelWindow::typed);
    connect(after_, &QLineEdit::textChanged, this, &ModelWindow::typed);
    connect(standard_, &QLineEdit::textChanged, this, &ModelWindow::typed);
    connect(addBefore, &QPushButton::clicked, this, [this] { addPiece(before_); });
    connect(addAfter, &QPushButton::clicked, this, [this] { addPiece(after_); });
    connect(suggestions_, &QListWidget::itemActivated, this, [this] { openChosen(false); });
    connect(openReference_, &QPushButton::clicked, this, [this] { openChosen(false); });
    connect(openCatalogue_, &QPushButton::clicked, this, [this] { openChosen(true); });

    before_->setText(desk_.beforeText());
    after_->setText(desk_.afterText());
    // The catalogue button stays disabled until the owner says that there is a catalogue to open.
    setCatalogueAvailable(false);
    resize(760, 640);
    // Setting a blank line to blank text sends no signal, so with nothing to show this call is
    // what first hides the empty labels and settles the buttons.
    refresh();
}

void ModelWindow::addWindowActions(const QList<QAction *> &actions) { addActions(actions); }

void ModelWindow::setCatalogueAvailable(bool available) { openCatalogue_->setEnabled(available); }

// Hands over all three lines whichever of them changed, so the desk always judges them together.
// The signal goes out last, when both the desk and this window are up to date.
void ModelWindow::typed()
{
    desk_.setBefore(before_->text());
    desk_.setAfter(after_->text());
    desk_.setStandard(standard_->text());
    refresh();
    Q_EMIT modelChanged();
}

// Writes the chosen link as text at the end of a line. В2 with the note "губки", the sign -> and
// В1 without a note give "В2 (губки) -> В1"; if the line already holds "П(мех) -> В2", the two are
// joined by a comma. The elements and the sign stay chosen for the next link, and only the notes
// are cleared.
void ModelWindow::addPiece(QLineEdit *into)
{
    const auto withNote = [](const QString &element, const QString &note) {
        return note.trimmed().isEmpty() ? element : element + QStringLiteral(" (") + note.trimmed() + u')';
    };
    // value() gives an empty choice for an index out of range, which then reads as the comma, the
    // same as the entry without a link.
    const QString sign = Links.value(linkKind_->currentIndex()).sign;
    QString piece = withNote(firstElement_->currentText(), firstNote_->text());
    piece += sign.isEmpty() ? QStringLiteral(", ") : u' ' + sign + u' ';
    piece += withNote(secondElement_->currentText(), secondNote_->text());
    QString text = into->text().trimmed();
    // This runs typed() and refresh() before returning, so the desk has the new link by the time
    // it is announced.
    into->setText(text.isEmpty() ? piece : text + QStringLiteral(", ") + piece);
    firstNote_->clear();
    secondNote_->clear();
    notice_->announce(QStringLiteral("Добавлено: ") + piece);
}

// Serves the list and both buttons. The buttons can be pressed with no row current, and then
// nothing happens.
void ModelWindow::openChosen(bool inCatalogue)
{
    const QListWidgetItem *item = suggestions_->currentItem();
    if (!item)
        return;
    // The standard's number is kept as the item's data, because its visible text also carries the
    // title and the reasons.
    const QString code = item->data(Qt::UserRole).toString();
    const auto &open = inCatalogue ? openInCatalogue : openInReference;
    // The owner may leave either function unset.
    if (open)
        open(code);
}

// Brings every part of the window into line with the desk's view and then speaks at most one thing
// that is new. `shown_` is the view from the previous call: the comparisons with it decide whether
// the list is rebuilt and what is said, so it is replaced only at the very end.
void ModelWindow::refresh()
{
    const model::ModelDeskView v = desk_.view();
    // A blank line and one that can't be read both give no model, which clears the picture;
    // half-typed text therefore never leaves an outdated drawing beside it.
    const auto read = [](const QString &text) -> std::optional<model::Model> {
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const model::ModelRead r = model::readModel(text);
        return r.ok() ? std::optional(r.model) : std::nullopt;
    };
    beforeCanvas_->setModel(read(desk_.beforeText()));
    afterCanvas_->setModel(read(desk_.afterText()));
    error_->setText(v.error);
    // Hidden when empty, as are the labels below, so they take no room in the layout and a screen
    // reader doesn't meet them.
    error_->setVisible(!v.error.isEmpty());
    facts_->setText(v.facts.join(u'\n'));
    facts_->setVisible(!v.facts.isEmpty());
    disagreements_->setText(v.disagreements.join(u'\n'));
    disagreements_->setVisible(!v.disagreements.isEmpty());
    QString change;
    // There is something to judge only when both a standard and a "Стало" are given. Then an empty
    // list of missing parts means the change is complete; otherwise the parts are listed.
    if (!v.standard.isEmpty() && !v.after.isEmpty())
        change = v.changeMissing.isEmpty()
            ? QStringLiteral("«Стало» — изменение, которое делает стандарт %1.").arg(v.standard)
            : QStringLiteral("Не хватает: ") + v.changeMissing.join(QStringLiteral("; ")) + u'.';
    change_->setText(change);
    change_->setVisible(!change.isEmpty());
    // A screen reader on the first line hears the error in place of the model's description for as
    // long as there is one.
    before_->setAccessibleDescription(v.error.isEmpty() ? v.spoken : v.error);

    // Rebuilt only when the suggestions differ, so typing that leaves them alone keeps the user's
    // row and scroll position.
    if (v.suggestions != shown_.suggestions) {
        // The number has to be copied before clear() deletes the items. The row with the same
        // number becomes current again; if that standard is no longer suggested, no row is chosen
        // here.
        const QString current
            = suggestions_->currentItem() ? suggestions_->currentItem()->data(Qt::UserRole).toString() : QString();
        suggestions_->clear();
        for (const model::Suggestion &s : v.suggestions) {
            QString reasons = s.reasons.join(QStringLiteral(", "));
            if (s.recommended)
                reasons += QStringLiteral("; есть в рекомендации");
            auto *item = new QListWidgetItem(QStringLiteral("%1 %2 — %3").arg(s.number, s.title, reasons));
            item->setData(Qt::UserRole, s.number);
            suggestions_->addItem(item);
            if (s.number == current)
                suggestions_->setCurrentItem(item);
        }
    }
    openReference_->setEnabled(!v.suggestions.isEmpty());
    recommendation_->setText(
        v.recommendation.isEmpty() ? QString() : QStringLiteral("Рекомендация по ответам: ") + v.recommendation);
    recommendation_->setVisible(!v.recommendation.isEmpty());
    // What changed is spoken: the error first, then a new disagreement.
    // An error is spoken once typing pauses, not at every keystroke.
    if (v.error != shown_.error && !v.error.isEmpty())
        errorPause_->start();
    else if (v.disagreements != shown_.disagreements && !v.disagreements.isEmpty())
        notice_->announce(v.disagreements.last());
    else if (v.changeMissing != shown_.changeMissing && !change.isEmpty())
        notice_->announce(change);

    shown_ = v;
}

} // namespace orvanta
