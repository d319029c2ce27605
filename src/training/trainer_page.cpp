// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/trainer_page.h"

#include "catalogue/named_entries.h"
#include "questionnaire/question_tree.h"

#include <algorithm>

namespace orvanta::training {

namespace {

// Holds the state behind the trainer's page and turns it into one view value. A problem goes from
// start() through an optional model step, moved by checkModel() and skipModel(), to an attempt;
// after that follow() receives the student's whole walk each time, compares it with the problem's
// and sets the notice. view() changes nothing and derives the page from that state. Rows point
// into listed_, which points into problems_, and order_ gives the numbers shown. Results are saved
// as the steps finish, and the rows are rebuilt afterwards.
QString quotedAnswer(bool yes) { return QStringLiteral("«%1»").arg(answerWord(yes)); }

QString lineOf(const char *name, const QString &value)
{
    // An empty value yields no line, so toString() can chain these calls and print just what the
    // page holds.
    return value.isEmpty() ? QString() : QStringLiteral("%1: %2\n").arg(QString::fromUtf8(name), value);
}

} // namespace

QString TrainerPageView::toString() const
{
    QString text;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        text += QStringLiteral("%1 %2\n").arg(row == currentRow ? QStringLiteral(">") : QStringLiteral(" "),
                                              rows[row].text);
    }
    text += QStringLiteral("filter: level %1, class %2; %3; start %4\n")
                .arg(filter.level)
                .arg(filter.standardClass)
                .arg(count, startEnabled ? QStringLiteral("on") : QStringLiteral("off"));
    for (const QString &file : unread)
        text += QStringLiteral("unread: %1\n").arg(file);
    text += lineOf("empty", empty) + lineOf("title", title);
    // view() gives 0 for the lowest level, so that level prints no line.
    if (level > 0)
        text += QStringLiteral("level: %1\n").arg(level);
    // A model view equal to the default one means there is no model step to tell of.
    if (model != ModelStepView{}) {
        text += QStringLiteral("model: %1, %2 wrong, key «%3»%4\n")
                    .arg(model.asking         ? QStringLiteral("asking")
                             : model.walkOpen ? QStringLiteral("over")
                                              : QStringLiteral("none"))
                    .arg(model.wrongTries)
                    .arg(model.key, model.error.isEmpty() ? QString() : QStringLiteral(", ") + model.error);
        for (const QString &difference : model.differences)
            text += QStringLiteral("  differs: %1\n").arg(difference);
    }
    if (startHint)
        text += QStringLiteral("start hint\n");
    if (attemptShown)
        text += QStringLiteral("attempt\n");
    text += lineOf("best", best);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const TrainerStepRow &step = steps[i];
        text += QStringLiteral("step %1: %2 (key %3) %4%5\n")
                    .arg(i + 1)
                    .arg(step.answer, step.key.isEmpty() ? QStringLiteral("-") : step.key, step.mark,
                         step.reasoning.isEmpty() ? QString() : QStringLiteral(" / ") + step.reasoning);
    }
    if (again > 0)
        text += QStringLiteral("again at %1: %2 %3\n").arg(again).arg(againKey, againReasoning);
    text += lineOf("agreed", agreed) + lineOf("key model", keyModel)
        + lineOf("others", otherRecommendations.join(QStringLiteral("; "))) + lineOf("solution", solution)
        + lineOf("result", result) + lineOf("reached", reached);
    if (!reached.isEmpty())
        text += QStringLiteral("key: %1, back to %2\n").arg(keyRecommendation).arg(backTo);
    QStringList buttons;
    if (stepBack)
        buttons << QStringLiteral("Шаг назад");
    if (goOn)
        buttons << QStringLiteral("Продолжить");
    if (model.asking)
        buttons << QStringLiteral("Проверить модель") << QStringLiteral("Без модели");
    if (standardsShown)
        buttons << QStringLiteral("standards (%1)").arg(standards.size());
    text += QStringLiteral("buttons: %1\n").arg(buttons.join(QStringLiteral(", ")));
    return text + QStringLiteral("notice: %1").arg(notice);
}

char *toString(const TrainerPageView &view) { return qstrdup(view.toString().toUtf8().constData()); }

// filter_ is read from the member results_, as the parameter has been moved from by then; members
// are set up in the order the class declares them, so results_ must be declared first.
TrainerPage::TrainerPage(ProblemSet problems, Results results, std::optional<quint32> seed)
    : problems_(std::move(problems)), results_(std::move(results)), filter_(results_.filter())
{
    order_ = shuffledOrder(int(problems_.problems.size()), seed.value_or(0));
    if (!seed)
        std::sort(order_.begin(), order_.end());
    // order_ has to be complete before this, since both the listing and the numbers in the rows
    // come from it.
    relist();
    tell(problems_.problems.isEmpty() ? QStringLiteral("Задач нет.")
                                      : QStringLiteral("Выберите задачу и нажмите Enter."));
}

int TrainerPage::problemAt(int row) const
{
    // Turns a row of the filtered list into an index into problems_.problems. The two differ as
    // soon as the list is shuffled or filtered, so code that has a row must come through here.
    return row >= 0 && row < listed_.problems.size() ? listed_.problems[row] : -1;
}

// The number a problem is listed with: its place in the order offered.
int TrainerPage::numberOf(int problem) const { return int(order_.indexOf(problem)) + 1; }

void TrainerPage::relist()
{
    // The selection is remembered as a problem, not as a row, and must be taken before listed_ is
    // replaced. With problems 4, 2, 7 listed and row 2 chosen, a new list 7, 4 selects row 0. If 7
    // is filtered out, the first row is taken, and an empty list gives -1.
    const int current = problemAt(currentRow_);
    listed_ = listProblems(problems_.problems, order_, filter_);
    const int row = int(listed_.problems.indexOf(current));
    currentRow_ = listed_.problems.isEmpty() ? -1 : std::max(row, 0);
    refreshRows();
}

void TrainerPage::refreshRows()
{
    // The rows are kept so that view() need not read the results file for every problem. The price
    // is that whatever changes the results, the list or the order has to call this again.
    rows_.clear();
    for (const int index : listed_.problems) {
        const Problem &problem = problems_.problems[index];
        QString result = Results::describe(results_.best(problem));
        if (const QString model = Results::describeModel(results_.modelRightFirstTime(problem)); !model.isEmpty())
            result += QStringLiteral("; ") + model;
        rows_ << TrainerListRow{QStringLiteral("%1. %2 — %3").arg(numberOf(index)).arg(problem.title, result),
                                problem.condition};
    }
}

// Choosing leaves a running attempt alone: view() hides it while another problem is selected and
// shows it again on return.
void TrainerPage::choose(int row) { currentRow_ = problemAt(row) >= 0 ? row : -1; }

bool TrainerPage::start(int row)
{
    const int index = problemAt(row);
    if (index < 0)
        return false;
    // Whatever belonged to the problem before is dropped first, so a model step or an attempt
    // can't be taken for this one's.
    attempt_.reset();
    modelStep_.reset();
    modelUnsaved_ = false;
    // The problem's index is stored, not its row, so filtering or shuffling during an attempt does
    // not move it to another problem.
    attemptIndex_ = index;
    ownWay_ = false;
    // No walk has -1 answers, so the first follow() speaks even if its text equals the last
    // notice.
    answersTold_ = -1;
    currentRow_ = row;
    const Problem &problem = problems_.problems[index];
    ModelStep step(problem.model);
    if (!step.hasKey())
        return beginWalk();
    // The model first: the walk waits until it is right, shown or skipped.
    modelStep_ = step;
    tell(QStringLiteral("Задача %1. %2. %3 %4")
             .arg(numberOf(index))
             .arg(problem.title, problem.condition, step.view().notice));
    // False here means that the walk has not begun, not that the start failed. The true comes
    // later, from checkModel() or skipModel().
    return false;
}

bool TrainerPage::beginWalk()
{
    // emplace() discards an attempt already there. walk_ is not set here; follow() brings it.
    attempt_.emplace(problems_.problems[attemptIndex_]);
    return true;
}

bool TrainerPage::checkModel(const QString &typed)
{
    // A call after the step is over is ignored, so it can't begin the walk a second time and lose
    // the attempt.
    if (!modelStep_ || !modelStep_->view().asking)
        return false;
    modelStep_->check(typed);
    return modelStepMoved();
}

bool TrainerPage::skipModel()
{
    if (!modelStep_ || !modelStep_->view().asking)
        return false;
    modelStep_->skip();
    return modelStepMoved();
}

bool TrainerPage::modelStepMoved()
{
    const ModelStepView view = modelStep_->view();
    if (view.asking) {
        tell(view.notice);
        return false;
    }
    // A step that ends without a verdict records nothing. A failed save is remembered in
    // modelUnsaved_ and told by follow() before the first answer, as the notice belongs to the
    // walk from here on.
    if (const std::optional<bool> first = modelStep_->rightFirstTime()) {
        modelUnsaved_ = !results_.recordModel(problems_.problems[attemptIndex_], *first);
        refreshRows();
    }
    return beginWalk();
}

void TrainerPage::follow(const RecordedWalk &walk)
{
    if (!attempt_)
        return;
    walk_ = walk;
    const QList<bool> answers = walk.answers();
    // Taken before the attempt moves on. The score is recorded only on the change from unfinished
    // to finished, so later calls with the same walk do not save it again.
    const bool wasFinished = attempt_->finished();
    attempt_->follow(answers);
    // Once the student is back on the problem's way, the choice to go on alone lapses, and the
    // next departure offers it anew.
    if (!attempt_->offAt())
        ownWay_ = false;
    bool unsaved = false;
    if (attempt_->finished() && !wasFinished) {
        unsaved = !results_.record(attempt_->problem(), attempt_->score());
        refreshRows();
    }

    const Problem &problem = attempt_->problem();
    // The problem's walk the student's is compared with (level 3 has more).
    const ProblemWalk &reference = attempt_->walk();
    const int given = int(walk.steps.size());
    const std::optional<int> off = attempt_->offAt();
    QString text;
    // finished() is not enough by itself: the answers given now must also match, so that another
    // walk is not told as an agreement. The branches below rely on this one being first.
    if (attempt_->finished() && answers == reference.answers()) {
        text = QStringLiteral("Рекомендация совпала с задачей. Результат: %1.")
                   .arg(Results::describe(attempt_->score()));
        if (unsaved)
            text += QStringLiteral(" Сохранить результат не удалось: %1").arg(results_.path());
    } else if (!walk.recommendation.isEmpty()) {
        // off counts from 0 and questions from 1: an off of 2 sends the student back to question
        // 3.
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
                   .arg(numberOf(attemptIndex_))
                   .arg(problem.title, problem.condition);
    } else if (!off && given < reference.steps.size() && attempt_->missed(given)) {
        // Back at the question missed: its reasoning again, to answer anew.
        text = QStringLiteral("Вопрос %1 снова: в задаче ответ %2. %3")
                   .arg(given + 1)
                   .arg(quotedAnswer(reference.steps[given].yes), reference.steps[given].reasoning);
    } else if (!off || given - 1 < *off) {
        // given - 1 is the index of the last answer. With off at 2, two answers give 1, still
        // before it, and question 2 is called right.
        text = QStringLiteral("Вопрос %1: верно.").arg(given);
    } else if (given - 1 == *off) {
        // In the same example the third answer gives 2, equal to off: the key's answer and its
        // reasoning are told. A fourth gives 3 and is the student's own way.
        text = QStringLiteral("Вопрос %1: в задаче ответ %2. %3 Шаг назад — Ctrl+Z.")
                   .arg(given)
                   .arg(quotedAnswer(reference.steps[*off].yes), reference.steps[*off].reasoning);
    } else {
        text = QStringLiteral("Вопрос %1: своим путем.").arg(given);
    }
    // A standard opened at the end changes nothing to tell.
    if (given != answersTold_ || text != notice_) {
        // Remembering the number of answers lets a repeated call stay silent, while a step back
        // and forth that ends in the same words is still told.
        answersTold_ = given;
        tell(text);
    }
}

std::optional<QList<bool>> TrainerPage::stepBack() const
{
    if (!attempt_ || !attempt_->offAt())
        return std::nullopt;
    // Keeps the answers before the departure: with off at 2, the first two, so that question 3 is
    // open again. Nothing changes here; the new walk has to come back through follow().
    return walk_.answers().mid(0, *attempt_->offAt());
}

// This leaves the attempt and the score as they are; it just withdraws the offer to go on, which
// view() makes until then.
void TrainerPage::goOnOwnWay() { ownWay_ = true; }

QString TrainerPage::standardAt(int row) const
{
    // Named by the recommendation the student's own walk reached. A row outside the list gives a
    // null string.
    const QStringList entries = entriesNamedBy(attempt_ ? walk_.recommendation : QString());
    return row >= 0 && row < entries.size() ? entries[row] : QString();
}

void TrainerPage::setFilter(const ProblemFilter &filter)
{
    filter_ = filter;
    // relist() comes before the text is made, because listed_.count is worked out by it.
    relist();
    QString text = listed_.count + u'.';
    // The filter is already in force at this point; a failed save adds a sentence to the notice
    // and does not undo the choice.
    if (!results_.keepFilter(filter_))
        text += QStringLiteral(" Сохранить выбор не удалось: %1").arg(results_.path());
    tell(text);
}

void TrainerPage::reshuffle(quint32 seed)
{
    // The numbers shown change too, since numberOf() reads order_; the selected problem stays
    // selected through relist().
    order_ = shuffledOrder(int(problems_.problems.size()), seed);
    relist();
    tell(QStringLiteral("Задачи перемешаны. %1.").arg(listed_.count));
}

bool TrainerPage::forgetResults()
{
    const bool cleared = results_.clear();
    // Done whether or not clear() worked, so the rows show what the file now holds.
    refreshRows();
    return cleared;
}

void TrainerPage::tell(const QString &text)
{
    notice_ = text;
    // Rises even when the text is the same as before, so two equal notices in a row still count as
    // two.
    ++told_;
}

TrainerPageView TrainerPage::view() const
{
    TrainerPageView view;
    view.rows = rows_;
    view.currentRow = currentRow_;
    view.filter = filter_;
    view.count = listed_.count;
    for (const Finding &finding : problems_.findings)
        view.unread << finding.toString();
    view.startEnabled = !listed_.problems.isEmpty();
    view.notice = notice_;

    const int index = problemAt(currentRow_);
    if (index < 0) {
        // Three cases: no problems at all, none left by the filter, or a list with no row chosen,
        // which needs no message.
        view.empty = problems_.problems.isEmpty() ? QStringLiteral("Задач нет.")
            : listed_.problems.isEmpty() ? QStringLiteral("Таких задач нет: выберите другой уровень или класс.")
                                         : QString();
        return view;
    }
    const Problem &problem = problems_.problems[index];
    // The attempt is shown only with its own problem selected; for other rows the view falls back
    // to their best score.
    const bool shown = attempt_ && index == attemptIndex_;
    view.title = QStringLiteral("%1. %2").arg(numberOf(index)).arg(problem.title);
    view.level = problem.level > LowestLevel ? problem.level : 0;
    view.condition = problem.condition;
    // Set apart from shown, because during the model step there is no attempt yet.
    if (modelStep_ && index == attemptIndex_)
        view.model = modelStep_->view();
    view.startHint = !shown && !view.model.asking;
    view.attemptShown = shown;
    if (!shown) {
        if (const std::optional<Score> best = results_.best(problem))
            view.best = Results::describe(best);
        return view;
    }

    const ProblemWalk &reference = attempt_->walk();
    const std::optional<int> off = attempt_->offAt();
    for (qsizetype i = 0; i < walk_.steps.size(); ++i) {
        TrainerStepRow row;
        row.question = walk_.steps[i].question;
        row.answer = answerWord(walk_.steps[i].yes);
        // The student's walk may be longer than the problem's; the steps beyond its end have no
        // key answer to show.
        if (i < reference.steps.size())
            row.key = answerWord(reference.steps[i].yes);
        // With off at 2, rows 0 and 1 are right, row 2 shows the key's answer with its reasoning,
        // and row 3 onwards are the student's own way.
        if (!off || i < *off) {
            row.mark = QStringLiteral("✓ верно");
        } else if (i == *off) {
            row.mark = QStringLiteral("✗ в задаче %1").arg(quotedAnswer(reference.steps[i].yes));
            row.reasoning = reference.steps[i].reasoning;
        } else {
            row.mark = QStringLiteral("своим путем");
        }
        view.steps << row;
    }
    // Back at a question missed before, its reasoning stays in view.
    const int next = int(walk_.steps.size());
    // next is the index of the open question. After a miss at index 2 and a step back, two answers
    // remain, next is 2 and again becomes 3.
    if (!off && walk_.recommendation.isEmpty() && next < reference.steps.size() && attempt_->missed(next)) {
        view.again = next + 1;
        view.againKey = answerWord(reference.steps[next].yes);
        view.againReasoning = reference.steps[next].reasoning;
    }
    // Judged by the walk as it stands, so stepping back after the end hides the solution and the
    // standards again. Equal answers without a recommendation are not an end either.
    const bool finishedHere = walk_.answers() == reference.answers() && !walk_.recommendation.isEmpty();
    if (finishedHere) {
        view.agreed = reference.recommendation;
        view.keyModel = problem.model;
        // A problem may have several walks; those that end in the same recommendation add nothing
        // new and are left out.
        for (const ProblemWalk &other : problem.walks()) {
            if (other.recommendation != reference.recommendation)
                view.otherRecommendations << other.recommendation;
        }
        view.solution = problem.solution;
        view.result = Results::describe(attempt_->score());
        view.standards = entriesNamedBy(reference.recommendation);
    } else if (!walk_.recommendation.isEmpty()) {
        // The walk ended elsewhere: both recommendations are given side by side, with the question
        // to return to counted from 1.
        view.reached = walk_.recommendation;
        view.keyRecommendation = reference.recommendation;
        view.backTo = off.value_or(0) + 1;
    }
    view.stepBack = off.has_value() && !finishedHere;
    // Going on is offered after a departure until the student accepts it or the walk reaches a
    // recommendation; the step back stays available in both cases.
    view.goOn = view.stepBack && !ownWay_ && walk_.recommendation.isEmpty();
    view.standardsShown = finishedHere;
    return view;
}

} // namespace orvanta::training
