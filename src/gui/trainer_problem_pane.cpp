// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/trainer_problem_pane.h"

#include "gui/trainer_parts.h"
#include "training/model_step.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace orvanta {

using trainer_parts::bulleted;
using trainer_parts::enterButton;
using trainer_parts::paragraph;

// Turns a training::TrainerPageView into HTML and into the state of the controls around it.
// TrainerProblemPane::draw() builds the page with trainerPageHtml(), compares it with the HTML
// kept in html_ from the last call, then sets which controls show and refills the list of
// standards. fitStandards() sets that list's height, after each draw and again from eventFilter()
// when the list's width changes. The pane keeps no state of the problem itself, so the caller
// draws again whenever the view changes.
QString trainerPageHtml(const training::TrainerPageView &view)
{
    // An empty title stands for no problem chosen: the page is then the view's replacement text
    // alone, and nothing else in the view is read.
    if (view.title.isEmpty())
        return paragraph(view.empty);
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(view.title.toHtmlEscaped());
    if (view.level > 0)
        html += QStringLiteral("<p><i>Уровень %1.</i></p>").arg(view.level);
    html += paragraph(view.condition);
    const training::ModelStepView &model = view.model;
    // While the model is still asked for, the key stays off the page even if the view carries one:
    // the two branches exclude each other.
    if (model.asking) {
        html += QStringLiteral("<p><b>Сначала модель «Было».</b> %1</p>")
                    .arg(QStringLiteral("Запишите модель задачи до решения в знаках введения: вещества В1, В2, В3, "
                                        "Ф, поля П(мех), П(т)…, связи ->, - ->, ~>. Enter или «Проверить модель» — "
                                        "сравнить с ключом; «Без модели» — сразу к вопросам.")
                             .toHtmlEscaped());
        // An error takes the place of the differences, so the count of tries appears only together
        // with a list of differences.
        if (!model.error.isEmpty())
            html += paragraph(model.error);
        else if (!model.differences.isEmpty())
            html += QStringLiteral("<p>Модель отличается от ключа (попытка %1 из %2):</p>")
                        .arg(model.wrongTries)
                        .arg(training::ModelStep::Tries)
                + bulleted(model.differences);
    } else if (!model.key.isEmpty()) {
        // Differences still held once the asking is over are shown above the key, so that the
        // student can compare the two.
        if (!model.differences.isEmpty())
            html += paragraph(QStringLiteral("Ваша модель отличалась от ключа:")) + bulleted(model.differences);
        html += QStringLiteral("<p><b>Ключ — модель «Было».</b> %1</p>").arg(model.key.toHtmlEscaped());
    }
    if (view.startHint) {
        html += QStringLiteral("<p><i>%1</i></p>")
                    .arg(QStringLiteral("Enter или «Решать» — начать: главное окно вернется к первому вопросу."));
    }
    // Without an attempt to show, the page ends here, with the best result if there is one; the
    // steps and the recommendation below belong to an attempt.
    if (!view.attemptShown) {
        if (!view.best.isEmpty())
            html += paragraph(QStringLiteral("Лучший результат: %1.").arg(view.best));
        return html;
    }
    html += QStringLiteral("<ol>");
    for (const training::TrainerStepRow &step : view.steps) {
        // The three texts go into one arg() call, which fills the places in a single pass: a "%2"
        // inside a question stays as it is.
        html += QStringLiteral("<li>%1 — <b>%2</b> %3")
                    .arg(step.question.toHtmlEscaped(), step.answer, step.mark.toHtmlEscaped());
        if (!step.reasoning.isEmpty())
            html += paragraph(step.reasoning);
        // The item is closed only after the reasoning, which keeps that paragraph inside the
        // numbered step it explains.
        html += QStringLiteral("</li>");
    }
    html += QStringLiteral("</ol>");
    if (view.again > 0) {
        // The number goes in first and the two texts together after it, so that a percent sign in
        // the reasoning is not taken for a place to fill.
        html += QStringLiteral("<p><b>Вопрос %1</b>: в задаче ответ «%2». %3</p>")
                    .arg(view.again)
                    .arg(view.againKey, view.againReasoning.toHtmlEscaped());
    }
    // Agreement is looked at first, so the reached recommendation is shown only when agreed is
    // empty. With both empty the page ends at the steps.
    if (!view.agreed.isEmpty()) {
        html += QStringLiteral("<p><b>%1</b> %2</p>")
                    .arg(QStringLiteral("Рекомендация совпала с задачей:"), view.agreed.toHtmlEscaped());
        if (!view.keyModel.isEmpty())
            html += QStringLiteral("<p><b>Модель до решения.</b> %1</p>").arg(view.keyModel.toHtmlEscaped());
        if (!view.otherRecommendations.isEmpty()) {
            html += paragraph(QStringLiteral("Задача допускает и другой ход, к рекомендации: %1")
                                  .arg(view.otherRecommendations.join(QStringLiteral("; "))));
        }
        html += QStringLiteral("<p><b>Решение.</b> %1</p>").arg(view.solution.toHtmlEscaped());
        html += QStringLiteral("<p><b>Результат:</b> %1.</p>").arg(view.result.toHtmlEscaped());
    } else if (!view.reached.isEmpty()) {
        html += QStringLiteral("<p><b>%1</b> %2</p>")
                    .arg(QStringLiteral("Ваш ход привел к рекомендации:"), view.reached.toHtmlEscaped());
        html += QStringLiteral("<p>В задаче другая рекомендация: %1 Вернитесь к вопросу %2: «Шаг назад».</p>")
                    .arg(view.keyRecommendation.toHtmlEscaped())
                    .arg(view.backTo);
    }
    return html;
}

// The widgets are made without a parent; the layouts below hand them over to the pane or to
// modelRow_, which then own them.
TrainerProblemPane::TrainerProblemPane(QWidget *parent)
    : QWidget(parent), page_(new QTextBrowser), modelRow_(new QWidget), modelEdit_(new QLineEdit),
      checkModel_(enterButton(QStringLiteral("Проверить модель"))),
      withoutModel_(enterButton(QStringLiteral("Без модели"))), stepBack_(new QPushButton(QStringLiteral("Шаг назад"))),
      goOn_(new QPushButton(QStringLiteral("Продолжить по своему ответу"))),
      standardsLabel_(new QLabel(QStringLiteral("Стандарты рекомендации:"))), standards_(new QListWidget)
{
    page_->setAccessibleName(QStringLiteral("Задача"));
    // A click on a link does not make the browser load another page, so what it shows remains what
    // draw() set.
    page_->setOpenLinks(false);
    standards_->setAccessibleName(QStringLiteral("Стандарты рекомендации"));
    standardsLabel_->setBuddy(standards_);
    // Shown whole, as many rows as the recommendation names (draw()).
    standards_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A long entry wraps instead of being cut, which makes a row's height depend on the list's
    // width: hence eventFilter().
    standards_->setTextElideMode(Qt::ElideNone);
    standards_->setWordWrap(true);
    // The buttons offered at a miss keep their room while hidden: the page
    // does not move when they come and go.
    for (QPushButton *button : {stepBack_, goOn_}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the button.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    // The model «Было», asked before the walk of a problem that has a key.
    auto *modelLabel = new QLabel(QStringLiteral("Модель «&Было»:"));
    // The ampersand in the caption makes Alt+Б a shortcut, and the buddy is where it puts the
    // keyboard.
    modelLabel->setBuddy(modelEdit_);
    modelEdit_->setAccessibleName(QStringLiteral("Модель «Было»"));
    modelEdit_->setAccessibleDescription(QStringLiteral("Например: П(мех) -> В2 -> В1, В2 ~> В1"));
    modelEdit_->setPlaceholderText(QStringLiteral("П(мех) -> В2 -> В1"));
    // All that goes into this layout becomes a child of modelRow_, so a single setVisible() shows
    // or hides the caption, the line and both buttons.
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

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_, 1);
    layout->addWidget(modelRow_);
    auto *missButtons = new QHBoxLayout;
    missButtons->addWidget(stepBack_);
    missButtons->addWidget(goOn_);
    missButtons->addStretch();
    layout->addLayout(missButtons);
    layout->addWidget(standardsLabel_);
    layout->addWidget(standards_);
    // The pane has to watch the list's own resizes: the list gets its width from the layout, after
    // draw() may have measured the rows.
    standards_->installEventFilter(this);
}

void TrainerProblemPane::draw(const training::TrainerPageView &view)
{
    // Set anew only when it changed, so that the page keeps its scroll.
    if (const QString html = trainerPageHtml(view); html != html_) {
        html_ = html;
        page_->setHtml(html);
    }
    modelRow_->setVisible(view.model.asking);
    stepBack_->setVisible(view.stepBack);
    goOn_->setVisible(view.goOn);
    standardsLabel_->setVisible(view.standardsShown);
    // Set before fitStandards() is called below, which does nothing for a hidden list.
    standards_->setVisible(view.standardsShown);
    QStringList shown;
    for (int row = 0; row < standards_->count(); ++row)
        shown << standards_->item(row)->text();
    QStringList named;
    // Runs of blanks shrink to one, so "5    Title" is listed as "5 Title". The list holds texts
    // in this form, so the comparison below is of like with like.
    for (const QString &entry : view.standards)
        named << entry.simplified();
    // Refilled only when the entries differ: a redraw with the same standards keeps the student's
    // current row and the scroll.
    if (shown != named) {
        standards_->clear();
        standards_->addItems(named);
        if (standards_->count() > 0)
            standards_->setCurrentRow(0);
    }
    fitStandards();
}

void TrainerProblemPane::fitStandards()
{
    // isHidden() tells whether the list itself was hidden. isVisible() would also be false while
    // the window is not yet shown, and the height would not be set.
    if (standards_->isHidden() || standards_->count() == 0)
        return;
    // Every row in view, up to ten; more scroll.
    int rows = 0;
    // Rows are added up one by one since wrapped ones are higher. With 3 entries all 3 count, with
    // 14 the first ten.
    for (int i = 0; i < std::min(standards_->count(), 10); ++i)
        rows += standards_->sizeHintForRow(i);
    // The frame is counted above and below: rows of 20 and 35 with a frame of 1 give 55 + 2 = 57.
    standards_->setFixedHeight(rows + 2 * standards_->frameWidth());
}

// The rows wrap at the list's width, which it has only once laid out: its
// height follows.
bool TrainerProblemPane::eventFilter(QObject *watched, QEvent *event)
{
    // Only a change of width counts. fitStandards() changes the height, which sends another
    // Resize, and answering that one would measure again for nothing.
    if (watched == standards_ && event->type() == QEvent::Resize
        && static_cast<QResizeEvent *>(event)->oldSize().width() != standards_->width())
        fitStandards();
    return QWidget::eventFilter(watched, event);
}

} // namespace orvanta
