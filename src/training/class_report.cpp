// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/class_report.h"

#include "model/comparison.h"
#include "model/notation.h"
#include "questionnaire/question_tree.h"
#include "training/attempt.h"
#include "training/handed_walk.h"
#include "training/results.h"
#include "training/trainer_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orvanta::training {

namespace {

// A file of the folder is read up to this; the readers refuse more.
constexpr qint64 MostBytes = (1 << 20) + 1;

// Makes texts comparable whatever their case, spacing or choice of ё or е; it serves both the
// title search and the sorting by student.
QString folded(const QString &text) { return text.simplified().toLower().replace(u'ё', u'е'); }

// The problem whose title the walk's «Задача» holds; the longest title
// when several do.
const Problem *problemOf(const HandedWalk &walk, const QList<Problem> &problems)
{
    const QString said = folded(walk.problem);
    const Problem *found = nullptr;
    for (const Problem &problem : problems) {
        const QString title = folded(problem.title);
        // An empty title is left out because every text contains the empty string. Between titles
        // of equal length the earlier problem stays.
        if (!title.isEmpty() && said.contains(title) && (!found || title.size() > found->title.size()))
            found = &problem;
    }
    return found;
}

QString quoted(bool yes) { return QStringLiteral("«%1»").arg(answerWord(yes)); }

// Gives an empty text when the key has no readable model, so the cell stays blank instead of
// faulting the student. Only after that are a missing, an unreadable and a differing «Было» told
// apart.
QString modelAgainstKey(const QString &before, const QString &key)
{
    const model::ModelRead keyRead = model::readModel(key);
    if (key.trimmed().isEmpty() || !keyRead.ok())
        return {};
    if (before.trimmed().isEmpty())
        return QStringLiteral("нет модели «Было»");
    const model::ModelRead read = model::readModel(before);
    if (!read.ok())
        return QStringLiteral("«Было» не читается: %1").arg(read.error->toString());
    const QStringList differences = model::compareWithKey(read.model, keyRead.model);
    if (differences.isEmpty())
        return QStringLiteral("верна");
    return QStringLiteral("неверна: ") + differences.join(QStringLiteral("; "));
}

// Attempt chooses, among the problem's walks, the one that agrees longest with these answers, so
// the student is compared with the nearest key.
QString answersAgainstKey(const QList<bool> &answers, const Problem &problem)
{
    Attempt attempt(problem);
    attempt.follow(answers);
    const ProblemWalk &key = attempt.walk();
    if (answers == key.answers())
        return QStringLiteral("совпадают с ключом");
    // offAt() counts from zero and the report from one: answers yes, no against a key of yes, yes
    // part at index 1, shown as question 2. The size check guards the index into key.steps.
    if (const std::optional<int> off = attempt.offAt(); off && *off < key.steps.size()) {
        return QStringLiteral("вопрос %1: %2, в ключе %3; дальше свой путь")
            .arg(*off + 1)
            .arg(quoted(answers[*off]), quoted(key.steps[*off].yes));
    }
    return QStringLiteral("ход не закончен: %1 из %2 ответов, все как в ключе")
        .arg(answers.size())
        .arg(key.steps.size());
}

// When no title matches, the row keeps the problem as the student wrote it, and nothing is
// compared with a key.
ClassRow rowOf(const HandedWalk &walk, const QString &file, const QList<Problem> &problems)
{
    ClassRow row;
    row.student = walk.student.simplified();
    row.problem = walk.problem.simplified();
    row.recommendation = walk.recommendation.isEmpty() ? QStringLiteral("ход не закончен") : walk.recommendation;
    row.file = file;
    if (const Problem *problem = problemOf(walk, problems)) {
        row.problem = problem->title;
        row.model = modelAgainstKey(walk.before, problem->model);
        row.answers = answersAgainstKey(walk.answers(), *problem);
    }
    return row;
}

// One results file gives a row for each problem in it, where a handed walk gives just one. The
// model and trainer cells are filled only when the result holds a value for them.
QList<ClassRow> rowsOf(const TrainerResults &results, const QString &file)
{
    QList<ClassRow> rows;
    for (const ProblemResult &problem : results.problems) {
        ClassRow row;
        row.student = results.student.simplified();
        row.problem = problem.title;
        if (problem.modelRightFirstTime)
            row.model = *problem.modelRightFirstTime ? QStringLiteral("тренажёр: с первого раза")
                                                     : QStringLiteral("тренажёр: не с первого раза");
        if (problem.score)
            row.trainer = Results::describe(problem.score);
        row.file = file;
        rows << row;
    }
    return rows;
}

// One, few or many: «1 файл», «2 файла», «5 файлов».
QString countedFiles(int n)
{
    // The last digit picks the form, except from 11 to 14: 21 takes «файл» and 22 «файла», but 11
    // and 12 take «файлов».
    const int tens = n % 100, units = n % 10;
    if (units == 1 && tens != 11)
        return QStringLiteral("%1 файл").arg(n);
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return QStringLiteral("%1 файла").arg(n);
    return QStringLiteral("%1 файлов").arg(n);
}

// A field for a spreadsheet: in double quotes, a quote doubled. A field
// that a spreadsheet would take for a formula gets an apostrophe first,
// which the spreadsheet shows as text.
QString csvField(const QString &text)
{
    QString field = text;
    if (!field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
        field.prepend(u'\'');
    // The inner quotes must be doubled before the outer ones are added, or the outer ones would be
    // doubled too. The text a"b becomes "a""b".
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field);
    // The semicolon is the separator spreadsheets expect where the comma is the decimal sign, as
    // in Russian settings.
    return quoted.join(u';') + QStringLiteral("\r\n");
}

} // namespace

QString ClassReport::summary() const
{
    // Rows cannot be counted instead, since one results file may give several. With 5 files and 1
    // unread the line is «Прочитано 4 файла из 5».
    const int read = files - int(unread.size());
    return QStringLiteral("%1 %2 из %3")
        .arg(read % 10 == 1 && read % 100 != 11 ? QStringLiteral("Прочитан") : QStringLiteral("Прочитано"),
             countedFiles(read))
        .arg(files);
}

QString ClassReport::toString() const
{
    QStringList lines;
    for (const ClassRow &row : rows) {
        lines << QStringList{row.student,        row.problem, row.model, row.answers,
                             row.recommendation, row.trainer, row.file}
                     .join(QStringLiteral(" | "));
    }
    for (const UnreadFile &file : unread)
        lines << QStringLiteral("не прочитан %1: %2").arg(file.file, file.reason);
    lines << summary();
    return lines.join(u'\n');
}

// The order must match the fields classReportCsv() writes for each row, or the values land under
// the wrong headings.
QStringList classReportColumns()
{
    return {QStringLiteral("Ученик"),       QStringLiteral("Задача"),
            QStringLiteral("Модель"),       QStringLiteral("Ответы не как в ключе"),
            QStringLiteral("Рекомендация"), QStringLiteral("Тренажёр"),
            QStringLiteral("Файл")};
}

// Fails only for the folder itself. A file that cannot be opened or understood goes into the
// unread list with its reason, and the reading goes on.
readers::Outcome<ClassReport> readClassReport(const QString &folder, const QList<Problem> &problems)
{
    const QString name = QDir::toNativeSeparators(folder);
    const QFileInfo info(folder);
    if (!info.exists())
        return readers::Outcome<ClassReport>::failure(QStringLiteral("Папки %1 нет.").arg(name));
    if (!info.isDir())
        return readers::Outcome<ClassReport>::failure(QStringLiteral("%1 — не папка.").arg(name));
    const QDir dir(folder);
    // On Unix the read right lets a folder be listed, but opening the files in it takes the
    // execute right as well.
    if (!info.isReadable() || !info.isExecutable())
        return readers::Outcome<ClassReport>::failure(
            QStringLiteral("Папка %1 не читается: нет прав на чтение.").arg(name));

    ClassReport report;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) != 0)
            continue;
        // Counted before the file is opened, because summary() subtracts the unread files from
        // this number.
        ++report.files;
        const QString file = entry.fileName();
        QFile source(entry.filePath());
        if (!source.open(QIODevice::ReadOnly)) {
            report.unread << UnreadFile{file, QStringLiteral("Файл не читается: нет прав на чтение.")};
            continue;
        }
        // The limit is one byte over 1 MiB, so a larger file still shows itself as too long
        // without being loaded whole.
        const QByteArray bytes = source.read(MostBytes);
        // Both kinds of file end in .txt, so the content decides which reader gets the bytes.
        if (looksLikeTrainerResults(bytes)) {
            const readers::Outcome<TrainerResults> results = readTrainerResults(bytes);
            if (results.ok())
                report.rows << rowsOf(results.value(), file);
            else
                report.unread << UnreadFile{file, results.error()};
            continue;
        }
        const readers::Outcome<HandedWalk> walk = readHandedWalk(bytes);
        if (walk.ok())
            report.rows << rowOf(walk.value(), file, problems);
        else
            report.unread << UnreadFile{file, walk.error()};
    }
    // The stable sort keeps the rows of one student in the order they were added: by file name,
    // then as listed within a results file.
    std::stable_sort(report.rows.begin(), report.rows.end(),
                     [](const ClassRow &a, const ClassRow &b) { return folded(a.student) < folded(b.student); });
    return report;
}

QByteArray classReportCsv(const ClassReport &report)
{
    QString text = csvLine(classReportColumns());
    for (const ClassRow &row : report.rows) {
        text += csvLine({row.student, row.problem, row.model, row.answers, row.recommendation, row.trainer, row.file});
    }
    // An empty line sets the summary and the unread files apart from the table.
    text += QStringLiteral("\r\n") + csvLine({report.summary()});
    for (const UnreadFile &file : report.unread)
        text += csvLine({QStringLiteral("Не прочитан: %1").arg(file.file), file.reason});
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding; without it the Cyrillic text may open garbled.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace orvanta::training
