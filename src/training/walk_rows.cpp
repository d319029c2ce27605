// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/walk_rows.h"

#include "catalogue/named_entries.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"

#include <QByteArray>
#include <QRegularExpression>

#include <optional>

namespace orvanta::training {

namespace {

// Where a walk ended, for its row: the standards of its recommendation, or
// the question it stopped at.
QString endOf(const RecordedWalk &walk)
{
    // The anchored pattern takes off the opening words in either form, singular or plural, so the
    // walk's row shows just what follows them. The removal works on a copy, and the walk keeps its
    // full text.
    if (!walk.recommendation.isEmpty()) {
        static const QRegularExpression apply(QStringLiteral("^Применить стандарты? "));
        return QString(walk.recommendation).remove(apply);
    }
    if (walk.steps.isEmpty())
        return {};
    // Counts the questions asked in this walk, not the tree's own numbering: three answered steps
    // give «вопрос 4 без ответа». A walk with no steps returned empty above, and walkRows then
    // leaves out the arrow.
    return QStringLiteral("вопрос %1 без ответа").arg(walk.steps.size() + 1);
}

// Replays the answers through the question tree and words the point they lead to. Empty when
// followAnswers gives no point for them.
QString destinationOf(const QList<bool> &answers)
{
    const std::optional<WalkPoint> point = followAnswers(answers);
    if (!point)
        return {};
    if (point->ended())
        return QStringLiteral("рекомендация: %1").arg(point->recommendation);
    return QStringLiteral("вопрос: %1").arg(questionText(point->question));
}

// A row of a walk, with «А если…» for its step when it has one.
WalkRow rowOf(const RecordedWalk &walk, int index, int live, int depth, const QString &text, int step = -1)
{
    WalkRow row;
    row.depth = depth;
    row.text = text;
    row.walk = index;
    row.step = step;
    // With live at -1 no index matches, so the rows of a walk handed in count as resumable too.
    row.resumable = index != live;
    row.whatIf = QStringLiteral("А если…?");
    // Rows without a step pass -1 and keep the general label and an empty answer list. A note's
    // row passes its step's index, so it offers the same turn as the step above it.
    if (step >= 0 && step < walk.steps.size()) {
        const bool other = !walk.steps.at(step).yes;
        row.whatIf = QStringLiteral("А если «%1»?").arg(answerWord(other));
        // The answers of this walk, not the live one's, up to the step.
        row.whatIfAnswers = walk.answers().mid(0, step);
        // The flipped answer goes last: for yes, no, yes and step 2 the list is yes, no, no.
        // destinationOf below relies on it being complete.
        row.whatIfAnswers << other;
        row.leads = QStringLiteral("Если ответить «%1»: %2").arg(answerWord(other), destinationOf(row.whatIfAnswers));
    }
    return row;
}

} // namespace

QList<bool> RecordedWalk::answers() const
{
    QList<bool> all;
    for (const HandedStep &step : steps)
        all << step.yes;
    return all;
}

// Hint lines are numbered right after their question in the same table: question 1 has none,
// question 2 takes 3 to 5, and another takes the next two, so 6 reads as 6, 7 and 8. A number
// passed here must be a question's own, not a hint's.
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

// Appends the rows parent first, with depth alone carrying the nesting. The rows.last() changes
// apply to the row just added, so they must stay directly after their append. The chosen row moves
// on as the live walk is listed and ends on its recommendation, or else on its last answered step.
WalkRowsView walkRows(const QList<RecordedWalk> &walks, int live)
{
    WalkRowsView view;
    QList<WalkRow> &rows = view.rows;
    for (int index = 0; index < walks.size(); ++index) {
        const RecordedWalk &walk = walks.at(index);
        const bool current = index == live;
        const QString end = endOf(walk);
        const QString name = live < 0 ? QStringLiteral("Сданный ход")
            : current                 ? QStringLiteral("Текущий ход")
                                      : QStringLiteral("Ход %1").arg(index + 1);
        rows << rowOf(walk, index, live, 0, name + (end.isEmpty() ? QString() : QStringLiteral(" → ") + end));
        rows.last().expanded = current || live < 0;
        if (live < 0)
            view.current = int(rows.size()) - 1;
        for (int step = 0; step < walk.steps.size(); ++step) {
            const HandedStep &asked = walk.steps.at(step);
            rows << rowOf(walk, index, live, 1,
                          QStringLiteral("%1. %2 — %3").arg(step + 1).arg(asked.question, answerWord(asked.yes)), step);
            if (current)
                view.current = int(rows.size()) - 1;
            // The notes may be fewer than the steps; a step past their end counts as having none.
            const QString note = step < walk.notes.size() ? walk.notes.at(step) : QString();
            if (!note.isEmpty()) {
                rows.last().expanded = true;
                rows << rowOf(walk, index, live, 2, QStringLiteral("По модели: ") + note, step);
            }
        }
        // The walk does not store the question it waits at, so its answers are replayed to find
        // it. Only the live walk shows this row; an earlier unfinished one says so in its heading.
        if (current && walk.recommendation.isEmpty()) {
            const std::optional<WalkPoint> now = followAnswers(walk.answers());
            if (now && !now->ended()) {
                rows << rowOf(
                    walk, index, live, 1,
                    QStringLiteral("%1. %2 — ?").arg(walk.steps.size() + 1).arg(questionParagraph(now->question)));
                // The pending question is chosen only before the first answer; afterwards the last
                // answered step stays chosen.
                if (walk.steps.isEmpty())
                    view.current = int(rows.size()) - 1;
            }
        }
        // Needed even without a recommendation, as the list of other opened standards below is
        // checked against it.
        const QStringList named = entriesNamedBy(walk.recommendation);
        if (!walk.recommendation.isEmpty()) {
            rows << rowOf(walk, index, live, 1, QStringLiteral("Рекомендация: %1").arg(walk.recommendation));
            rows.last().expanded = true;
            if (current)
                view.current = int(rows.size()) - 1;
            for (const QString &entry : named) {
                const bool opened = walk.opened.contains(entry);
                rows << rowOf(walk, index, live, 2,
                              entry.simplified() + (opened ? QStringLiteral(" (открыт)") : QString()));
                rows.last().entry = entry;
            }
        }
        // Standards opened besides those the recommendation names: in the
        // catalogue, the reference or the trainer.
        QStringList others;
        for (const QString &entry : walk.opened) {
            if (!named.contains(entry))
                others << entryNumber(entry) + u'.';
        }
        if (!others.isEmpty()) {
            rows << rowOf(walk, index, live, 1,
                          (named.isEmpty() ? QStringLiteral("Открыты: ") : QStringLiteral("Открыты также: "))
                              + others.join(QStringLiteral(", ")));
        }
    }
    return view;
}

QString WalkRowsView::toString() const
{
    QStringList lines;
    for (int n = 0; n < rows.size(); ++n) {
        const WalkRow &row = rows.at(n);
        // The marker takes two columns and each depth two more, so a note's text starts at column
        // six, counting from zero.
        QString line
            = (n == current ? QStringLiteral("> ") : QStringLiteral("  ")) + QString(row.depth * 2, u' ') + row.text;
        if (!row.whatIfAnswers.isEmpty())
            line += QStringLiteral(" [%1: %2]").arg(row.whatIf, answerWords(row.whatIfAnswers));
        lines << line;
    }
    return lines.join(u'\n');
}

// Gives Qt Test a readable value when a comparison fails. The caller owns the copy and frees it
// with delete[]; the leading newline puts the first row on a line of its own.
char *toString(const WalkRowsView &view) { return qstrdup((u'\n' + view.toString()).toUtf8().constData()); }

} // namespace orvanta::training
