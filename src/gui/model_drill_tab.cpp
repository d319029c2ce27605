// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/model_drill_tab.h"

#include "gui/trainer_parts.h"
#include "reference/reference_pack.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace orvanta {

using trainer_parts::bulleted;
using trainer_parts::enterButton;
using trainer_parts::paragraph;

// Lays out the list of standards beside the example's page and the two answer lines, and wires
// them together. No example is read here: the closing render() shows a blank page with both
// buttons disabled until load() fills the drill. `announce` is called without a test, so it must
// hold a function, and `results` must outlive the tab.
ModelDrillTab::ModelDrillTab(training::Results &results, std::function<void(const QString &)> announce, QWidget *parent)
    : QSplitter(parent), results_(results), announce_(std::move(announce)), list_(new QListWidget),
      page_(new QTextBrowser), before_(new QLineEdit), after_(new QLineEdit),
      check_(enterButton(QStringLiteral("Проверить"))), next_(enterButton(QStringLiteral("Следующий пример")))
{
    auto *listLabel = new QLabel(QStringLiteral("С&тандарты:"));
    listLabel->setBuddy(list_);
    list_->setAccessibleName(QStringLiteral("Стандарты с примерами"));
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(listLabel);
    leftLayout->addWidget(list_, 1);

    page_->setAccessibleName(QStringLiteral("Пример"));
    page_->setOpenLinks(false);
    before_->setAccessibleName(QStringLiteral("Было"));
    after_->setAccessibleName(QStringLiteral("Стало"));
    before_->setPlaceholderText(QStringLiteral("П(мех) -> В2 -> В1, В2 ~> В1"));
    after_->setPlaceholderText(QStringLiteral("П(мех) -> В2 -> В3 -> В1"));
    auto *beforeLabel = new QLabel(QStringLiteral("&Было:"));
    beforeLabel->setBuddy(before_);
    auto *afterLabel = new QLabel(QStringLiteral("&Стало:"));
    afterLabel->setBuddy(after_);
    auto *form = new QFormLayout;
    form->addRow(beforeLabel, before_);
    form->addRow(afterLabel, after_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(next_);
    buttons->addStretch();
    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(page_, 1);
    rightLayout->addLayout(form);
    rightLayout->addLayout(buttons);

    addWidget(left);
    addWidget(right);
    setStretchFactor(1, 1);
    setChildrenCollapsible(false);
    setSizes({320, 480});

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        const QStringList codes = drill_.standards();
        // The row is -1 when nothing is current. The code is compared so that a row whose standard
        // is already on the page doesn't throw the user back to that standard's first example and
        // clear the answers.
        if (row >= 0 && row < codes.size() && drill_.view().code != codes[row])
            showExample(drill_.firstOf(codes[row]));
    });
    connect(list_, &QListWidget::itemActivated, this, [this] { before_->setFocus(Qt::OtherFocusReason); });
    // Enter walks through the answer: from a filled first line to the still blank second one, and
    // to the check only when both have been reached. Enter in the second line checks at once.
    connect(before_, &QLineEdit::returnPressed, this, [this] {
        if (after_->text().trimmed().isEmpty())
            after_->setFocus(Qt::OtherFocusReason);
        else
            checkExample();
    });
    connect(after_, &QLineEdit::returnPressed, this, &ModelDrillTab::checkExample);
    connect(check_, &QPushButton::clicked, this, &ModelDrillTab::checkExample);
    connect(next_, &QPushButton::clicked, this, [this] {
        drill_.next();
        // The drill has already moved; showExample() brings the answer lines, the list's row and
        // the page after it.
        showExample(drill_.view().example);
        before_->setFocus(Qt::OtherFocusReason);
    });
    render();
}

void ModelDrillTab::load()
{
    if (loaded_)
        return;
    // Set before reading, so a failed read isn't repeated each time the tab is shown, and render()
    // can tell "no examples" from "not loaded yet".
    loaded_ = true;
    QList<training::ModelExample> examples;
    for (const ReferenceText &text : readReferenceTexts()) {
        // Texts with a negative entry number give no examples to the drill.
        if (text.entry >= 0)
            examples << training::examplesOf(text.code, text.lines);
    }
    drill_ = training::ModelDrill(examples);
    // Held to the end of the method: filling the list and choosing a row would otherwise call
    // showExample() through currentRowChanged, ahead of the explicit call below.
    const QSignalBlocker blocker(list_);
    list_->clear();
    // One blank item for each standard, in the drill's order. refreshScores() finds items by that
    // row number and writes their text, so the items must exist before it runs.
    for (qsizetype i = 0; i < drill_.standards().size(); ++i)
        list_->addItem(QString());
    refreshScores();
    if (list_->count() > 0) {
        list_->setCurrentRow(0);
        showExample(0);
    } else {
        render();
        announce_(QStringLiteral("Примеров нет: описания стандартов не прочитаны."));
    }
}

void ModelDrillTab::refresh()
{
    refreshScores();
    render();
}

// The one way to put an example on the page, whether it comes from the list, the next button or
// load(). The drill moves first, since the row, the page and the notice are all read from its
// view.
void ModelDrillTab::showExample(int example)
{
    drill_.show(example);
    before_->clear();
    after_->clear();
    const int row = int(drill_.standards().indexOf(drill_.view().code));
    if (row >= 0 && list_->currentRow() != row) {
        // The row follows the example here, not the other way round, so the list must not answer
        // with a choice of its own.
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(row);
    }
    render();
    announce_(drill_.view().notice);
}

// Compares both lines with the key, records the outcome, and only then redraws, so that the list
// and the page already show the new score. The drill's view is taken after the check because the
// check fills in its errors, differences and notice.
void ModelDrillTab::checkExample()
{
    const std::optional<bool> outcome = drill_.check(before_->text(), after_->text());
    const training::DrillView view = drill_.view();
    QString notice = view.notice;
    // Without an outcome there is nothing to count, and the score stays as it was. A result that
    // can't be saved is added to the notice, while the comparison is still shown.
    if (outcome) {
        if (!results_.recordExample(view.code, *outcome))
            notice += QStringLiteral("\nСохранить результат не удалось: %1").arg(results_.path());
        refreshScores();
    }
    render();
    announce_(notice);
    // Only when both lines could be read does the focus move on, so Enter then brings the next
    // example. After an error it stays where the user can correct the line.
    if (view.checked && view.beforeError.isEmpty() && view.afterError.isEmpty())
        next_->setFocus(Qt::OtherFocusReason);
}

// Builds the whole page anew from the drill's view, so it may be called after any change. A
// negative example number means none is shown, and the page then has at most one line.
void ModelDrillTab::render()
{
    const training::DrillView view = drill_.view();
    check_->setEnabled(view.example >= 0);
    next_->setEnabled(!drill_.examples().isEmpty());
    if (view.example < 0) {
        page_->setHtml(paragraph(loaded_ ? QStringLiteral("Примеров нет.") : QString()));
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
        // An empty list of differences means that the side matches the key. The key itself is
        // given in both cases, but only after a check.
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
    page_->setHtml(html);
}

// Matches the list's rows to the drill's standards by position. Before load() both are empty and
// the loop does nothing, so refresh() may be called on a tab never shown.
void ModelDrillTab::refreshScores()
{
    const QStringList codes = drill_.standards();
    for (qsizetype i = 0; i < codes.size() && i < list_->count(); ++i) {
        const training::ModelExample &first = drill_.examples()[drill_.firstOf(codes[i])];
        // Counted over all the examples, since one standard may have several; its row takes the
        // heading of the first.
        const auto count = std::count_if(drill_.examples().begin(), drill_.examples().end(),
                                         [&](const training::ModelExample &e) { return e.code == codes[i]; });
        QListWidgetItem *item = list_->item(int(i));
        item->setText(QStringLiteral("%1 — %2").arg(first.heading,
                                                    training::DrillScore::describe(results_.drillScore(codes[i]))));
        item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("примеров: %1").arg(count));
    }
}

} // namespace orvanta
