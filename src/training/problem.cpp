// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/problem.h"

#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"
#include "readers/code_page_1251.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace orvanta::training {

QList<bool> Problem::answers() const
{
    QList<bool> answers;
    for (const ProblemStep &step : steps)
        answers.append(step.yes);
    return answers;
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
    const QString asUtf8 = utf8.decode(bytes);
    const bool plainAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (marked || (!utf8.hasError() && !plainAscii))
        text = asUtf8;
    else
        text = readers::decodeCodePage1251(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {

// A field of one line that may go on over the lines after it.
struct Field {
    QString text;
    int line = 0;
    bool seen() const { return line > 0; }
};

QString quoted(const QString &text) { return QStringLiteral("«%1»").arg(text); }

// Where the answers lead, or a finding about the step that goes wrong.
std::optional<Finding> checkWalk(const Problem &problem, int recommendationLine)
{
    QList<bool> answers;
    WalkPoint point;
    for (const ProblemStep &step : problem.steps) {
        if (point.ended()) {
            return Finding{problem.file, step.line,
                           QStringLiteral("этот ответ лишний: ответы до него уже привели к рекомендации %1")
                               .arg(quoted(point.recommendation))};
        }
        answers.append(step.yes);
        point = followAnswers(answers).value_or(WalkPoint{});
    }
    if (!point.ended()) {
        return Finding{problem.file, problem.steps.last().line,
                       QStringLiteral("ответы обрываются: после этого ответа программа спрашивает %1")
                           .arg(quoted(questionText(point.question).trimmed()))};
    }
    if (point.recommendation != problem.recommendation) {
        return Finding{problem.file, recommendationLine,
                       QStringLiteral("ответы ведут к рекомендации %1, а в файле указана %2")
                           .arg(quoted(point.recommendation), quoted(problem.recommendation))};
    }
    return std::nullopt;
}

} // namespace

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

    Field title, level, condition, model, recommendation, solution;
    QList<Field> answers;
    Field *last = nullptr;
    const QList<std::pair<const QString *, Field *>> singles = {
        {&keys::Title, &title},
        {&keys::Level, &level},
        {&keys::Condition, &condition},
        {&keys::Model, &model},
        {&keys::Recommendation, &recommendation},
        {&keys::Solution, &solution},
    };
    const auto optional = [&](const Field *field) { return field == &level || field == &model; };
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const int lineNumber = int(i + 1);
        const QString line = lines->at(i).trimmed();
        if (line.isEmpty())
            continue;
        bool keyed = false;
        for (const auto &[key, field] : singles) {
            if (!line.startsWith(*key))
                continue;
            if (field->seen()) {
                return fail(lineNumber,
                            QStringLiteral("второе %1: первое стоит в строке %2").arg(quoted(*key)).arg(field->line));
            }
            *field = Field{line.mid(key->size()).trimmed(), lineNumber};
            last = field;
            keyed = true;
        }
        if (line.startsWith(keys::Answer)) {
            answers.append(Field{line.mid(keys::Answer.size()).trimmed(), lineNumber});
            last = &answers.last();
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

    if (lines->isEmpty() || (!title.seen() && answers.isEmpty() && !condition.seen()))
        return fail(0, QStringLiteral("в файле нет задачи: нет строки %1").arg(quoted(keys::Title)));
    for (const auto &[key, field] : singles) {
        if (!field->seen() && optional(field))
            continue;
        if (!field->seen())
            return fail(0, QStringLiteral("нет строки %1").arg(quoted(*key)));
        if (field->text.isEmpty())
            return fail(field->line, QStringLiteral("после %1 ничего не написано").arg(quoted(*key)));
    }
    if (answers.isEmpty())
        return fail(0, QStringLiteral("нет ни одной строки %1: ход по вопросам не задан").arg(quoted(keys::Answer)));

    Problem &problem = read.problem;
    if (level.seen()) {
        bool number = false;
        problem.level = level.text.toInt(&number);
        if (!number || problem.level < LowestLevel || problem.level > HighestLevel) {
            return fail(level.line, QStringLiteral("уровень задачи — 1, 2 или 3, а не %1").arg(quoted(level.text)));
        }
    }
    static const QRegularExpression answerWord(QStringLiteral("^«?(да|нет)»?(?=$|[\\s.,:;!—–-])[\\s.,:;!—–-]*"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::UseUnicodePropertiesOption);
    for (const Field &answer : answers) {
        const QRegularExpressionMatch match = answerWord.match(answer.text);
        if (!match.hasMatch()) {
            return fail(
                answer.line,
                QStringLiteral("ответ начинается не с «Да» и не с «Нет»: %1").arg(quoted(answer.text.left(40))));
        }
        const QString reasoning = answer.text.mid(match.capturedLength());
        if (reasoning.isEmpty()) {
            return fail(answer.line,
                        QStringLiteral("у ответа нет объяснения: после «Да» или «Нет» напишите, почему так"));
        }
        problem.steps.append(ProblemStep{match.captured(1).toLower() == u"да", reasoning, answer.line});
    }
    problem.title = title.text;
    problem.condition = condition.text;
    problem.model = model.text;
    problem.recommendation = recommendation.text;
    problem.solution = solution.text;
    if (const std::optional<Finding> finding = checkWalk(problem, recommendation.line)) {
        read.fault = *finding;
        read.problem = Problem{};
        read.problem.file = file;
    }
    return read;
}

} // namespace orvanta::training
