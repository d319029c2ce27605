// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/problem.h"

#include "model/notation.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"
#include "readers/code_page_1251.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <list>

namespace orvanta::training {

namespace {

QList<bool> answersOf(const QList<ProblemStep> &steps)
{
    QList<bool> answers;
    for (const ProblemStep &step : steps)
        answers.append(step.yes);
    return answers;
}

} // namespace

QList<bool> ProblemWalk::answers() const { return answersOf(steps); }

QList<bool> Problem::answers() const { return answersOf(steps); }

QList<ProblemWalk> Problem::walks() const
{
    // The main walk comes first, so the other walks follow from index 1.
    return QList<ProblemWalk>{ProblemWalk{steps, recommendation}} + otherWalks;
}

QString Finding::toString() const
{
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
    return QStringLiteral("%1: %2").arg(file, reason);
}

std::optional<QStringList> problemLines(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    QString text;
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding has to run before hasError() is asked, as the error state comes from it.
    const QString asUtf8 = utf8.decode(bytes);
    // The cast matters where char is signed: a byte such as 0xC4 would be negative there and pass
    // for ASCII. Pure ASCII reads the same in both encodings, so sending it to code page 1251
    // changes nothing.
    const bool plainAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    // Russian text in code page 1251 is rarely valid UTF-8: «Да» is C4 E0 there, and C4 would need
    // a continuation byte from 80 to BF after it, so the decoder reports an error.
    if (marked || (!utf8.hasError() && !plainAscii))
        text = asUtf8;
    else
        text = readers::decodeCodePage1251(bytes);
    // A mark left at the start would keep the first line from starting with its key, since
    // trimming does not remove it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF must be replaced before the lone CR; the other way round each CR LF would become two
    // line ends and the line numbers in findings would drift.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // The end of the last line is not a line of its own: "a\n" splits into "a" and "", and the
    // empty part goes. Empty input ends as an empty list in the same way.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {

// A field of one line that may go on over the lines after it.
struct Field {
    QString text;
    int line = 0;
    int column = 0; // where the text starts in its first line, from 0
    // Lines count from 1, so 0 means the key was never met. A key with nothing after it is still
    // seen, which lets an empty field be told from a missing one.
    bool seen() const { return line > 0; }
};

QString quoted(const QString &text) { return QStringLiteral("«%1»").arg(text); }

// Where the answers lead, or a finding about the step that goes wrong.
std::optional<Finding> checkWalk(const QString &file, const ProblemWalk &walk, int recommendationLine)
{
    QList<bool> answers;
    WalkPoint point;
    // The answers so far are followed again from the start at each step, so `point` is where they
    // lead before the next one is taken. If three answers already reach a recommendation, a fourth
    // is reported at its own line.
    for (const ProblemStep &step : walk.steps) {
        if (point.ended()) {
            return Finding{file, step.line,
                           QStringLiteral("этот ответ лишний: ответы до него уже привели к рекомендации %1")
                               .arg(quoted(point.recommendation))};
        }
        answers.append(step.yes);
        point = followAnswers(answers).value_or(WalkPoint{});
    }
    // last() needs at least one step; readProblem refuses a walk without answers before it calls
    // this.
    if (!point.ended()) {
        return Finding{file, walk.steps.last().line,
                       QStringLiteral("ответы обрываются: после этого ответа программа спрашивает %1")
                           .arg(quoted(questionText(point.question).trimmed()))};
    }
    // The texts are compared exactly, so case and punctuation count. A recommendation written over
    // several lines has been joined with single spaces by then.
    if (point.recommendation != walk.recommendation) {
        return Finding{file, recommendationLine,
                       QStringLiteral("ответы ведут к рекомендации %1, а в файле указана %2")
                           .arg(quoted(point.recommendation), quoted(walk.recommendation))};
    }
    return std::nullopt;
}

// The answers and the recommendation of one walk as the file gives them;
// «Или:» starts the second and each further one.
struct WalkFields {
    Field start; // the «Или:» line; not seen for the first walk
    QList<Field> answers;
    Field recommendation;
};

} // namespace

// Works in passes: the lines are gathered into fields, the single fields are checked, then the
// make-up of all walks, and last their answers against the question tree. The first fault ends the
// reading, so a later pass may rely on what the earlier ones established.
ProblemRead readProblem(const QByteArray &bytes, const QString &file)
{
    ProblemRead read;
    read.problem.file = file;
    const auto fail = [&](int line, const QString &reason) {
        read.fault = Finding{file, line, reason};
        return read;
    };

    const std::optional<QStringList> lines = problemLines(bytes);
    if (!lines)
        return fail(0, QStringLiteral("это не текст: в файле есть нулевой байт"));

    Field title, level, condition, model, solution;
    // One for each walk; a list that keeps its elements in place, since
    // `last` points into them.
    std::list<WalkFields> walkFields(1);
    // The field that a line without a key is added to; null until the first key is met.
    Field *last = nullptr;
    // The order here is also the order in which missing or empty fields are reported.
    const QList<std::pair<const QString *, Field *>> singles = {
        {&keys::Title, &title}, {&keys::Level, &level},       {&keys::Condition, &condition},
        {&keys::Model, &model}, {&keys::Solution, &solution},
    };
    // Fields are told apart by address, so `singles` must point at these same variables.
    const auto optional = [&](const Field *field) { return field == &level || field == &model; };
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const int lineNumber = int(i + 1);
        const QString line = lines->at(i).trimmed();
        // A blank line is skipped without ending the field, so text after it still joins the field
        // above. It keeps its place in the line count.
        if (line.isEmpty())
            continue;
        bool keyed = false;
        for (const auto &[key, field] : singles) {
            if (!line.startsWith(*key))
                continue;
            // The test is on the line, not the text, so a repeated key is refused even if the
            // first one had nothing after it.
            if (field->seen()) {
                return fail(lineNumber,
                            QStringLiteral("второе %1: первое стоит в строке %2").arg(quoted(*key)).arg(field->line));
            }
            const QString rest = line.mid(key->size());
            // The column counts from the start of the trimmed line. For «Модель:  П» the key takes
            // 7 characters and the text starts at 2 in the rest, which gives 9. An empty text has
            // no first character to look for, hence the condition.
            const QString text = rest.trimmed();
            *field = Field{text, lineNumber, int(key->size() + (text.isEmpty() ? 0 : rest.indexOf(text.front())))};
            last = field;
            keyed = true;
        }
        // Answers and recommendations belong to the walk begun last.
        WalkFields &walk = walkFields.back();
        if (line.startsWith(keys::Answer)) {
            walk.answers.append(Field{line.mid(keys::Answer.size()).trimmed(), lineNumber});
            // Appending may move the list's elements, so the pointer is taken anew after each
            // append.
            last = &walk.answers.last();
            keyed = true;
        } else if (line.startsWith(keys::Recommendation)) {
            if (walk.recommendation.seen()) {
                return fail(lineNumber,
                            QStringLiteral("второе %1: первое стоит в строке %2; другой ход задачи "
                                           "уровня 3 начинают строкой %3")
                                .arg(quoted(keys::Recommendation))
                                .arg(walk.recommendation.line)
                                .arg(quoted(keys::Or)));
            }
            walk.recommendation = Field{line.mid(keys::Recommendation.size()).trimmed(), lineNumber};
            last = &walk.recommendation;
            keyed = true;
        } else if (line.startsWith(keys::Or)) {
            // Any text after the key is kept here so that the check of the walks can refuse it at
            // this line.
            walkFields.push_back(WalkFields{Field{line.mid(keys::Or.size()).trimmed(), lineNumber}, {}, {}});
            last = &walkFields.back().start;
            keyed = true;
        }
        if (keyed)
            continue;
        if (!last) {
            return fail(lineNumber,
                        QStringLiteral("строка до %1: задача начинается с названия").arg(quoted(keys::Title)));
        }
        // A line without a key goes on with the field above it.
        last->text += (last->text.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    }

    const WalkFields &first = walkFields.front();
    // With no title, condition or answer in the first walk, the file is reported as holding no
    // problem at all, before single missing keys are looked at.
    if (lines->isEmpty() || (!title.seen() && first.answers.isEmpty() && !condition.seen()))
        return fail(0, QStringLiteral("в файле нет задачи: нет строки %1").arg(quoted(keys::Title)));
    for (const auto &[key, field] : singles) {
        // The level and the model may be absent, but once their key is written they need a text
        // like the others.
        if (!field->seen() && optional(field))
            continue;
        if (!field->seen())
            return fail(0, QStringLiteral("нет строки %1").arg(quoted(*key)));
        if (field->text.isEmpty())
            return fail(field->line, QStringLiteral("после %1 ничего не написано").arg(quoted(*key)));
    }
    Problem &problem = read.problem;
    if (level.seen()) {
        bool number = false;
        problem.level = level.text.toInt(&number);
        // toInt gives 0 for text that is not a number, so `number` is tested as well. Without a
        // level line this block is skipped and the level stays at its default of 1, which also
        // rules out further walks.
        if (!number || problem.level < LowestLevel || problem.level > HighestLevel) {
            return fail(level.line, QStringLiteral("уровень задачи — 1, 2 или 3, а не %1").arg(quoted(level.text)));
        }
    }
    if (model.seen()) {
        // The key model reads in the notation, as the trainer compares the
        // student's with it; its place is told within the line.
        const model::ModelRead read = model::readModel(model.text);
        if (!read.ok()) {
            model::ReadError error = *read.error;
            // The notation's reader counts from the start of the model's text, so the column is
            // added to place the error in the line: with the text at column 8, position 3 becomes
            // 11.
            error.position += model.column;
            return fail(model.line, QStringLiteral("модель не читается: %1").arg(error.toString()));
        }
        if (read.model.isEmpty())
            return fail(model.line, QStringLiteral("в модели нет ни веществ, ни полей"));
    }
    // All walks are checked for completeness before any answer is interpreted, so a missing
    // recommendation in the second walk is reported ahead of a badly worded answer in the first.
    for (const WalkFields &walk : walkFields) {
        // Only the first walk has no «Или:» line. Its missing parts are therefore reported for the
        // file as a whole, those of the others at their «Или:».
        const bool firstWalk = !walk.start.seen();
        if (!firstWalk && problem.level != HighestLevel) {
            return fail(walk.start.line,
                        QStringLiteral("%1: другой ход бывает только у задачи уровня 3").arg(quoted(keys::Or)));
        }
        if (!walk.start.text.isEmpty()) {
            return fail(walk.start.line,
                        QStringLiteral("после %1 ничего не пишут: ответы другого хода идут "
                                       "строками %2")
                            .arg(quoted(keys::Or), quoted(keys::Answer)));
        }
        if (walk.answers.isEmpty() && firstWalk) {
            return fail(0,
                        QStringLiteral("нет ни одной строки %1: ход по вопросам не задан").arg(quoted(keys::Answer)));
        }
        if (walk.answers.isEmpty())
            return fail(walk.start.line,
                        QStringLiteral("после %1 нет ни одной строки %2").arg(quoted(keys::Or), quoted(keys::Answer)));
        if (!walk.recommendation.seen() && firstWalk)
            return fail(0, QStringLiteral("нет строки %1").arg(quoted(keys::Recommendation)));
        if (!walk.recommendation.seen()) {
            return fail(walk.start.line,
                        QStringLiteral("после %1 нет строки %2").arg(quoted(keys::Or), quoted(keys::Recommendation)));
        }
        if (walk.recommendation.text.isEmpty()) {
            return fail(walk.recommendation.line,
                        QStringLiteral("после %1 ничего не написано").arg(quoted(keys::Recommendation)));
        }
    }
    // The lookahead wants the end, a space or punctuation after the word, so «Данные» is not taken
    // for «Да». The last class then swallows the separators: in «Да, поле есть» the match is 4
    // characters long and the reasoning is «поле есть».
    static const QRegularExpression answerWord(QStringLiteral("^«?(да|нет)»?(?=$|[\\s.,:;!—–-])[\\s.,:;!—–-]*"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::UseUnicodePropertiesOption);
    QList<ProblemWalk> walks;
    for (const WalkFields &fields : walkFields) {
        ProblemWalk walk;
        for (const Field &answer : fields.answers) {
            const QRegularExpressionMatch match = answerWord.match(answer.text);
            if (!match.hasMatch()) {
                // The quoted answer is cut to 40 characters to keep the message short.
                return fail(
                    answer.line,
                    QStringLiteral("ответ начинается не с «Да» и не с «Нет»: %1").arg(quoted(answer.text.left(40))));
            }
            const QString reasoning = answer.text.mid(match.capturedLength());
            if (reasoning.isEmpty()) {
                return fail(answer.line,
                            QStringLiteral("у ответа нет объяснения: после «Да» или «Нет» напишите, почему так"));
            }
            // The match keeps the case as typed, so it is lowered before the comparison.
            walk.steps.append(ProblemStep{match.captured(1).toLower() == u"да", reasoning, answer.line});
        }
        walk.recommendation = fields.recommendation.text;
        if (const std::optional<Finding> finding = checkWalk(file, walk, fields.recommendation.line)) {
            read.fault = *finding;
            // The level is already stored by now; the reset drops it and leaves the file's name
            // beside the finding.
            read.problem = Problem{};
            read.problem.file = file;
            return read;
        }
        // Compared with every walk accepted before it, so the accepted ones all differ. The
        // message counts from 1, the main walk being 1, and the fault stands at the later walk's
        // recommendation.
        for (qsizetype k = 0; k < walks.size(); ++k) {
            if (walks[k].recommendation == walk.recommendation) {
                return fail(fields.recommendation.line,
                            QStringLiteral("этот ход ведет к той же рекомендации, что и ход %1: ходы задачи ведут к "
                                           "разным рекомендациям")
                                .arg(k + 1));
            }
        }
        walks.append(walk);
    }
    problem.title = title.text;
    problem.condition = condition.text;
    problem.model = model.text;
    // first() has an element: walkFields starts with one walk, and the loop either adds each walk
    // or returns.
    problem.steps = walks.first().steps;
    problem.recommendation = walks.first().recommendation;
    problem.otherWalks = walks.mid(1);
    problem.solution = solution.text;
    return read;
}

} // namespace orvanta::training
