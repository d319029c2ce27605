// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/trainer_export.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace orvanta::training {

namespace {

// Writes the trainer's results as a plain text file and reads such a file back strictly. Writer
// and reader share these words, so a change to one of them changes the format. problemResults()
// gathers the records, trainerResultsText() lays them out as a title, a format line, three head
// lines and a block for each problem, and readTrainerResults() goes through the same layout from
// the top. It stops at the first line it can't place, with a message for the user, so a damaged
// file never comes back as partial results.
const QString Title = QStringLiteral("Результаты тренажёра");
const QString Indent = QStringLiteral("   ");
const QString RightFirstTime = QStringLiteral("с первого раза");
const QString NotFirstTime = QStringLiteral("не с первого раза");
// A results file is a page or two of text; anything much larger is
// something else.
constexpr qsizetype MostBytes = 1 << 20;

QString editedOrCut(const QString &what) { return what + QStringLiteral(" Файл обрезан или изменён вручную."); }

using Result = readers::Outcome<TrainerResults>;

} // namespace

QList<ProblemResult> problemResults(const QList<Problem> &problems, const Results &results)
{
    QList<ProblemResult> kept;
    for (const Problem &problem : problems) {
        ProblemResult result{problem.title, problem.file, results.best(problem), results.modelRightFirstTime(problem)};
        // A problem may have a model outcome without a finished attempt, or the reverse; one of
        // the two is enough to list it.
        if (result.score || result.modelRightFirstTime)
            kept << result;
    }
    return kept;
}

QString trainerResultsText(const TrainerResults &results)
{
    QStringList lines{Title, QStringLiteral("Формат: %1").arg(TrainerResultsFormat)};
    // simplified() turns line breaks into spaces. A name or title holding one would otherwise
    // spill onto a line the reader can't place.
    lines << QStringLiteral("Ученик: %1").arg(results.student.simplified());
    lines << QStringLiteral("Дата: %1").arg(results.date.simplified());
    lines << QStringLiteral("Версия: Орванта %1").arg(results.version.simplified());
    for (const ProblemResult &problem : results.problems) {
        lines << QString() << QStringLiteral("Задача: %1").arg(problem.title.simplified());
        lines << Indent + QStringLiteral("Файл: %1").arg(problem.file.simplified());
        // A missing value gets no line at all, and the reader leaves its optional empty in turn.
        if (problem.score)
            lines << Indent + QStringLiteral("Шаги: %1 из %2").arg(problem.score->right).arg(problem.score->steps);
        if (problem.modelRightFirstTime)
            lines << Indent + QStringLiteral("Модель: ")
                    + (*problem.modelRightFirstTime ? RightFirstTime : NotFirstTime);
    }
    if (results.problems.isEmpty())
        lines << QString() << QStringLiteral("Ни одна задача ещё не решалась.");
    return lines.join(u'\n') + u'\n';
}

bool looksLikeTrainerResults(const QByteArray &bytes)
{
    // A cheap look at the start: the title takes 39 bytes in UTF-8 and the byte order mark 3, so
    // 256 are plenty. It asks less than the reader does: a first line that goes on after the title
    // passes here and is refused there.
    QByteArray start = bytes.left(256);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.startsWith(Title.toUtf8());
}

readers::Outcome<TrainerResults> readTrainerResults(const QByteArray &bytes)
{
    const QString notResults
        = QStringLiteral("Это не результаты тренажёра: первая строка файла — не «Результаты тренажёра».");
    if (bytes.size() > MostBytes)
        return Result::failure(notResults);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // hasError() means something only after decode() has run. A zero byte is valid UTF-8, so it
    // needs its own check; it is typical of text saved as UTF-16.
    if (utf8.hasError() || bytes.contains('\0')) {
        return Result::failure(QStringLiteral("Файл не в кодировке UTF-8: возможно, его пересохранили в другой "
                                              "(Windows-1251, UTF-16). Результаты читаются только в UTF-8."));
    }
    // split() gives at least one line even for empty input, so constFirst() below has something to
    // read.
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        // Windows line ends are cut here because some later comparisons are exact, such as that of
        // the line for no problems.
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // trimmed() does not count U+FEFF as a space, so a mark still in the text would make the title
    // differ.
    if (lines.constFirst().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    if (lines.constFirst().trimmed() != Title)
        return Result::failure(notResults);
    static const QRegularExpression formatLine(QStringLiteral("^Формат: *(\\d+)\\s*$"));
    // value() gives an empty string when there is no second line, and the match then fails in the
    // ordinary way.
    const QRegularExpressionMatch format = formatLine.match(lines.value(1));
    if (!format.hasMatch()) {
        return Result::failure(editedOrCut(
            QStringLiteral("Нет строки «Формат:» под заголовком «%1»: вместо неё «%2».").arg(Title, lines.value(1))));
    }
    // A number too large for int converts to 0, which is not the format either, so it is refused;
    // the message quotes the digits as they stand in the file.
    if (format.captured(1).toInt() != TrainerResultsFormat) {
        return Result::failure(QStringLiteral("Результаты записаны в формате %1, а эта версия Орванты читает формат "
                                              "%2. Откройте их в более новой версии программы.")
                                   .arg(format.captured(1))
                                   .arg(TrainerResultsFormat));
    }

    TrainerResults results;
    const QStringList heads{QStringLiteral("Ученик: "), QStringLiteral("Дата: "), QStringLiteral("Версия: ")};
    // fields and heads run in parallel: the same index must name the same item in both.
    QList<QString *> fields{&results.student, &results.date, &results.version};
    qsizetype i = 2;
    for (qsizetype field = 0; field < heads.size(); ++field, ++i) {
        const QString line = lines.value(i);
        const QString key = heads[field].trimmed();
        // An editor that strips spaces at line ends turns an empty «Ученик: » into «Ученик:». Both
        // are accepted, and mid() past the end then gives an empty value.
        if (!line.startsWith(heads[field]) && line != key)
            return Result::failure(editedOrCut(QStringLiteral("В файле нет строки «%1».").arg(key)));
        *fields[field] = line.mid(heads[field].size()).trimmed();
    }
    // The writer puts this word before the version; without the cut, saving the results again
    // would double it.
    results.version.remove(QRegularExpression(QStringLiteral("^Орванта ")));

    static const QRegularExpression steps(QStringLiteral("^ {3}Шаги: (\\d+) из (\\d+)\\s*$"));
    static const QRegularExpression model(QStringLiteral("^ {3}Модель: (.*)$"));
    static const QRegularExpression file(QStringLiteral("^ {3}Файл: (.*)$"));
    const auto unclear = [&](qsizetype at) {
        return Result::failure(editedOrCut(QStringLiteral("Строка %1 непонятна: «%2».").arg(at + 1).arg(lines[at])));
    };
    bool none = false;
    for (; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QStringLiteral("Задача: "))) {
            // The 8 is the length of «Задача: » with its space. The lines that follow belong to
            // this problem until the next such line.
            results.problems << ProblemResult{line.mid(8).trimmed(), {}, {}, {}};
            continue;
        }
        if (line == QStringLiteral("Ни одна задача ещё не решалась.") && results.problems.isEmpty()) {
            none = true;
            continue;
        }
        // Guards last() below, which needs a problem in the list. After the line that says nothing
        // was solved, detail lines are refused too.
        if (results.problems.isEmpty() || none)
            return unclear(i);
        ProblemResult &problem = results.problems.last();
        // The details may come in any order but not twice: a second steps line fails the check on
        // score, matches neither of the other patterns and ends as unclear.
        if (const QRegularExpressionMatch match = steps.match(line); match.hasMatch() && !problem.score) {
            const int right = match.captured(1).toInt();
            const int all = match.captured(2).toInt();
            // «0 из 5» is a result; «0 из 0» and «6 из 5» can't be one.
            if (all <= 0 || right > all)
                return unclear(i);
            problem.score = Score{right, all};
        } else if (const QRegularExpressionMatch match = model.match(line);
                   match.hasMatch() && !problem.modelRightFirstTime) {
            const QString word = match.captured(1).trimmed();
            if (word != RightFirstTime && word != NotFirstTime)
                return unclear(i);
            problem.modelRightFirstTime = word == RightFirstTime;
        } else if (const QRegularExpressionMatch match = file.match(line); match.hasMatch() && problem.file.isEmpty()) {
            problem.file = match.captured(1).trimmed();
        } else {
            return unclear(i);
        }
    }
    return results;
}

} // namespace orvanta::training
