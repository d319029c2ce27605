// SPDX-License-Identifier: GPL-3.0-or-later
// The training problems: the shipped ones against the window, the faults a
// teacher's file can have, an attempt's score, the results kept between
// runs and one session of the trainer beside the window.
#include "app/form12.h"
#include "catalogue/named_entries.h"
#include "fixtures.h"
#include "gui/dialogs.h"
#include "gui/trainer_window.h"
#include "gui/walk_record.h"
#include "questionnaire/question_tree.h"
#include "questionnaire/recommendations.h"
#include "toolkit/application.h"
#include "training/attempt.h"
#include "training/catalogue_copies.h"
#include "training/problem_set.h"
#include "training/results.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace orvanta;
using namespace orvanta::training;

Q_DECLARE_METATYPE(orvanta::training::Problem)

namespace {

// A whole problem: measuring replaced by a change, two answers «Да».
const QString Kettle = QStringLiteral("Задача: Чайник\n"
                                      "Условие: Чайник должен выключаться, когда вода закипит.\n"
                                      "Ответ: Да. Нужно следить за водой — «Да».\n"
                                      "Ответ: Да. Следят лишь затем, чтобы выключить, — «Да».\n"
                                      "Рекомендация: Применить стандарты группы 4.1.\n"
                                      "Решение: Стандарт 4.1.1. Было: В1. Стало: В1 -> П(т) -> В3.\n");

// Level 3: the kettle's walk or another one, where the moment is needed by
// a person and the su-field is incomplete.
const QString TwoWalks = QStringLiteral("Задача: Чайник\n"
                                        "Уровень: 3\n"
                                        "Условие: Чайник должен выключаться, когда вода закипит.\n"
                                        "Ответ: Да. Нужно следить за водой — «Да».\n"
                                        "Ответ: Да. Следят лишь затем, чтобы выключить, — «Да».\n"
                                        "Рекомендация: Применить стандарты группы 4.1.\n"
                                        "Или:\n"
                                        "Ответ: Да. Нужно следить — «Да».\n"
                                        "Ответ: Нет. Момент закипания нужен человеку — «Нет».\n"
                                        "Ответ: Нет. Датчика нет — «Нет».\n"
                                        "Ответ: Нет. Ничего нежелательного не ищут — «Нет».\n"
                                        "Ответ: Да. Вводить датчик можно — «Да».\n"
                                        "Рекомендация: Применить стандарты 1.1.7., 1.1.8., 1.2.3.\n"
                                        "Решение: Стандарт 4.1.1 или 4.2.1.\n");

QByteArray utf8(const QString &text) { return text.toUtf8(); }

// Code page 1251 with CR LF, as the shipped problems are; our own table,
// since Qt for Windows has no converter for it.
QByteArray cp1251(QString text) { return fixtures::cp1251(text.replace(u'\n', QStringLiteral("\r\n"))); }

// A complete content folder whose one training problem is the kettle.
void withKettle(const fixtures::ContentFolder &folder)
{
    folder.fillComplete();
    QDir().mkpath(QStringLiteral("ZADACHI"));
    folder.write(QStringLiteral("ZADACHI/01.txt"), cp1251(Kettle));
}

QList<bool> yesNo(const QString &text) { return answersFromWords(text).value(); }

} // namespace

class TrainingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each shipped problem, replayed through the window's own handlers,
    // ends in the recommendation it states; every recommendation of the
    // tree is some problem's.
    void shippedProblemsLeadToTheirRecommendations()
    {
        const ProblemSet set = readProblemSet(QStringLiteral(ORVANTA_CONTENT_DIR "/ZADACHI"));
        for (const Finding &finding : set.findings)
            qWarning("%s", qPrintable(finding.toString()));
        QVERIFY(set.findings.isEmpty());
        QVERIFY(set.problems.size() >= 18);
        QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR));
        tk::Application().setReportHook([](const QString &text) { QFAIL(qPrintable(text)); });
        QSet<QString> reached;
        for (const Problem &problem : set.problems) {
            TForm12 form;
            form.replay(problem.answers());
            QVERIFY2(form.view().atRecommendation(), qPrintable(problem.file));
            QCOMPARE(form.view().recommendation, problem.recommendation);
            reached.insert(problem.recommendation);
        }
        tk::Application().setReportHook({});
        QCOMPARE(reached.size(), 18);
    }

    // The bank teaches every group of the five classes at least twice,
    // counting the standard each solution names first, and holds enough
    // measurement problems, both those that become a change (group 4.1)
    // and those that stay measurements; what is short is named.
    void shippedProblemsCoverTheGroups()
    {
        const ProblemSet set = readProblemSet(QStringLiteral(ORVANTA_CONTENT_DIR "/ZADACHI"));
        QVERIFY(set.findings.isEmpty());
        static const QRegularExpression number(
            QStringLiteral("(?<![\\d.])([1-5]\\.[1-5])\\.\\d{1,2}(?:\\.\\d)?(?![\\d])"));
        QMap<QString, int> perGroup;
        int measuring = 0, becomingChange = 0, stayingMeasurement = 0;
        QStringList withoutStandard, withoutModel;
        for (const Problem &problem : set.problems) {
            const QRegularExpressionMatch first = number.match(problem.solution);
            if (!first.hasMatch()) {
                withoutStandard.append(problem.file);
                continue;
            }
            const QString group = first.captured(1);
            ++perGroup[group];
            if (problem.model.isEmpty())
                withoutModel.append(problem.file);
            if (problem.steps.first().yes && group.startsWith(u'4')) {
                ++measuring;
                ++(problem.steps.size() > 1 && problem.steps[1].yes ? becomingChange : stayingMeasurement);
            }
        }
        const QStringList groups = {"1.1", "1.2", "2.1", "2.2", "2.3", "2.4", "3.1", "3.2", "4.1",
                                    "4.2", "4.3", "4.4", "4.5", "5.1", "5.2", "5.3", "5.4", "5.5"};
        QStringList shortOf;
        for (const QString &group : groups) {
            if (perGroup.value(group) < 2)
                shortOf.append(QStringLiteral("%1 (%2)").arg(group).arg(perGroup.value(group)));
        }
        if (measuring < 12)
            shortOf.append(QStringLiteral("measurement problems (%1 of 12)").arg(measuring));
        if (becomingChange < 2 || stayingMeasurement < 2) {
            shortOf.append(QStringLiteral("measurement problems of each branch (%1 become a change, %2 stay)")
                               .arg(becomingChange)
                               .arg(stayingMeasurement));
        }
        if (!withoutModel.isEmpty())
            qInfo("problems without «Модель:»: %s", qPrintable(withoutModel.join(u' ')));
        QVERIFY2(withoutStandard.isEmpty(),
                 qPrintable(QStringLiteral("no standard named in the solution: ") + withoutStandard.join(u' ')));
        QVERIFY2(shortOf.isEmpty(),
                 qPrintable(QStringLiteral("too few problems for: ") + shortOf.join(QStringLiteral(", "))));
    }

    void faultsOfAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason"); // a part of the message

        const auto without = [](const QString &key) {
            QStringList lines = Kettle.split(u'\n');
            lines.removeIf([&](const QString &line) { return line.startsWith(key); });
            return utf8(lines.join(u'\n'));
        };
        const auto replaced
            = [](const QString &from, const QString &to) { return utf8(QString(Kettle).replace(from, to)); };
        QTest::newRow("empty") << QByteArray() << 0 << "в файле нет задачи";
        QTest::newRow("text before the title")
            << utf8(QStringLiteral("Задача 1\n") + Kettle) << 1 << "строка до «Задача:»";
        QTest::newRow("no solution") << without(keys::Solution) << 0 << "нет строки «Решение:»";
        QTest::newRow("an empty condition") << replaced(
            QStringLiteral("Условие: Чайник должен выключаться, когда вода закипит."), QStringLiteral("Условие:"))
                                            << 2 << "после «Условие:» ничего не написано";
        QTest::newRow("two conditions") << utf8(Kettle + QStringLiteral("Условие: еще одно\n")) << 7
                                        << "второе «Условие:»: первое стоит в строке 2";
        QTest::newRow("no answers") << without(keys::Answer) << 0 << "нет ни одной строки «Ответ:»";
        QTest::newRow("neither yes nor no")
            << replaced(QStringLiteral("Ответ: Да. Нужно"), QStringLiteral("Ответ: Может быть. Нужно")) << 3
            << "не с «Да» и не с «Нет»";
        QTest::newRow("a word that starts like yes")
            << replaced(QStringLiteral("Ответ: Да. Нужно"), QStringLiteral("Ответ: Давно нужно")) << 3
            << "не с «Да» и не с «Нет»";
        QTest::newRow("no reasoning") << replaced(QStringLiteral("Ответ: Да. Нужно следить за водой — «Да»."),
                                                  QStringLiteral("Ответ: Да."))
                                      << 3 << "у ответа нет объяснения";
        QTest::newRow("an answer past the end")
            << replaced(QStringLiteral("Рекомендация:"), QStringLiteral("Ответ: Нет. Лишний.\nРекомендация:")) << 5
            << "этот ответ лишний: ответы до него уже привели к рекомендации «Применить стандарты группы 4.1.»";
        QTest::newRow("answers that stop short")
            << replaced(QStringLiteral("Ответ: Да. Следят"), QStringLiteral("Ответ: Нет. Следят")) << 4
            << "ответы обрываются: после этого ответа программа спрашивает «Проверьте полноту веполя.»";
        QTest::newRow("another recommendation")
            << replaced(QStringLiteral("группы 4.1."), QStringLiteral("группы 2.1.")) << 5
            << "ответы ведут к рекомендации «Применить стандарты группы 4.1.», а в файле указана «Применить "
               "стандарты группы 2.1.»";
        QTest::newRow("a level out of range")
            << utf8(QString(Kettle).replace(QStringLiteral("Условие:"), QStringLiteral("Уровень: 4\nУсловие:"))) << 2
            << "уровень задачи — 1, 2 или 3, а не «4»";
        QTest::newRow("a level in words")
            << utf8(QString(Kettle).replace(QStringLiteral("Условие:"), QStringLiteral("Уровень: второй\nУсловие:")))
            << 2 << "уровень задачи — 1, 2 или 3, а не «второй»";
        QTest::newRow("an empty level") << utf8(
            QString(Kettle).replace(QStringLiteral("Условие:"), QStringLiteral("Уровень:\nУсловие:")))
                                        << 2 << "после «Уровень:» ничего не написано";
        QTest::newRow("two levels") << utf8(Kettle + QStringLiteral("Уровень: 2\nУровень: 1\n")) << 8
                                    << "второе «Уровень:»: первое стоит в строке 7";
        QTest::newRow("an empty model") << utf8(
            QString(Kettle).replace(QStringLiteral("Ответ: Да. Нужно"), QStringLiteral("Модель:\nОтвет: Да. Нужно")))
                                        << 3 << "после «Модель:» ничего не написано";
        const auto twoWalks
            = [](const QString &from, const QString &to) { return utf8(QString(TwoWalks).replace(from, to)); };
        QTest::newRow("another walk below level 3")
            << twoWalks(QStringLiteral("Уровень: 3"), QStringLiteral("Уровень: 2")) << 7
            << "«Или:»: другой ход бывает только у задачи уровня 3";
        QTest::newRow("words after «Или:»") << twoWalks(QStringLiteral("Или:"), QStringLiteral("Или: по-другому")) << 7
                                            << "после «Или:» ничего не пишут";
        QTest::newRow("another walk without answers")
            << utf8(TwoWalks.left(TwoWalks.indexOf(QStringLiteral("Ответ: Да. Нужно следить —")))
                    + QStringLiteral("Рекомендация: Применить стандарты 5.1., 5.2., 5.5.\nРешение: Р\n"))
            << 7 << "после «Или:» нет ни одной строки «Ответ:»";
        QTest::newRow("another walk to another recommendation")
            << twoWalks(QStringLiteral("1.1.7., 1.1.8., 1.2.3."), QStringLiteral("5.1., 5.2., 5.5.")) << 13
            << "ответы ведут к рекомендации «Применить стандарты 1.1.7., 1.1.8., 1.2.3.»";
        QTest::newRow("two walks to one recommendation")
            << twoWalks(QStringLiteral("Ответ: Да. Вводить датчик можно — «Да».\n"
                                       "Рекомендация: Применить стандарты 1.1.7., 1.1.8., 1.2.3."),
                        QStringLiteral("Рекомендация: Применить стандарты группы 4.1."))
                   .replace("Ответ: Нет. Момент", "Ответ: Да. Момент")
                   .replace("Ответ: Нет. Датчика нет — «Нет».\n", "")
                   .replace("Ответ: Нет. Ничего нежелательного не ищут — «Нет».\n", "")
            << 10 << "ведет к той же рекомендации, что и ход 1";
        QTest::newRow("a second recommendation without «Или:»")
            << utf8(Kettle + QStringLiteral("Рекомендация: Применить стандарты группы 2.1.\n")) << 7
            << "второе «Рекомендация:»: первое стоит в строке 5";
        QTest::newRow("a NUL byte") << QByteArray("Задача: \0", 16) << 0 << "нулевой байт";
    }

    // A fault is told with its line, and no problem comes of the file.
    void faultsOfAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const ProblemRead read = readProblem(bytes, QStringLiteral("07.txt"));
        QVERIFY(!read.ok());
        QCOMPARE(read.fault.line, line);
        QVERIFY2(read.fault.reason.contains(reason), qPrintable(read.fault.reason));
        QVERIFY(read.fault.toString().startsWith(QStringLiteral("07.txt")));
    }

    // The same problem in code page 1251 with CR LF, in UTF-8 with and
    // without its mark, with a field going on over a second line.
    void encodingsAndLongFields()
    {
        const ProblemRead plain = readProblem(cp1251(Kettle), QStringLiteral("a.txt"));
        QVERIFY2(plain.ok(), qPrintable(plain.fault.toString()));
        QCOMPARE(plain.problem.title, QStringLiteral("Чайник"));
        QCOMPARE(plain.problem.answers(), yesNo(QStringLiteral("Да Да")));
        QCOMPARE(plain.problem.steps[1].reasoning, QStringLiteral("Следят лишь затем, чтобы выключить, — «Да»."));
        QCOMPARE(plain.problem.steps[1].line, 4);
        for (const QByteArray &bytes : {utf8(Kettle), QByteArray("\xEF\xBB\xBF") + utf8(Kettle)}) {
            const ProblemRead read = readProblem(bytes, QStringLiteral("a.txt"));
            QVERIFY(read.ok());
            QCOMPARE(read.problem.condition, plain.problem.condition);
            QCOMPARE(read.problem.solution, plain.problem.solution);
        }
        const ProblemRead wrapped
            = readProblem(utf8(QString(Kettle).replace(QStringLiteral("Решение: Стандарт 4.1.1. "),
                                                       QStringLiteral("Решение: Стандарт 4.1.1.\n\n   "))),
                          QStringLiteral("a.txt"));
        QCOMPARE(wrapped.problem.solution, plain.problem.solution);
    }

    // A level and a model are read where they stand; without them a problem
    // is of the first level and has no model.
    void levelAndModel()
    {
        const ProblemRead plain = readProblem(utf8(Kettle), QStringLiteral("a.txt"));
        QCOMPARE(plain.problem.level, 1);
        QVERIFY(plain.problem.model.isEmpty());
        const ProblemRead given = readProblem(
            utf8(QString(Kettle).replace(QStringLiteral("Ответ: Да. Нужно"),
                                         QStringLiteral("Уровень: 3\nМодель: П(эл) -> В2 (нагреватель)\n  -> П(т) -> "
                                                        "В1 (вода)\nОтвет: Да. Нужно"))),
            QStringLiteral("a.txt"));
        QVERIFY2(given.ok(), qPrintable(given.fault.toString()));
        QCOMPARE(given.problem.level, 3);
        QCOMPARE(given.problem.model, QStringLiteral("П(эл) -> В2 (нагреватель) -> П(т) -> В1 (вода)"));
        QCOMPARE(given.problem.steps.size(), 2);
        QCOMPARE(given.problem.steps[0].line, 6);
    }

    // A folder's good problems are read and its bad files left out with
    // their reason; a missing or empty folder says so.
    void aFolderOfProblems()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        QCOMPARE(readProblemSet(dir.path()).findings.size(), 1);
        write(QStringLiteral("02.txt"), cp1251(Kettle));
        write(QStringLiteral("01.txt"),
              utf8(QString(Kettle).replace(QStringLiteral("Чайник\n"), QStringLiteral("Первая\n"))));
        write(QStringLiteral("03.txt"),
              utf8(QString(Kettle).replace(QStringLiteral("Ответ: Да. Следят"), QStringLiteral("Ответ: Нет. Следят"))));
        write(QStringLiteral("readme.md"), "not a problem");
        const ProblemSet set = readProblemSet(dir.path());
        QCOMPARE(set.problems.size(), 2);
        QCOMPARE(set.problems[0].title, QStringLiteral("Первая"));
        QCOMPARE(set.problems[1].file, QStringLiteral("02.txt"));
        QCOMPARE(set.findings.size(), 1);
        QCOMPARE(set.findings[0].file, QStringLiteral("03.txt"));
        QCOMPARE(set.findings[0].line, 4);
        QCOMPARE(readProblemSet(dir.filePath(QStringLiteral("nowhere"))).findings.size(), 1);
    }

    // The check a teacher runs: the findings, one a line, and the exit code.
    void checkProblemsCommand()
    {
        QTemporaryDir dir;
        QFile good(dir.filePath(QStringLiteral("01.txt")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(cp1251(Kettle));
        good.close();
        QProcess program;
        program.start(QStringLiteral(ORVANTA_PROGRAM), {QStringLiteral("--check-problems"), dir.path()});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QString::fromUtf8(program.readAllStandardOutput())
                    .contains(QStringLiteral("задач в порядке — 1, с ошибками — 0")));

        QFile bad(dir.filePath(QStringLiteral("02.txt")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(cp1251(QString(Kettle).replace(QStringLiteral("группы 4.1."), QStringLiteral("группы 2.1."))));
        bad.close();
        program.start(QStringLiteral(ORVANTA_PROGRAM), {QStringLiteral("--check-problems"), dir.path()});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.contains(dir.path() + QStringLiteral("/02.txt:5: ответы ведут к рекомендации")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("задач в порядке — 1, с ошибками — 1")), qPrintable(out));
    }

    void attemptScore_data()
    {
        QTest::addColumn<QStringList>("walks"); // the walk after each change
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("finished");

        QTest::newRow("without a miss") << QStringList{"Да", "Да Да"} << 2 << true;
        QTest::newRow("a miss, a step back") << QStringList{"Да", "Да Нет", "Да", "Да Да"} << 1 << true;
        QTest::newRow("on past a miss") << QStringList{"Нет", "Нет Нет", "Нет Нет Да", ""} << 1 << false;
        QTest::newRow("a miss twice counts once") << QStringList{"Нет", "", "Нет", "", "Да", "Да Да"} << 1 << true;
        QTest::newRow("after the end, misses count no more") << QStringList{"Да", "Да Да", "", "Нет"} << 2 << true;
    }

    // A step answered wrongly once is missed, however it is answered after.
    void attemptScore()
    {
        QFETCH(QStringList, walks);
        QFETCH(int, right);
        QFETCH(bool, finished);
        const ProblemRead read = readProblem(utf8(Kettle), QStringLiteral("a.txt"));
        Attempt attempt(read.problem);
        for (const QString &walk : walks)
            attempt.follow(yesNo(walk));
        QCOMPARE(attempt.score(), (Score{right, 2}));
        QCOMPARE(attempt.finished(), finished);
    }

    void attemptAtTwoWalks_data()
    {
        QTest::addColumn<QStringList>("walks"); // the walk after each change
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("recommendation"); // of the walk compared with

        QTest::newRow("the first walk") << QStringList{"Да", "Да Да"} << 2 << 2 << "группы 4.1.";
        QTest::newRow("the other walk, no miss")
            << QStringList{"Да", "Да Нет", "Да Нет Нет Нет Да"} << 5 << 5 << "1.1.7., 1.1.8., 1.2.3.";
        QTest::newRow("a miss that neither walk has")
            << QStringList{"Нет", "", "Да", "Да Нет Нет Нет Да"} << 4 << 5 << "1.1.7., 1.1.8., 1.2.3.";
        QTest::newRow("off both walks at the third step")
            << QStringList{"Да", "Да Нет", "Да Нет Да"} << 4 << 5 << "1.1.7., 1.1.8., 1.2.3.";
    }

    // A problem of level 3 takes either of its walks; the student's is
    // compared with the one it agrees with longest, and a finished attempt
    // is scored and kept over that walk's steps.
    void attemptAtTwoWalks()
    {
        QFETCH(QStringList, walks);
        QFETCH(int, right);
        QFETCH(int, steps);
        QFETCH(QString, recommendation);
        const ProblemRead read = readProblem(utf8(TwoWalks), QStringLiteral("a.txt"));
        QVERIFY2(read.ok(), qPrintable(read.fault.toString()));
        QCOMPARE(read.problem.walks().size(), 2);
        QCOMPARE(read.problem.otherWalks[0].steps[1].line, 9);
        Attempt attempt(read.problem);
        for (const QString &walk : walks)
            attempt.follow(yesNo(walk));
        QCOMPARE(attempt.score(), (Score{right, steps}));
        QVERIFY(attempt.walk().recommendation.endsWith(recommendation));
        if (attempt.finished()) {
            QTemporaryDir dir;
            Results results(dir.filePath(QStringLiteral("training.ini")));
            QVERIFY(results.record(read.problem, attempt.score()));
            QCOMPARE(results.best(read.problem), std::optional<Score>(attempt.score()));
        }
    }

    // The best score is kept, for the same problem only, until forgotten.
    void resultsKeptBetweenRuns()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("deeper/training.ini"));
        const Problem kettle = readProblem(utf8(Kettle), QStringLiteral("01.txt")).problem;
        Problem renamed = kettle;
        renamed.title = QStringLiteral("Другая задача");
        QCOMPARE(Results::describe(Results(path).best(kettle)), QStringLiteral("не решалась"));
        QVERIFY(Results(path).record(kettle, Score{1, 2}));
        QVERIFY(Results(path).record(kettle, Score{0, 2}));
        QCOMPARE(Results::describe(Results(path).best(kettle)), QStringLiteral("1 из 2 шагов"));
        QVERIFY(Results(path).record(kettle, Score{2, 2}));
        QCOMPARE(Results::describe(Results(path).best(kettle)), QStringLiteral("решена без ошибок"));
        QVERIFY(!Results(path).best(renamed));
        QVERIFY(Results(path).clear());
        QVERIFY(!Results(path).best(kettle));
    }

    // One session beside the window: a right answer, a miss with its
    // reasoning, a step back, the end with its standards, and the score
    // still there when the trainer is opened again.
    void aSessionBesideTheWindow()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        QTemporaryDir data;
        const QString resultsPath = data.filePath(QStringLiteral("training.ini"));
        TForm12 form;
        WalkRecord record(form.events());
        const auto open = [&](TrainerWindow &window) {
            window.replay = [&](const QList<bool> &answers) { form.replay(answers); };
            window.open = [&](const QString &entry) { form.chooseEntry(entry); };
        };
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")), Results(resultsPath));
        open(trainer);
        QCOMPARE(trainer.problemList()->count(), 1);
        form.Button2.Click(); // a walk before the attempt, which the attempt resets
        trainer.start(0);
        QCOMPARE(form.view().screen, Screen::Question);
        QVERIFY(trainer.notice()->text().contains(QStringLiteral("Чайник")));

        form.Button1.Click();
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Вопрос 1: верно."));
        QVERIFY(trainer.stepBackButton()->isHidden());

        form.Button2.Click();
        QVERIFY(trainer.notice()->text().startsWith(QStringLiteral("Вопрос 2: в задаче ответ «Да». Следят лишь")));
        QVERIFY(trainer.page()->toPlainText().contains(QStringLiteral("Следят лишь затем")));
        QVERIFY(!trainer.stepBackButton()->isHidden());
        QVERIFY(!trainer.goOnButton()->isHidden());

        trainer.stepBackButton()->click();
        QCOMPARE(form.view().screen, Screen::FourLineQuestion);
        QCOMPARE(record.current().answers(), yesNo(QStringLiteral("Да")));
        QVERIFY(trainer.stepBackButton()->isHidden());

        form.Button1.Click();
        QCOMPARE(form.view().recommendation, recommendations::Group41);
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Рекомендация совпала с задачей. Результат: 1 из 2 шагов."));
        QVERIFY(trainer.page()->toPlainText().contains(QStringLiteral("Стандарт 4.1.1.")));
        const QStringList named = entriesNamedBy(recommendations::Group41);
        QCOMPARE(trainer.standardList()->count(), named.size());
        Q_EMIT trainer.standardList()->itemActivated(trainer.standardList()->item(1));
        QCoreApplication::processEvents();
        QCOMPARE(form.view().entry, named[1]);
        QCOMPARE(record.current().opened, QStringList{named[1]}); // as opened, in the walk handed in
        QVERIFY(trainer.notice()->text().startsWith(QStringLiteral("Рекомендация совпала")));

        TrainerWindow again(record, readProblemSet(QStringLiteral("ZADACHI")), Results(resultsPath));
        QVERIFY(again.problemList()->item(0)->text().endsWith(QStringLiteral("Чайник — 1 из 2 шагов")));
    }

    // Beside the main window on a screen with little room the trainer is
    // narrow: its page stays wide enough to read, keeps its place when a
    // miss is shown and taken back, keeps the reasoning after the step
    // back, and the recommendation's standards are shown whole.
    void pageReadableWhenNarrow()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        QTemporaryDir data;
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(data.filePath(QStringLiteral("training.ini"))));
        trainer.replay = [&](const QList<bool> &answers) { form.replay(answers); };
        trainer.resize(472, 560);
        trainer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trainer));
        const QTextBrowser *page = trainer.page();
        const auto placeOfPage = [&] {
            QCoreApplication::processEvents();
            return QRect(page->mapTo(&trainer, QPoint()), page->size());
        };
        trainer.start(0);
        form.Button1.Click();
        const QRect place = placeOfPage();
        // A line of some fifty characters, not a column of a few words.
        const QString line = QStringLiteral("Чайник должен выключаться, когда вода закипит. Чайник");
        QVERIFY2(page->viewport()->width() >= page->fontMetrics().horizontalAdvance(line),
                 qPrintable(QString::number(page->viewport()->width())));

        form.Button2.Click();
        QVERIFY(!trainer.stepBackButton()->isHidden());
        QCOMPARE(placeOfPage(), place);
        trainer.stepBackButton()->click();
        QCOMPARE(placeOfPage(), place);
        QVERIFY2(page->toPlainText().contains(QStringLiteral("Следят лишь затем")), qPrintable(page->toPlainText()));
        QVERIFY2(trainer.notice()->text().contains(QStringLiteral("Следят лишь затем")),
                 qPrintable(trainer.notice()->text()));

        form.Button1.Click();
        QCoreApplication::processEvents();
        const QListWidget *standards = trainer.standardList();
        QCOMPARE(standards->count(), entriesNamedBy(recommendations::Group41).size());
        for (int row = 0; row < standards->count(); ++row) {
            const QRect shown = standards->visualItemRect(standards->item(row));
            QVERIFY2(standards->viewport()->rect().contains(shown), qPrintable(standards->item(row)->text()));
        }
    }

    // Going on from a miss to another recommendation: the trainer names
    // the problem's and steps back to the question missed; nothing is kept.
    void onOwnWayToAnotherRecommendation()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        QTemporaryDir data;
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(data.filePath(QStringLiteral("training.ini"))));
        trainer.replay = [&](const QList<bool> &answers) { form.replay(answers); };
        trainer.start(0);
        form.Button2.Click();
        QVERIFY(!trainer.goOnButton()->isHidden());
        trainer.goOnButton()->click();
        QVERIFY(trainer.goOnButton()->isHidden());
        QVERIFY(!trainer.stepBackButton()->isHidden());
        form.Button2.Click();
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Вопрос 2: своим путем."));
        form.Button2.Click();
        form.Button2.Click();
        QCOMPARE(form.view().recommendation, recommendations::S51_52_55);
        QCOMPARE(trainer.notice()->text(),
                 QStringLiteral("Ход привел к другой рекомендации. В задаче: Применить "
                                "стандарты группы 4.1. Вернитесь к вопросу 1."));
        QVERIFY(trainer.page()->toPlainText().contains(QStringLiteral("Ваш ход привел к рекомендации: Применить "
                                                                      "стандарты 5.1., 5.2., 5.5.")));
        QVERIFY(trainer.standardList()->isHidden());
        trainer.stepBackButton()->click();
        QCOMPARE(form.view().screen, Screen::Question);
        QVERIFY(record.current().answers().isEmpty());
        QCOMPARE(trainer.problemList()->item(0)->text(), QStringLiteral("1. Чайник — не решалась"));
    }

    // A problem of level 3 finished on its other walk: the trainer agrees,
    // names the standards of that walk and tells of the first one.
    void aSessionOnTheOtherWalk()
    {
        const fixtures::ContentFolder folder;
        folder.fillComplete();
        QDir().mkpath(QStringLiteral("ZADACHI"));
        folder.write(QStringLiteral("ZADACHI/01.txt"), cp1251(TwoWalks));
        QTemporaryDir data;
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(data.filePath(QStringLiteral("training.ini"))));
        trainer.replay = [&](const QList<bool> &answers) { form.replay(answers); };
        trainer.start(0);
        form.Button1.Click();
        form.Button2.Click();
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Вопрос 2: верно."));
        form.replay(yesNo(QStringLiteral("Да Нет Нет Нет Да")));
        QCOMPARE(form.view().recommendation, recommendations::S117_118_123);
        QCOMPARE(trainer.notice()->text(),
                 QStringLiteral("Рекомендация совпала с задачей. Результат: решена без ошибок."));
        const QString page = trainer.page()->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("другой ход, к рекомендации: Применить стандарты группы 4.1.")),
                 qPrintable(page));
        QCOMPARE(trainer.standardList()->count(), entriesNamedBy(recommendations::S117_118_123).size());
    }

    // A score that cannot be written is said so, not lost in silence.
    void aScoreThatCannotBeKept()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        folder.write(QStringLiteral("in-the-way"), "a file where a folder should be");
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(folder.path(QStringLiteral("in-the-way/training.ini"))));
        trainer.replay = [&](const QList<bool> &answers) { form.replay(answers); };
        trainer.start(0);
        form.replay(yesNo(QStringLiteral("Да Да")));
        QVERIFY2(trainer.notice()->text().contains(QStringLiteral("Сохранить результат не удалось")),
                 qPrintable(trainer.notice()->text()));
        QCOMPARE(trainer.problemList()->item(0)->text(), QStringLiteral("1. Чайник — не решалась"));
    }

    void forgettingIsAsked_data()
    {
        QTest::addColumn<int>("answer"); // none: the box closed
        QTest::addColumn<bool>("folder"); // the results' place is taken by a folder
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        QTest::newRow("«Нет» keeps the results") << int(QMessageBox::No) << false << "1 из 2 шагов"
                                                 << "";
        QTest::newRow("closed, they are kept") << int(QMessageBox::NoButton) << false << "1 из 2 шагов"
                                               << "";
        QTest::newRow("«Да» forgets them") << int(QMessageBox::Yes) << false << "не решалась"
                                           << "";
        QTest::newRow("a file that cannot be removed") << int(QMessageBox::Yes) << true << "не решалась"
                                                       << "Файл результатов не удалось удалить.";
    }

    // «Забыть результаты…» asks first; only «Да» forgets, and a file that
    // stays is said so.
    void forgettingIsAsked()
    {
        QFETCH(int, answer);
        QFETCH(bool, folder);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        const fixtures::ContentFolder content;
        withKettle(content);
        QTemporaryDir data;
        const QString path = data.filePath(QStringLiteral("training.ini"));
        if (folder)
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        else
            QVERIFY(Results(path).record(readProblem(utf8(Kettle), QStringLiteral("01.txt")).problem, Score{1, 2}));
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")), Results(path));
        QPushButton *forget = nullptr;
        for (QPushButton *button : trainer.findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Забыть результаты…"))
                forget = button;
        }
        QVERIFY(forget);

        DialogScript script;
        if (answer != QMessageBox::NoButton)
            script.setNextAnswer(QMessageBox::StandardButton(answer));
        forget->click();
        QCOMPARE(script.questions, QStringList{QStringLiteral("Забыть результаты всех задач?")});
        QCOMPARE(script.messages, told.isEmpty() ? QStringList() : QStringList{told});
        QCOMPARE(trainer.problemList()->item(0)->text(), QStringLiteral("1. Чайник — ") + shown);
        QCOMPARE(QFileInfo::exists(path), folder || shown != QStringLiteral("не решалась"));
    }

    // A problem that repeats an example of a standard its solution names
    // is refused at its title line; a problem of the bank, with its own
    // object and technique, is accepted.
    void catalogueCopiesAreRefused_data()
    {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QStringList>("faults");
        Problem copy;
        copy.file = QStringLiteral("13.txt");
        copy.title = QStringLiteral("Сортировка лома цветных металлов");
        copy.condition = QStringLiteral(
            "Куски магниевых, алюминиевых, цинковых и медных сплавов из лома нужно разделить по плотности на "
            "несколько фракций. Сейчас это делают на отсадочной машине в пульсирующем потоке воды. Разделение по "
            "плотности и вода как рабочая среда должны остаться; в куски ничего ввести нельзя.");
        copy.solution = QStringLiteral(
            "Стандарт 2.4.6: ферромагнитные частицы вводят во внешнюю среду. В воду вводят частицы магнетита, "
            "покрытые поверхностно-активным веществом, — получается магнитная жидкость. Ее помещают в неоднородное "
            "магнитное поле, и она выталкивает немагнитные куски вверх; кажущаяся плотность среды растет с током. "
            "Было: П(мех) -> В3 (вода) - -> В1 (куски). Стало: П(маг) -> В3(Ф) (магнитная жидкость) -> В1 (куски "
            "всплывают или тонут). Это магнитогидростатическая сепарация.");
        QTest::newRow("ferrofluid sorting of scrap, example 1 of 2.4.6")
            << copy << QStringList{QStringLiteral("13.txt:1: повторяет пример 1 стандарта 2.4.6")};
        const QString shipped = QStringLiteral(ORVANTA_CONTENT_DIR "/ZADACHI/12.txt");
        QFile file(shipped);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ProblemRead read = readProblem(file.readAll(), QStringLiteral("12.txt"));
        QVERIFY(read.ok());
        QTest::newRow("problem 12 of the bank") << read.problem << QStringList();
    }

    void catalogueCopiesAreRefused()
    {
        QFETCH(Problem, problem);
        QFETCH(QStringList, faults);
        const QList<CatalogueExample> examples = catalogueExamples(QStringLiteral(ORVANTA_CONTENT_DIR "/STANDART"));
        QVERIFY(examples.size() > 150);
        QStringList found;
        for (const Finding &finding : catalogueCopies({problem}, examples))
            found.append(finding.toString());
        QCOMPARE(found, faults);
    }
};

QTEST_MAIN(TrainingTest)
#include "tst_training.moc"
