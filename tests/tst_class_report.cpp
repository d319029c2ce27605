// SPDX-License-Identifier: GPL-3.0-or-later
// The class table: a folder of walks handed in and trainer's results read
// into one table, written as CSV for a spreadsheet and as a PDF.
#include "app/form12.h"
#include "fixtures.h"
#include "gui/dialogs.h"
#include "gui/trainer_window.h"
#include "gui/walk_record.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"
#include "training/class_report.h"
#include "training/handed_walk.h"
#include "training/problem_set.h"
#include "training/trainer_export.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;
using namespace orvanta::training;

namespace QTest {
// QCOMPARE shows both values through toString when they differ, so with this specialization a
// failed comparison prints the two reports. It has to stand before the first QCOMPARE of a
// ClassReport, which would otherwise use the general template.
template<>
char *toString(const ClassReport &report)
{
    // QTest releases the returned text with delete[], and the QByteArray here dies at the end of
    // the statement, so the bytes are copied to the heap.
    return qstrdup(report.toString().toUtf8().constData());
}
template<>
char *toString(const TrainerResults &results)
{
    // A mismatch is shown in the layout of the saved file, so the differing line can be found by
    // eye.
    return qstrdup(trainerResultsText(results).toUtf8().constData());
}
} // namespace QTest

namespace {

// Must equal the title of the first problem in ZADACHI; initTestCase stops the run if it does not,
// since the walks and the expected rows are built on it.
const QString Kettle = QStringLiteral("Чайник, который выключается сам");
// Spelled so that the comparison with that problem's key gives «верна»; changing a symbol here
// changes Анна's row in folderIntoTable.
const QString KettleModel = QStringLiteral("П(эл) -> В2 (нагреватель) -> П(т) -> В1 (вода)");
// Where the answers «Да», «Да», then «Нет» to the rest lead in the question tree.
const QString ToGroup41 = QStringLiteral("Применить стандарты группы 4.1.");

QString sourceContent() { return QStringLiteral(ORVANTA_SOURCE_DIR "/content"); }

// A walk as the walk window saves it: the answers given, then «Нет» to
// every question after them up to a recommendation.
HandedWalk walkOf(const QString &student, const QString &problem, const QString &before, QList<bool> answers)
{
    HandedWalk walk;
    walk.student = student;
    walk.date = QStringLiteral("17 декабря 2026, 12:31");
    walk.version = QStringLiteral("1.0.4");
    walk.problem = problem;
    walk.before = before;
    // Each turn replays the first i answers from the root, so the question stored in step i is the
    // one reached after i answers. Given {true, true}, turns 0 and 1 store the two «Да», and from
    // turn 2 on a «Нет» is added before its step is stored.
    for (qsizetype i = 0;; ++i) {
        const std::optional<WalkPoint> point = followAnswers(answers.mid(0, i));
        if (!point)
            return {}; // the answers leave the question tree
        // Tested before an answer is added or stored, so the recommendation is not a step, and
        // answers given beyond the end of the walk are dropped.
        if (point->ended()) {
            walk.recommendation = point->recommendation;
            break;
        }
        // One answer is added as soon as they run out, so i stays a valid index below. The list
        // came by value, and the caller's own is not touched.
        if (i == answers.size())
            answers << false;
        // Line breaks and runs of blanks in the question become single blanks, which keeps each
        // question on one line.
        walk.steps << HandedStep{questionText(point->question).simplified(), answers[i], point->question};
    }
    return walk;
}

} // namespace

// QTest runs initTestCase first and then the slots in the order declared. The tests only read the
// two members filled there, and each makes its own temporary folder, so any one of them can be run
// alone.
class ClassReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void trainerResultsReadBack();
    void trainerResultsRefused_data();
    void trainerResultsRefused();
    void folderIntoTable();
    void folderThatCannotBeRead_data();
    void folderThatCannotBeRead();
    void csvForARussianSpreadsheet();
    void commandWritesCsvAndPdf();
    void trainerSavesForTheTeacher();

private:
    // Two walks, a trainer's results and a walk cut short.
    void writeClass(const QString &folder) const;

    // The keys the walks are compared with, in the order of the set; the first is Kettle.
    QList<Problem> problems_;
    // One result of each shape: steps with a failed model, steps without a model, and a model
    // without steps.
    TrainerResults trainer_;
};

void ClassReportTest::initTestCase()
{
    // Moves the standard locations of this process to test folders, so the user's own settings
    // stay untouched; it comes before the code that may ask for such a location.
    QStandardPaths::setTestModeEnabled(true);
    problems_ = readProblemSet(sourceContent() + QStringLiteral("/ZADACHI")).problems;
    QVERIFY(!problems_.isEmpty());
    QCOMPARE(problems_.constFirst().title, Kettle);
    // In each row the score is steps right out of steps asked, and the last value says whether the
    // model came at the first attempt; nullopt means that part was not done.
    trainer_ = TrainerResults{QStringLiteral("Сидорова Мария"),
                              QStringLiteral("18 декабря 2026, 09:00"),
                              QStringLiteral("1.0.4"),
                              {{Kettle, QStringLiteral("01.txt"), Score{1, 2}, false},
                               {QStringLiteral("Вторая"), QStringLiteral("02.txt"), Score{3, 3}, std::nullopt},
                               {QStringLiteral("Третья"), QStringLiteral("03.txt"), std::nullopt, true}}};
}

void ClassReportTest::writeClass(const QString &folder) const
{
    // The title carries the prefix «Задача 1. » and must still find its problem; model and answers
    // both agree with the key.
    fixtures::writeFile(folder + QStringLiteral("/anna.txt"),
                        handedWalkText(walkOf(QStringLiteral("Иванова Анна, гр. ТРИЗ-21"),
                                              QStringLiteral("Задача 1. ") + Kettle, KettleModel, {true, true}))
                            .toUtf8());
    // Here the title is in capitals and must find the same problem. The comma and the quotes in
    // the name are there for the CSV test, and the first answer already departs from the key.
    fixtures::writeFile(folder + QStringLiteral("/petr.txt"),
                        handedWalkText(walkOf(QStringLiteral("Петров, Пётр \"Петя\""), Kettle.toUpper(),
                                              QStringLiteral("П(эл) -> В1"), {false}))
                            .toUtf8());
    fixtures::writeFile(folder + QStringLiteral("/maria.txt"), trainerResultsText(trainer_).toUtf8());
    // The text stops after the «Ученик:» line, so the first line the reader misses is «Дата:»,
    // which is the reason folderIntoTable expects.
    fixtures::writeFile(folder + QStringLiteral("/cut.txt"), "Ход решения\nФормат: 2\nУченик: Кто-то\n");
    // Not a .txt: neither read nor counted.
    fixtures::writeFile(folder + QStringLiteral("/notes.odt"), "PK");
}

// What the trainer saves reads back as it was, the name and every kind of
// result included.
void ClassReportTest::trainerResultsReadBack()
{
    const QString text = trainerResultsText(trainer_);
    QVERIFY(looksLikeTrainerResults(text.toUtf8()));
    // A byte-order mark and CR LF are put on the saved text, as an editor on Windows may do;
    // neither may change what is read.
    const readers::Outcome<TrainerResults> read
        = readTrainerResults("\xEF\xBB\xBF" + text.toUtf8().replace("\n", "\r\n"));
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(read.value(), trainer_);
    // A trainer with no problem done yet is a valid file with an empty list, not a damaged one.
    const TrainerResults none{QStringLiteral("Ученик"), QStringLiteral("сегодня"), QStringLiteral("1.0.4"), {}};
    QCOMPARE(readTrainerResults(trainerResultsText(none).toUtf8()).value(), none);
}

void ClassReportTest::trainerResultsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray head = "Результаты тренажёра\nФормат: 1\nУченик: А\nДата: д\nВерсия: Орванта 1.0.4\n";
    // This text has no name line either, yet the reason speaks of the format: the format is
    // checked first, because a later layout may have other lines.
    QTest::newRow("later layout") << QByteArray("Результаты тренажёра\nФормат: 2\n")
                                  << "Результаты записаны в формате 2, а эта версия Орванты читает формат 1. "
                                     "Откройте их в более новой версии программы.";
    QTest::newRow("no name line") << QByteArray("Результаты тренажёра\nФормат: 1\nДата: д\n")
                                  << "В файле нет строки «Ученик:». Файл обрезан или изменён вручную.";
    // Both numbers parse; the line is refused because 5 right steps cannot come out of 4.
    QTest::newRow("more right than steps")
        << head + "Задача: Т\n   Шаги: 5 из 4\n"
        << "Строка 7 непонятна: «   Шаги: 5 из 4». Файл обрезан или изменён вручную.";
    QTest::newRow("a result before any problem")
        << head + "   Модель: с первого раза\n"
        << "Строка 6 непонятна: «   Модель: с первого раза». Файл обрезан или изменён вручную.";
    // In UTF-8 this head would be a complete file without problems, so the encoding is the one
    // thing left to refuse.
    QTest::newRow("windows-1251") << fixtures::cp1251(QString::fromUtf8(head))
                                  << "Файл не в кодировке UTF-8: возможно, его пересохранили в другой (Windows-1251, "
                                     "UTF-16). Результаты читаются только в UTF-8.";
}

void ClassReportTest::trainerResultsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const readers::Outcome<TrainerResults> read = readTrainerResults(bytes);
    QVERIFY(!read.ok());
    QCOMPARE(read.error(), reason);
}

// Each walk compared with the key of the problem its «Задача» names, the
// trainer's file a row per problem, the file cut short listed with the
// hand-in reader's reason; rows in the order of the students' names.
void ClassReportTest::folderIntoTable()
{
    QTemporaryDir dir;
    writeClass(dir.path());
    const readers::Outcome<ClassReport> read = readClassReport(dir.path(), problems_);
    QVERIFY2(read.ok(), qPrintable(read.error()));
    // A copy, because one cell is rewritten below before the reports are compared whole.
    ClassReport report = read.value();

    // One row each for Анна and Петров and three for the trainer's file. A failed QCOMPARE leaves
    // the function, so rows[1] is not reached when rows are missing.
    QCOMPARE(report.rows.size(), 5);
    // Петров's model differs from the key; how, comparison.h says.
    const QString petrModel = report.rows[1].model;
    // The prefix takes 9 characters, so a size above 12 asks for at least 4 characters of
    // explanation after it.
    QVERIFY2(petrModel.startsWith(QStringLiteral("неверна: ")) && petrModel.size() > 12, qPrintable(petrModel));
    report.rows[1].model = QStringLiteral("неверна");
    // Taken from the question tree rather than written out, so rewording that recommendation does
    // not break this test; an empty one would mean the walk left the tree.
    const QString petrRecommendation = walkOf({}, {}, {}, {false}).recommendation;
    QVERIFY(!petrRecommendation.isEmpty());

    // Rows first, then the files left out with their reasons, then the number of .txt files found:
    // anna, petr, maria and cut.
    const ClassReport expected{
        {{QStringLiteral("Иванова Анна, гр. ТРИЗ-21"), Kettle, QStringLiteral("верна"),
          QStringLiteral("совпадают с ключом"), ToGroup41, QString(), QStringLiteral("anna.txt")},
         {QStringLiteral("Петров, Пётр \"Петя\""), Kettle, QStringLiteral("неверна"),
          QStringLiteral("вопрос 1: «Нет», в ключе «Да»; дальше свой путь"), petrRecommendation, QString(),
          QStringLiteral("petr.txt")},
         {QStringLiteral("Сидорова Мария"), Kettle, QStringLiteral("тренажёр: не с первого раза"), QString(), QString(),
          QStringLiteral("1 из 2 шагов"), QStringLiteral("maria.txt")},
         {QStringLiteral("Сидорова Мария"), QStringLiteral("Вторая"), QString(), QString(), QString(),
          QStringLiteral("решена без ошибок"), QStringLiteral("maria.txt")},
         {QStringLiteral("Сидорова Мария"), QStringLiteral("Третья"), QStringLiteral("тренажёр: с первого раза"),
          QString(), QString(), QString(), QStringLiteral("maria.txt")}},
        {{QStringLiteral("cut.txt"), QStringLiteral("В файле нет строки «Дата:». Файл обрезан или изменён вручную.")}},
        4};
    QCOMPARE(report, expected);
    // The count is of files, not rows: 4 found less 1 left out gives 3, though one of them filled
    // three rows.
    QCOMPARE(report.summary(), QStringLiteral("Прочитано 3 файла из 4"));
}

void ClassReportTest::folderThatCannotBeRead_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "нет"
                             << "Папки %1 нет.";
    QTest::newRow("a file") << "file.txt"
                            << "%1 — не папка.";
}

void ClassReportTest::folderThatCannotBeRead()
{
    QFETCH(QString, relative);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Written in both cases; «нет» is not created, so the two rows differ in the path asked for
    // alone.
    fixtures::writeFile(dir.filePath(QStringLiteral("file.txt")), "x");
    const QString path = dir.filePath(relative);
    const readers::Outcome<ClassReport> read = readClassReport(path, problems_);
    QVERIFY(!read.ok());
    QCOMPARE(read.error(), reason.arg(QDir::toNativeSeparators(path)));
}

// UTF-8 with a byte-order mark, «;» between quoted fields, a quote doubled,
// a comma kept inside its field, CR LF; the count and each file left out
// after the rows; a name a spreadsheet would take for a formula kept as text.
void ClassReportTest::csvForARussianSpreadsheet()
{
    ClassReport report{{{QStringLiteral("Петров, Пётр \"Петя\""),
                         Kettle,
                         QStringLiteral("верна"),
                         {},
                         ToGroup41,
                         {},
                         QStringLiteral("petr.txt")},
                        {QStringLiteral("=1+1"), QStringLiteral("Задача"), {}, {}, {}, {}, QStringLiteral("f.txt")}},
                       {{QStringLiteral("cut.txt"), QStringLiteral("Файл обрезан.")}},
                       3};
    const QByteArray csv = classReportCsv(report);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // The mark takes 3 bytes. The text ends with CR LF, so splitting gives an empty string at the
    // end, and another empty one stands for the line between the rows and the count.
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines,
             QStringList({"\"Ученик\";\"Задача\";\"Модель\";\"Ответы не как в ключе\";\"Рекомендация\";"
                          "\"Тренажёр\";\"Файл\"",
                          "\"Петров, Пётр \"\"Петя\"\"\";\"" + Kettle
                              + "\";\"верна\";\"\";\"Применить стандарты группы 4.1.\";\"\";\"petr.txt\"",
                          "\"'=1+1\";\"Задача\";\"\";\"\";\"\";\"\";\"f.txt\"", "", "\"Прочитано 2 файла из 3\"",
                          "\"Не прочитан: cut.txt\";\"Файл обрезан.\"", ""}));
}

// The program as a teacher runs it: the CSV in the folder, the PDF read
// back with pdftotext; a folder that is not there is refused in Russian.
void ClassReportTest::commandWritesCsvAndPdf()
{
    QTemporaryDir dir;
    writeClass(dir.path());
    // The PDF goes into the class folder itself; it is not a .txt, so the count stays at 4.
    const QString pdf = dir.filePath(QStringLiteral("класс.pdf"));
    QProcess program;
    program.setWorkingDirectory(sourceContent());
    program.start(QStringLiteral(ORVANTA_PROGRAM),
                  {QStringLiteral("--class-report"), dir.path(), QStringLiteral("--pdf"), pdf});
    // The default wait of 30 seconds is raised, since this run reads the problems and lays out a
    // PDF.
    QVERIFY(program.waitForFinished(120000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(out.contains(QStringLiteral("Прочитано 3 файла из 4")), qPrintable(out));
    // No option names the CSV; it is looked for in the class folder under its fixed name.
    QFile csv(dir.filePath(ClassReportFileName));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(csv.readAll());
    QVERIFY(table.contains(QStringLiteral("\"Петров, Пётр \"\"Петя\"\"\"")));

    // Placed after the checks of the exit code and the CSV, so those still run without pdftotext.
    // QSKIP leaves the function, and the steps below are skipped with it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The layout may break a phrase over two lines or pad it with blanks; folding them lets the
    // phrases be found whole.
    const QString printed = text.simplified();
    for (const QString &expected :
         {QStringLiteral("Иванова Анна"), QStringLiteral("Петров, Пётр \"Петя\""), QStringLiteral("Сидорова Мария"),
          QStringLiteral("cut.txt"), QStringLiteral("В файле нет строки «Дата:»"),
          QStringLiteral("Прочитано 3 файла из 4"), QStringLiteral("Страница 1 из ")})
        QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" is not in:\n") + text));

    QProcess missing;
    missing.start(QStringLiteral(ORVANTA_PROGRAM), {QStringLiteral("--class-report"), dir.filePath("нет")});
    QVERIFY(missing.waitForFinished(60000));
    QCOMPARE(missing.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(missing.readAllStandardError()).trimmed(),
             QStringLiteral("Сводная таблица не составлена: Папки %1 нет.").arg(dir.filePath("нет")));
}

// «Сохранить результаты…» in the trainer saves, through the save dialog,
// the results kept, under the student's name, as the table reads them.
void ClassReportTest::trainerSavesForTheTeacher()
{
    const fixtures::ContentFolder content;
    content.fillComplete();
    QTemporaryDir data;
    const QString kept = data.filePath(QStringLiteral("training.ini"));
    // Recorded through a temporary object, while the trainer below gets another on the same path,
    // so the result has to pass through training.ini.
    QVERIFY(Results(kept).record(problems_.constFirst(), Score{1, 2}));
    TForm12 form;
    WalkRecord record(form.events());
    // Two problems are offered and one has a result; the saved file is to list that one alone.
    TrainerWindow trainer(record, ProblemSet{problems_.mid(0, 2), {}}, Results(kept));
    // The colon cannot stand in a Windows file name, so the suggested name drops it, while the
    // name inside the file keeps it.
    trainer.student = [] { return QStringLiteral("Иванова Анна: гр. 2"); };

    DialogScript script;
    // Set before the click, because the dialog is answered while click() runs. The path has no
    // suffix, and the file is looked for below with .txt added.
    script.setNextSavePath(data.filePath(QStringLiteral("анна")));
    trainer.saveResultsButton()->click();
    QCOMPARE(script.saveDialogs.size(), 1);
    QCOMPARE(script.saveDialogs[0].name, QStringLiteral("Результаты тренажёра — Иванова Анна гр. 2.txt"));
    QFile saved(data.filePath(QStringLiteral("анна.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const readers::Outcome<TrainerResults> read = readTrainerResults(saved.readAll());
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(read.value().student, QStringLiteral("Иванова Анна: гр. 2"));
    // The empty last value means no model was tried; it must not come back as a failed one.
    QCOMPARE(read.value().problems, QList<ProblemResult>({{Kettle, QStringLiteral("01.txt"), Score{1, 2}, {}}}));
}

// The .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ClassReportTest)
#include "tst_class_report.moc"
