// SPDX-License-Identifier: GPL-3.0-or-later
// The training problems: the shipped ones against the window, the faults a
// teacher's file can have, an attempt's score, the results kept between
// runs, the model asked before the walk, the drill on the catalogue's
// examples and sessions of the trainer beside the window.
#include "app/form12.h"
#include "catalogue/named_entries.h"
#include "fixtures.h"
#include "gui/dialogs.h"
#include "gui/standard_quiz_page.h"
#include "gui/trainer_window.h"
#include "gui/walk_record.h"
#include "kettle_problem.h"
#include "model/notation.h"
#include "questionnaire/question_tree.h"
#include "questionnaire/recommendations.h"
#include "reference/reference_pack.h"
#include "toolkit/application.h"
#include "training/attempt.h"
#include "training/catalogue_copies.h"
#include "training/model_drill.h"
#include "training/model_step.h"
#include "training/problem_order.h"
#include "training/problem_set.h"
#include "training/results.h"
#include "training/standard_quiz.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <numeric>

using namespace orvanta;
using namespace orvanta::training;

// Problem, ProblemFilter and QuizView are column types of the data tables below, and QFETCH can
// hand over only types that QMetaType knows. The declarations have to stand outside any namespace.
Q_DECLARE_METATYPE(orvanta::training::Problem)
Q_DECLARE_METATYPE(orvanta::training::ProblemFilter)
Q_DECLARE_METATYPE(orvanta::training::ProblemListView)
Q_DECLARE_METATYPE(orvanta::training::QuizView)
Q_DECLARE_METATYPE(QList<orvanta::training::ConfusionNote>)

namespace {

using fixtures::Kettle;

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

// The kettle with its key model.
const QString KettleModel = QStringLiteral("П(эл) -> В2 (нагреватель) -> П(т) -> В1 (вода)");
const QString KettleWithModel = QString(Kettle).replace(
    QStringLiteral("Ответ: Да. Нужно"), QStringLiteral("Модель: %1\nОтвет: Да. Нужно").arg(KettleModel));

// A description with one example, as the catalogue writes them.
const QStringList Description = {
    QStringLiteral("1.2.1. Устранение вредной связи введением постороннего вещества"),
    QString(),
    QStringLiteral("Модель."),
    QStringLiteral("Было: П -> В2 -> В1, В2 ~> В1."),
    QStringLiteral("Стало: П -> В2 -> В3 -> В1."),
    QString(),
    QStringLiteral("Пример 1. Зажим деталей в тисках. Насечка губок (В2) мнет деталь (В1)."),
    QStringLiteral("Было: П(мех) -> В2 (губки) -> В1 (деталь), В2 ~> В1. Стало: П(мех) -> В2 -> В3 (накладки) -> В1."),
};

// Gives UTF-8 without a byte order mark; encodingsAndLongFields adds the mark itself where it
// wants one.
QByteArray utf8(const QString &text) { return text.toUtf8(); }

// A problem as the filter sees it: its level, its solution and the
// recommendations of its other walks.
Problem problemOf(int level, const QString &solution, const QStringList &otherRecommendations = {})
{
    // File, title and steps stay empty, so such a problem suits the filter tests but cannot be
    // walked through.
    Problem problem;
    problem.level = level;
    problem.solution = solution;
    // Each further recommendation becomes a walk without steps: the filter test needs only where
    // the walk ends.
    for (const QString &recommendation : otherRecommendations)
        problem.otherWalks.append(ProblemWalk{{}, recommendation});
    return problem;
}

// The quiz's fixture: two examples, six standards, two «Не путать» notes.
const QString NoteOn122 = QStringLiteral("Не путать с 1.2.1: там прослойка — постороннее вещество В3.");
// This note belongs to 2.4.6 and warns of 2.4.5, while the quiz's example is one of 2.4.5. It is
// found only if the quiz also looks at the notes of the standard picked, not just at those of the
// right answer.
const QString NoteOn246 = QStringLiteral("Не путать с 2.4.5: там частицы вводят в само изделие.");

// The quiz that quizPicks and standardsNarrowed share. Their expected positions, rows and notices
// are written against exactly these lists, so a change here has to be carried over to both tables.
StandardQuiz fixtureQuiz()
{
    // Each text carries what the quiz must strip before showing it: the example's number, and in
    // the first one a reference «(см. 1.2.1)» as well. quizPicks expects «Колено трубы с
    // карманом.» for it.
    const QList<ModelExample> examples = {
        {QStringLiteral("1.2.2"), {}, 1, QStringLiteral("Пример 1. Колено трубы с карманом (см. 1.2.1)."), {}, {}, 0},
        {QStringLiteral("2.4.5"), {}, 2, QStringLiteral("Пример 2. Феррочастицы в самом изделии."), {}, {}, 0},
    };
    // The order counts: standardsNarrowed expects row numbers in this list, so «2.4.5.» must stay
    // at row 4. Group 1.2 has three members, which lets a pick be right in its group and still be
    // the wrong standard.
    const QList<StandardName> standards = {
        {QStringLiteral("1.2.1"), QStringLiteral("Введение постороннего вещества")},
        {QStringLiteral("1.2.2"), QStringLiteral("Видоизменение имеющихся веществ")},
        {QStringLiteral("1.2.3"), QStringLiteral("Оттягивание вредного действия")},
        {QStringLiteral("2.1.1"), QStringLiteral("Цепной веполь")},
        {QStringLiteral("2.4.5"), QStringLiteral("Комплексный феполь")},
        {QStringLiteral("2.4.6"), QStringLiteral("Феполь на внешней среде")},
    };
    const QList<ConfusionNote> notes = {
        {QStringLiteral("1.2.2"), QStringLiteral("1.2.1"), NoteOn122},
        {QStringLiteral("2.4.6"), QStringLiteral("2.4.5"), NoteOn246},
    };
    return StandardQuiz(examples, standards, notes);
}

// Code page 1251 with CR LF, as the shipped problems are; our own table,
// since Qt for Windows has no converter for it.
QByteArray cp1251(QString text) { return fixtures::cp1251(text.replace(u'\n', QStringLiteral("\r\n"))); }

// A complete content folder whose one training problem is the kettle.
void withKettle(const fixtures::ContentFolder &folder)
{
    // mkpath and the later readProblemSet("ZADACHI") use relative paths, so the content folder has
    // to be the current directory while a test uses it.
    folder.fillComplete();
    QDir().mkpath(QStringLiteral("ZADACHI"));
    folder.write(QStringLiteral("ZADACHI/01.txt"), cp1251(Kettle));
}

// Unwraps the result without a check, so it is meant for literals known to read, such as «Да Нет».
// An empty string gives the walk without answers, which the tests use for a return to the start.
QList<bool> yesNo(const QString &text) { return answersFromWords(text).value(); }

} // namespace

// The tests go from the inside out: files read into problems and findings, the model step, the
// drill, the attempt and the kept results on their own, then a TrainerWindow beside a real
// TForm12. In the window tests the answers clicked in the form reach the trainer through a
// WalkRecord, and the trainer acts on the form through its replay callback. Each window test
// builds its own folder, form, record and trainer, in that order, so that the trainer is destroyed
// before what it watches.
class TrainingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In test mode QStandardPaths answers with separate locations, so nothing stored through it
    // touches the results of the user who runs the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each shipped problem, replayed through the window's own handlers,
    // ends in the recommendation it states; every recommendation of the
    // tree is some problem's.
    void shippedProblemsLeadToTheirRecommendations()
    {
        // Reads the shipped folder through the path compiled in. shippedProblemsCoverTheGroups and
        // shippedProblemsHaveClasses read the same folder again, so each of them can be run alone.
        const ProblemSet set = readProblemSet(QStringLiteral(ORVANTA_CONTENT_DIR "/ZADACHI"));
        // Prints the findings before the check below ends the test, so that the log names each bad
        // file and not just the fact that there was one.
        for (const Finding &finding : set.findings)
            qWarning("%s", qPrintable(finding.toString()));
        QVERIFY(set.findings.isEmpty());
        QVERIFY(set.problems.size() >= 18);
        // The window opens its content by relative names such as STANDART/1_1_1.txt, so the
        // current directory must be the content folder before a form is created.
        QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR));
        // A content file that will not open while a problem is replayed fails the test. QFAIL
        // returns from the lambda only: the failure is recorded and the loop goes on to its next
        // check.
        tk::Application().setReportHook([](const QString &text) { QFAIL(qPrintable(text)); });
        QSet<QString> reached;
        for (const Problem &problem : set.problems) {
            // A new form for each problem, so that no walk, entry or picture is carried over from
            // the one before.
            TForm12 form;
            form.replay(problem.answers());
            QVERIFY2(form.view().atRecommendation(), qPrintable(problem.file));
            // Compares where the real window ends with what the file states. This is a second
            // check, since reading the file has already followed the answers to their
            // recommendation.
            QCOMPARE(form.view().recommendation, problem.recommendation);
            reached.insert(problem.recommendation);
        }
        tk::Application().setReportHook({});
        // A set counts a recommendation once however many problems share it, so 18 here means 18
        // different ones. The check on at least 18 problems above is necessary for this but not
        // enough.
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
            // match() stops at the first hit, so a standard mentioned later in the solution, for
            // instance to say why it does not fit, does not count for its group.
            const QRegularExpressionMatch first = number.match(problem.solution);
            if (!first.hasMatch()) {
                withoutStandard.append(problem.file);
                // Without a number there is no group to count. The file is remembered instead and
                // fails the test at the end.
                continue;
            }
            const QString group = first.captured(1);
            ++perGroup[group];
            if (problem.model.isEmpty())
                withoutModel.append(problem.file);
            // first() needs at least one step. That holds here because a file without answers is
            // refused, and the findings were checked to be empty. A problem counts as measuring
            // when its first answer is «Да» and its solution lies in class 4.
            if (problem.steps.first().yes && group.startsWith(u'4')) {
                ++measuring;
                // The increment applies to whichever counter the condition selects. The second
                // answer decides: the kettle, answered «Да Да», becomes a change; a second «Нет»,
                // or a walk of one step, stays a measurement.
                ++(problem.steps.size() > 1 && problem.steps[1].yes ? becomingChange : stayingMeasurement);
            }
        }
        // The groups are listed instead of taken from the map, since a group that no problem
        // teaches has no key in the map and would go unnoticed.
        const QStringList groups = {"1.1", "1.2", "2.1", "2.2", "2.3", "2.4", "3.1", "3.2", "4.1",
                                    "4.2", "4.3", "4.4", "4.5", "5.1", "5.2", "5.3", "5.4", "5.5"};
        QStringList shortOf;
        for (const QString &group : groups) {
            // value() gives 0 for an absent group without inserting it, so such a group is
            // reported as «(0)».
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
        // Models are optional in a problem, so the files without one are only told in the log.
        if (!withoutModel.isEmpty())
            qInfo("problems without «Модель:»: %s", qPrintable(withoutModel.join(u' ')));
        QVERIFY2(withoutStandard.isEmpty(),
                 qPrintable(QStringLiteral("no standard named in the solution: ") + withoutStandard.join(u' ')));
        // The shortages are gathered first and checked together, so one run names all the groups
        // and branches that need more problems.
        QVERIFY2(shortOf.isEmpty(),
                 qPrintable(QStringLiteral("too few problems for: ") + shortOf.join(QStringLiteral(", "))));
    }

    // Most rows spoil one thing in the good problem. Kettle has six lines: title, condition, two
    // answers on 3 and 4, recommendation on 5, solution on 6. The expected line numbers follow
    // from these.
    void faultsOfAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Counted from 1. A 0 means that the fault belongs to the file as a whole, as when a field
        // is absent and there is no line to point at.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason"); // a part of the message

        // Drops each line that begins with the given key, so without(keys::Answer) takes out both
        // answers at once.
        const auto without = [](const QString &key) {
            QStringList lines = Kettle.split(u'\n');
            lines.removeIf([&](const QString &line) { return line.startsWith(key); });
            return utf8(lines.join(u'\n'));
        };
        // Works on a copy and replaces each occurrence, so the text to find has to be long enough
        // to be unique where just one place is meant.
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
        // «Давно» begins with the letters «Да». The answer has to be compared as a whole word, or
        // this line would pass as a yes.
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
        // The answers are trusted over the stated recommendation here: the message names where
        // they lead first and what the file says second, at the recommendation's own line.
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
        const auto withModel = [](const QString &model) {
            return utf8(QString(Kettle).replace(QStringLiteral("Ответ: Да. Нужно"),
                                                QStringLiteral("Модель: %1\nОтвет: Да. Нужно").arg(model)));
        };
        // The position counts from the start of the line in the file: «Модель: » takes 8
        // characters and the second arrow is the tenth of the model, which gives 18. The model
        // step, which gets the bare model, reports position 10 for the same text.
        QTest::newRow("a model that does not read")
            << withModel(QStringLiteral("П(эл) -> -> В1")) << 3 << "модель не читается: Позиция 18: ";
        // Plain words do not break the notation, so reading alone does not refuse them. A model
        // with neither a substance nor a field needs this check of its own.
        QTest::newRow("a model in words only")
            << withModel(QStringLiteral("вода греется")) << 3 << "в модели нет ни веществ, ни полей";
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
        // Shortens the second walk until it equals the first. Its last answer goes, «Нет. Момент»
        // becomes «Да», and two more lines are removed, which leaves answers on 8 and 9 and the
        // recommendation on 10. The first replacement works on the text, the chained ones on its
        // UTF-8 bytes.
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
        // The size is given because QByteArray would otherwise stop at the NUL. «Задача: » is 14
        // bytes in UTF-8, so 16 takes the NUL in.
        QTest::newRow("a NUL byte") << QByteArray("Задача: \0", 16) << 0 << "нулевой байт";
    }

    // A fault is told with its line, and no problem comes of the file.
    void faultsOfAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const ProblemRead read = readProblem(bytes, QStringLiteral("07.txt"));
        // Checked first, since the fault's line and reason mean something only when the file was
        // refused.
        QVERIFY(!read.ok());
        QCOMPARE(read.fault.line, line);
        QVERIFY2(read.fault.reason.contains(reason), qPrintable(read.fault.reason));
        // A teacher checks a whole folder at once, so the message has to begin with the file's
        // name whether or not a line number follows.
        QVERIFY(read.fault.toString().startsWith(QStringLiteral("07.txt")));
    }

    // The same problem in code page 1251 with CR LF, in UTF-8 with and
    // without its mark, with a field going on over a second line.
    void encodingsAndLongFields()
    {
        // This reading is the reference that the other encodings are compared with below.
        const ProblemRead plain = readProblem(cp1251(Kettle), QStringLiteral("a.txt"));
        QVERIFY2(plain.ok(), qPrintable(plain.fault.toString()));
        QCOMPARE(plain.problem.title, QStringLiteral("Чайник"));
        QCOMPARE(plain.problem.answers(), yesNo(QStringLiteral("Да Да")));
        // The leading «Да.» is the answer and is taken off; what remains of the line is its
        // reasoning.
        QCOMPARE(plain.problem.steps[1].reasoning, QStringLiteral("Следят лишь затем, чтобы выключить, — «Да»."));
        QCOMPARE(plain.problem.steps[1].line, 4);
        // Both forms of UTF-8 must give the same texts. A mark that was not skipped would stand
        // before «Задача:» and the title would not be recognised.
        for (const QByteArray &bytes : {utf8(Kettle), QByteArray("\xEF\xBB\xBF") + utf8(Kettle)}) {
            const ProblemRead read = readProblem(bytes, QStringLiteral("a.txt"));
            QVERIFY(read.ok());
            QCOMPARE(read.problem.condition, plain.problem.condition);
            QCOMPARE(read.problem.solution, plain.problem.solution);
        }
        // Breaks the solution after its first sentence with a blank line and an indented rest.
        // Equality with the unbroken text shows that neither the blank line nor the indent ends
        // the field, and that the pieces are joined with a single space.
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
        // The model written over two lines comes back as one line, joined with one space, so it
        // can be read and compared like a model typed by the student.
        QCOMPARE(given.problem.model, QStringLiteral("П(эл) -> В2 (нагреватель) -> П(т) -> В1 (вода)"));
        // The continued model line must not be taken for an answer, nor swallow one.
        QCOMPARE(given.problem.steps.size(), 2);
        QCOMPARE(given.problem.steps[0].line, 6);
    }

    // A folder's good problems are read and its bad files left out with
    // their reason; a missing or empty folder says so.
    void aFolderOfProblems()
    {
        QTemporaryDir dir;
        // QVERIFY in this lambda returns from the lambda alone; a file that could not be written
        // marks the test failed but does not stop it here.
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // An existing but empty folder gives one finding, so a teacher who points at the wrong
        // place is not left with an empty list and no reason.
        QCOMPARE(readProblemSet(dir.path()).findings.size(), 1);
        // 02 is written before 01 so that the order checked below can only come from the names,
        // not from the order of writing.
        write(QStringLiteral("02.txt"), cp1251(Kettle));
        write(QStringLiteral("01.txt"),
              utf8(QString(Kettle).replace(QStringLiteral("Чайник\n"), QStringLiteral("Первая\n"))));
        write(QStringLiteral("03.txt"),
              utf8(QString(Kettle).replace(QStringLiteral("Ответ: Да. Следят"), QStringLiteral("Ответ: Нет. Следят"))));
        // A file that is not a .txt is passed over: the counts below hold neither a problem nor a
        // finding for it.
        write(QStringLiteral("readme.md"), "not a problem");
        const ProblemSet set = readProblemSet(dir.path());
        QCOMPARE(set.problems.size(), 2);
        QCOMPARE(set.problems[0].title, QStringLiteral("Первая"));
        QCOMPARE(set.problems[1].file, QStringLiteral("02.txt"));
        QCOMPARE(set.findings.size(), 1);
        QCOMPARE(set.findings[0].file, QStringLiteral("03.txt"));
        QCOMPARE(set.findings[0].line, 4);
        // A folder that does not exist is told in the same way as an empty one, with a single
        // finding.
        QCOMPARE(readProblemSet(dir.filePath(QStringLiteral("nowhere"))).findings.size(), 1);
    }

    // The check a teacher runs: the findings, one a line, and the exit code.
    void checkProblemsCommand()
    {
        QTemporaryDir dir;
        QFile good(dir.filePath(QStringLiteral("01.txt")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(cp1251(Kettle));
        // Closed before the program starts, because the bytes may still be in the buffer of QFile
        // and the other process would read an incomplete file.
        good.close();
        QProcess program;
        program.start(QStringLiteral(ORVANTA_PROGRAM), {QStringLiteral("--check-problems"), dir.path()});
        // Waits at most 30 seconds, so a program that opens a window instead of checking the
        // folder fails the test and does not hang it.
        QVERIFY(program.waitForFinished(30000));
        // The exit code lets a script use the check: 0 when no file has a fault, 1 as soon as one
        // has, as the second run shows.
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QString::fromUtf8(program.readAllStandardOutput())
                    .contains(QStringLiteral("задач в порядке — 1, с ошибками — 0")));

        QFile bad(dir.filePath(QStringLiteral("02.txt")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(cp1251(QString(Kettle).replace(QStringLiteral("группы 4.1."), QStringLiteral("группы 2.1."))));
        bad.close();
        // The same QProcess is started again, which is possible because the first run has been
        // waited for.
        program.start(QStringLiteral(ORVANTA_PROGRAM), {QStringLiteral("--check-problems"), dir.path()});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        // Each finding begins with the full path and the line, joined by colons, in the form that
        // editors and compilers use.
        QVERIFY2(out.contains(dir.path() + QStringLiteral("/02.txt:5: ответы ведут к рекомендации")), qPrintable(out));
        // The good file still counts beside the bad one.
        QVERIFY2(out.contains(QStringLiteral("задач в порядке — 1, с ошибками — 1")), qPrintable(out));
    }

    void modelStep_data()
    {
        QTest::addColumn<QStringList>("typed"); // each line checked; «—» skips
        QTest::addColumn<bool>("asking");
        QTest::addColumn<int>("wrongTries");
        QTest::addColumn<bool>("keyShown");
        // Stands for an optional bool in a table column: «no outcome» and «not right the first
        // time» are different results and must not be merged.
        QTest::addColumn<int>("firstTime"); // -1: none, 0: not right the first time, 1: right
        QTest::addColumn<QString>("notice"); // how it starts

        const QString right = QStringLiteral("П(эл) -> В2 -> П(т) -> В1");
        const QString wrong = QStringLiteral("П(эл) -> В2 -> В1");
        QTest::newRow("nothing checked yet") << QStringList{} << true << 0 << false << -1 << "Сначала модель «Было»";
        QTest::newRow("right the first time")
            << QStringList{right} << false << 0 << true << 1 << "Модель верна. Ключ: П(эл)";
        // The comparison is of structure. A name in parentheses may differ from the key's or be
        // absent, letters may be small and spaces may be left out.
        QTest::newRow("names, small letters and spaces do not count")
            << QStringList{QStringLiteral("п(эл)->в2 (спираль)->п(т)->в1")} << false << 0 << true << 1
            << "Модель верна";
        // After the first wrong try the step goes on asking and holds back the key, and there is
        // no first-time result yet.
        QTest::newRow("wrong once: asked again")
            << QStringList{wrong} << true << 1 << false << -1 << "Модель отличается от ключа:\n";
        // The walk opens, but the outcome is 0: a right model after a wrong one is not right the
        // first time. The wrong try stays counted.
        QTest::newRow("wrong, then right") << QStringList{wrong, right} << false << 1 << true << 0 << "Модель верна";
        // The second wrong try ends the step. The key is shown and the walk opens, although no
        // right model was given.
        QTest::newRow("wrong twice: the key is shown") << QStringList{wrong, QStringLiteral("П -> В1")} << false << 2
                                                       << true << 0 << "Модель отличается от ключа:\n";
        // A line that does not read costs no try and is not compared; only the place of the
        // mistake is told, counted in the typed line itself.
        QTest::newRow("a line that does not read is no try") << QStringList{QStringLiteral("П(эл) -> -> В1")} << true
                                                             << 0 << false << -1 << "Модель не читается: Позиция 10";
        // Two lines are checked but one try is counted: «не знаю» reads without giving a model, so
        // the wrong model after it is still the first try.
        QTest::newRow("words without a model are no try")
            << QStringList{QStringLiteral("не знаю"), wrong} << true << 1 << false << -1 << "Модель отличается";
        // Skipping records no outcome, so a student who goes on without the model is not marked as
        // having failed it.
        QTest::newRow("skipped: the walk opens without the key")
            << QStringList{QStringLiteral("—")} << false << 0 << false << -1 << "Без модели.";
        // After a right model the step is closed. A later wrong line or a skip leaves the tries,
        // the key and the outcome as they were.
        QTest::newRow("once over, checks change nothing")
            << QStringList{right, wrong, QStringLiteral("—")} << false << 0 << true << 1 << "Модель верна";
    }

    // The model step before the walk: a right model opens it at once, a
    // wrong one is told difference by difference and may be tried again,
    // the second wrong one shows the key; skipping opens the walk without it.
    void modelStep()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, asking);
        QFETCH(int, wrongTries);
        QFETCH(bool, keyShown);
        QFETCH(int, firstTime);
        QFETCH(QString, notice);
        // A fresh step for each row, since tries and outcome are kept in the object.
        ModelStep step(KettleModel);
        QVERIFY(step.hasKey());
        for (const QString &line : typed) {
            if (line == u"—")
                step.skip();
            else
                step.check(line);
        }
        const ModelStepView view = step.view();
        QCOMPARE(view.asking, asking);
        // The two flags are opposites in each row: the walk waits exactly as long as the model is
        // asked for.
        QCOMPARE(view.walkOpen, !asking);
        QCOMPARE(view.wrongTries, wrongTries);
        // The key is empty while it must stay hidden, so a window that shows this view cannot give
        // it away early.
        QCOMPARE(view.key, keyShown ? KettleModel : QString());
        QCOMPARE(step.rightFirstTime().has_value(), firstTime >= 0);
        // The value is read only when there is one; the check above has already compared its
        // presence with the row.
        if (firstTime >= 0)
            QCOMPARE(*step.rightFirstTime(), firstTime == 1);
        QVERIFY2(view.notice.startsWith(notice), qPrintable(view.notice));
        // Each difference a line of its own, as the notice speaks them.
        for (const QString &difference : view.differences)
            QVERIFY(view.notice.split(u'\n').contains(difference));
        // When the tries are used up, the notice must end with the key itself, so that a listener
        // hears it without looking at the page.
        if (wrongTries == ModelStep::Tries)
            QVERIFY(view.notice.endsWith(QStringLiteral("Ключ: %1.").arg(KettleModel)));
        // A problem without a model has an empty key. The step then asks nothing and the walk is
        // open from the start.
        QVERIFY(!ModelStep(QString()).hasKey());
        QVERIFY(ModelStep(QString()).view().walkOpen);
    }

    void examplesOfADescription_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text"); // of the first example
        QTest::addColumn<QString>("after"); // its key «Стало»

        const QString text = Description[6];
        const QString after = QStringLiteral("П(мех) -> В2 -> В3 (накладки) -> В1");
        // Description also has «Было» and «Стало» under its heading «Модель.». They describe the
        // standard as a whole, and the count of 1 shows that they are not taken for an example.
        QTest::newRow("the model section is not an example") << Description << 1 << text << after;
        QStringList twoLines = Description;
        // Inserted before the model line, so the paragraph now covers two lines. They must be
        // joined with one space and the models still be found under them.
        twoLines.insert(7, QStringLiteral("Губки обтягивают накладками."));
        QTest::newRow("a paragraph over two lines")
            << twoLines << 1 << text + QStringLiteral(" Губки обтягивают накладками.") << after;
        QStringList withoutModels = Description;
        // Without models there is no key to check against, so the paragraph is left out instead of
        // giving an example that cannot be answered.
        withoutModels.removeLast();
        QTest::newRow("an example without its model line") << withoutModels << 0 << QString() << QString();
        QStringList unread = Description;
        // A model line that does not read counts like an absent one: no example comes of it.
        // examplesOfTheCatalogue makes sure that this does not silently shorten the shipped
        // catalogue.
        unread.last() = QStringLiteral("Было: П(мех) -> -> В1. Стало: П(мех) -> В3 -> В1.");
        QTest::newRow("a model line that does not read") << unread << 0 << QString() << QString();
    }

    // An example is its paragraph and the model line under it.
    void examplesOfADescription()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(QString, after);
        const QList<ModelExample> examples = examplesOf(QStringLiteral("1.2.1"), lines);
        QCOMPARE(examples.size(), count);
        // The checks below look at the first example and need one to exist.
        if (count == 0)
            return;
        QCOMPARE(examples[0].text, text);
        QCOMPARE(examples[0].number, 1);
        QCOMPARE(examples[0].heading, Description[0]);
        // The key keeps the names in parentheses but not the full stop that separates «Было» from
        // «Стало».
        QCOMPARE(examples[0].before, QStringLiteral("П(мех) -> В2 (губки) -> В1 (деталь), В2 ~> В1"));
        QCOMPARE(examples[0].after, after);
        // The line is that of the models, counted from 1. They stand last here, so it equals the
        // number of lines: 8 for Description, 9 when the paragraph takes two lines.
        QCOMPARE(examples[0].line, int(lines.size()));
    }

    // Every example of the shipped descriptions, read as the program reads
    // them, has its key models and its text without them.
    void examplesOfTheCatalogue()
    {
        // readReferenceTexts takes no path, so the shipped content has to be the current directory
        // first.
        QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR));
        static const QRegularExpression example(QStringLiteral("^Пример \\d+\\."));
        QList<ModelExample> all;
        QStringList codes;
        for (const ReferenceText &text : readReferenceTexts()) {
            // A negative entry marks a text that is not a catalogue entry's description; there are
            // no examples to expect in it.
            if (text.entry < 0)
                continue;
            QVERIFY2(text.failure.isEmpty(), qPrintable(text.failure));
            const QList<ModelExample> examples = examplesOf(text.code, text.lines);
            // Counts the paragraphs that begin «Пример N.» independently. An example whose model
            // line is absent or does not read would be dropped by examplesOf and make the two
            // numbers differ.
            QCOMPARE(examples.size(), text.lines.filter(example).size());
            for (const ModelExample &shown : examples) {
                // The text is shown before the student answers, so key models left in it would
                // give the solution away.
                QVERIFY2(!shown.text.contains(QStringLiteral("Было:"))
                             && !shown.text.contains(QStringLiteral("Стало:")),
                         qPrintable(shown.text));
                // line counts from 1 and the list from 0. Both keys must be found word for word in
                // the line named.
                QVERIFY(text.lines[shown.line - 1].contains(shown.before));
                QVERIFY(text.lines[shown.line - 1].contains(shown.after));
                // Each key has to read as a model with something in it, or an answer could not be
                // compared with it.
                QVERIFY(!model::readModel(shown.before).model.isEmpty());
                QVERIFY(!model::readModel(shown.after).model.isEmpty());
            }
            all << examples;
            codes << text.code;
        }
        // The number of examples in the shipped catalogue. It has to be changed together with the
        // descriptions; quizOfTheCatalogue expects the same number.
        QCOMPARE(all.size(), 190);
        // The drill knows only the standards that its examples name. Equality with the list of all
        // entries, in order, therefore means that no entry is without an example.
        QCOMPARE(ModelDrill(all).standards(), codes);
    }

    void drillScoring_data()
    {
        // A check is written as one string with «|» between the two models, so a row can list
        // several actions in the order they are done.
        QTest::addColumn<QStringList>("actions"); // «Было | Стало» checked, or «дальше»
        QTest::addColumn<int>("tried");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("example"); // shown at the end
        QTest::addColumn<QString>("notice"); // how the last starts

        const QString key = QStringLiteral("П(мех) -> В2 -> В1, В2 ~> В1 | П(мех) -> В2 -> В3 -> В1");
        // Leaves «П(мех) -> В2» out of the chain in «Стало», so «Было» is right and only the
        // second model differs.
        const QString wrongAfter = QStringLiteral("П(мех) -> В2 -> В1, В2 ~> В1 | П(мех) -> В3 -> В1");
        QTest::newRow("both right") << QStringList{key} << 1 << 1 << 0 << "Обе модели верны.\nКлюч — Было: П(мех)";
        QTest::newRow("«Стало» differs") << QStringList{wrongAfter} << 1 << 0 << 0
                                         << "«Было» верно.\n«Стало» отличается от ключа:\n";
        // Nothing is counted while a line does not read, so a slip in typing costs no score.
        QTest::newRow("a line that does not read is not counted")
            << QStringList{QStringLiteral("П(мех) -> | П -> В1")} << 0 << 0 << 0 << "«Было» не читается: Позиция";
        QTest::newRow("an empty «Стало» is not counted")
            << QStringList{QStringLiteral("П -> В1 |")} << 0 << 0 << 0 << "«Стало» не записано.";
        // The second check is told to be right, but the score stays 0 of 1: the key was already
        // shown after the first.
        QTest::newRow("only the first check of an example counts")
            << QStringList{wrongAfter, key} << 1 << 0 << 0 << "Обе модели верны.";
        // Moving on makes a check count again: 1 tried and wrong, then 1 tried and right, gives 2
        // tried and 1 right on the second example.
        QTest::newRow("the next example counts again")
            << QStringList{wrongAfter, QStringLiteral("дальше"), key} << 2 << 1 << 1 << "Обе модели верны.";
        // With two examples, two steps forward from example 0 come back to 0.
        QTest::newRow("after the last, the first") << QStringList{QStringLiteral("дальше"), QStringLiteral("дальше")}
                                                   << 0 << 0 << 0 << "Пример 1 к стандарту 1.2.1";
    }

    // The drill counts the first check of each example shown that reads,
    // per standard, in the results file.
    void drillScoring()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, tried);
        QFETCH(int, right);
        QFETCH(int, example);
        QFETCH(QString, notice);
        QList<ModelExample> examples = examplesOf(QStringLiteral("1.2.1"), Description);
        QCOMPARE(examples.size(), 1);
        // The second example is a copy with another number, so the same key is right for both and
        // the rows can tell them apart by position alone.
        ModelExample second = examples[0];
        second.number = 2;
        examples << second;
        ModelDrill drill(examples);
        QTemporaryDir dir;
        Results results(dir.filePath(QStringLiteral("training.ini")));
        drill.show(0);
        for (const QString &action : actions) {
            if (action == u"дальше") {
                drill.next();
                continue;
            }
            const QStringList lines = action.split(u'|');
            // The drill judges and the caller keeps the score. An empty outcome means that the
            // check does not count, either because a line did not read or because the example was
            // checked before, and then nothing is written.
            if (const std::optional<bool> outcome = drill.check(lines[0], lines[1]))
                QVERIFY(results.recordExample(drill.view().code, *outcome));
        }
        // With no check counted there must be no score at all. An absent score and «0 из 0» would
        // be shown differently, since an untried standard is listed as «не решались».
        QCOMPARE(results.drillScore(QStringLiteral("1.2.1")),
                 tried ? std::optional<DrillScore>(DrillScore{tried, right}) : std::nullopt);
        // Scores are kept by standard, so another standard stays untried.
        QVERIFY(!results.drillScore(QStringLiteral("1.2.2")));
        QCOMPARE(drill.view().example, example);
        QVERIFY2(drill.view().notice.startsWith(notice), qPrintable(drill.view().notice));
    }

    void attemptScore_data()
    {
        // Each string is the whole walk as it stands after a change, not the answer just given. A
        // shorter string is a step back and an empty one a new start.
        QTest::addColumn<QStringList>("walks"); // the walk after each change
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("finished");

        QTest::newRow("without a miss") << QStringList{"Да", "Да Да"} << 2 << true;
        // The second step is answered «Нет», taken back and answered «Да». It stays missed, so the
        // score is 1 of 2 although the final walk is right.
        QTest::newRow("a miss, a step back") << QStringList{"Да", "Да Нет", "Да", "Да Да"} << 1 << true;
        // The miss is at step 1. The answers after it are on another path and are not held against
        // step 2, so one miss is counted and the score is 1. The attempt is not finished, because
        // the problem's recommendation was not reached.
        QTest::newRow("on past a miss") << QStringList{"Нет", "Нет Нет", "Нет Нет Да", ""} << 1 << false;
        // The same step is missed on two separate starts. Misses are kept by step, not by number
        // of tries, so one of the two steps is still right.
        QTest::newRow("a miss twice counts once") << QStringList{"Нет", "", "Нет", "", "Да", "Да Да"} << 1 << true;
        // «Да Да» finishes the attempt with 2 of 2. Playing on in the main window afterwards must
        // not lower a score already reached.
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
        // The 2 is the number of steps in the kettle's walk; the row gives only how many were
        // right.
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
        // The second answer «Нет» is wrong for the first walk but right for the other, which now
        // agrees for two steps against one. The attempt changes over without a miss and is scored
        // over five steps.
        QTest::newRow("the other walk, no miss")
            << QStringList{"Да", "Да Нет", "Да Нет Нет Нет Да"} << 5 << 5 << "1.1.7., 1.1.8., 1.2.3.";
        // Both walks begin with «Да», so a «Нет» at step 1 is a miss whichever is taken. The later
        // walk agrees with the second to its end: 4 of 5.
        QTest::newRow("a miss that neither walk has")
            << QStringList{"Нет", "", "Да", "Да Нет Нет Нет Да"} << 4 << 5 << "1.1.7., 1.1.8., 1.2.3.";
        // «Да Нет» agrees with the second walk, which wants «Нет» at step 3. The third answer is a
        // miss of that walk, giving 4 of 5, and the attempt stays unfinished.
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
        // walks() counts the first walk together with those after «Или:», while otherWalks holds
        // the latter only.
        QCOMPARE(read.problem.walks().size(), 2);
        QCOMPARE(read.problem.otherWalks[0].steps[1].line, 9);
        Attempt attempt(read.problem);
        for (const QString &walk : walks)
            attempt.follow(yesNo(walk));
        QCOMPARE(attempt.score(), (Score{right, steps}));
        QVERIFY(attempt.walk().recommendation.endsWith(recommendation));
        // The last row ends off both walks, so it has no final score to keep.
        if (attempt.finished()) {
            QTemporaryDir dir;
            Results results(dir.filePath(QStringLiteral("training.ini")));
            QVERIFY(results.record(read.problem, attempt.score()));
            // The best score must be found again although it covers five steps and the problem's
            // first walk has two.
            QCOMPARE(results.best(read.problem), std::optional<Score>(attempt.score()));
        }
    }

    // The best score is kept, for the same problem only, until forgotten.
    void resultsKeptBetweenRuns()
    {
        QTemporaryDir dir;
        // The folder «deeper» does not exist yet, so the first record has to create it before it
        // can write.
        const QString path = dir.filePath(QStringLiteral("deeper/training.ini"));
        const Problem kettle = readProblem(utf8(Kettle), QStringLiteral("01.txt")).problem;
        // Same file and content with another title. A teacher may put a new problem under an old
        // name, and the old score must not pass to it.
        Problem renamed = kettle;
        renamed.title = QStringLiteral("Другая задача");
        // A new Results is made for each call, as a new run of the program would do, so whatever
        // is found has come from the file.
        QCOMPARE(Results::describe(Results(path).best(kettle)), QStringLiteral("не решалась"));
        QVERIFY(Results(path).record(kettle, Score{1, 2}));
        // A worse score is accepted without error but does not replace the better one: after 1 of
        // 2 and 0 of 2 the file still tells 1 of 2.
        QVERIFY(Results(path).record(kettle, Score{0, 2}));
        QCOMPARE(Results::describe(Results(path).best(kettle)), QStringLiteral("1 из 2 шагов"));
        QVERIFY(Results(path).record(kettle, Score{2, 2}));
        // A full score is described in words instead of as «2 из 2».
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
        // The trainer has no link to the main window of its own. These callbacks let it replay
        // answers there and open a catalogue entry.
        const auto open = [&](TrainerWindow &window) {
            window.replay = [&](const QList<bool> &answers) { form.replay(answers); };
            window.open = [&](const QString &entry) { form.chooseEntry(entry); };
        };
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")), Results(resultsPath));
        open(trainer);
        QCOMPARE(trainer.problemList()->count(), 1);
        form.Button2.Click(); // a walk before the attempt, which the attempt resets
        // Takes the row in the list, not a file number. The form must be back at its first
        // question, or the answers already clicked would count as part of the attempt.
        trainer.start(0);
        QCOMPARE(form.view().screen, Screen::Question);
        QVERIFY(trainer.notice()->text().contains(QStringLiteral("Чайник")));

        form.Button1.Click();
        // One right answer is confirmed in the notice and leaves no button to act on.
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Вопрос 1: верно."));
        QVERIFY(trainer.stepBackButton()->isHidden());

        form.Button2.Click();
        // «Нет» is wrong for the kettle's second step. The notice gives the problem's answer with
        // the reasoning from the file, and both ways on are offered: back, or further on one's own
        // path.
        QVERIFY(trainer.notice()->text().startsWith(QStringLiteral("Вопрос 2: в задаче ответ «Да». Следят лишь")));
        QVERIFY(trainer.page()->toPlainText().contains(QStringLiteral("Следят лишь затем")));
        QVERIFY(!trainer.stepBackButton()->isHidden());
        QVERIFY(!trainer.goOnButton()->isHidden());

        // Goes back by one answer, not to the start: the walk is «Да» again and the window shows
        // the second question.
        trainer.stepBackButton()->click();
        QCOMPARE(form.view().screen, Screen::FourLineQuestion);
        QCOMPARE(record.current().answers(), yesNo(QStringLiteral("Да")));
        QVERIFY(trainer.stepBackButton()->isHidden());

        form.Button1.Click();
        QCOMPARE(form.view().recommendation, recommendations::Group41);
        // The recommendation is reached, but the step missed earlier stays missed, so the result
        // is 1 of 2.
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Рекомендация совпала с задачей. Результат: 1 из 2 шагов."));
        QVERIFY(trainer.page()->toPlainText().contains(QStringLiteral("Стандарт 4.1.1.")));
        const QStringList named = entriesNamedBy(recommendations::Group41);
        QCOMPARE(trainer.standardList()->count(), named.size());
        // The signal is emitted directly, so the test does not depend on which click or key the
        // platform uses to activate an item. processEvents then lets anything queued by it run
        // before the view is read.
        Q_EMIT trainer.standardList()->itemActivated(trainer.standardList()->item(1));
        QCoreApplication::processEvents();
        QCOMPARE(form.view().entry, named[1]);
        QCOMPARE(record.current().opened, QStringList{named[1]}); // as opened, in the walk handed in
        // Opening a standard changes the main window but not the walk, so the trainer must keep
        // its final notice.
        QVERIFY(trainer.notice()->text().startsWith(QStringLiteral("Рекомендация совпала")));

        // A second trainer on the same results file stands for the next run; its list must show
        // the score just kept.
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
        // A narrow width with a usual height, the case in which side-by-side parts would squeeze
        // the page.
        trainer.resize(472, 560);
        trainer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trainer));
        const QTextBrowser *page = trainer.page();
        // Runs the pending layout work first, then gives the page's place and size in the
        // trainer's coordinates, so that two calls can be compared.
        const auto placeOfPage = [&] {
            QCoreApplication::processEvents();
            return QRect(page->mapTo(&trainer, QPoint()), page->size());
        };
        trainer.start(0);
        form.Button1.Click();
        const QRect place = placeOfPage();
        // A line of some fifty characters, not a column of a few words.
        const QString line = QStringLiteral("Чайник должен выключаться, когда вода закипит. Чайник");
        // Measured with the page's own font, so the check holds whatever font the platform
        // chooses.
        QVERIFY2(page->viewport()->width() >= page->fontMetrics().horizontalAdvance(line),
                 qPrintable(QString::number(page->viewport()->width())));

        form.Button2.Click();
        QVERIFY(!trainer.stepBackButton()->isHidden());
        // The two buttons have appeared by now. They must take room that was already kept for
        // them, or the text would jump under the reader's eyes.
        QCOMPARE(placeOfPage(), place);
        trainer.stepBackButton()->click();
        QCOMPARE(placeOfPage(), place);
        // After the step back the answer is no longer in the walk, but its reasoning must stay
        // both on the page and in the notice, since the student needs it for the new answer.
        QVERIFY2(page->toPlainText().contains(QStringLiteral("Следят лишь затем")), qPrintable(page->toPlainText()));
        QVERIFY2(trainer.notice()->text().contains(QStringLiteral("Следят лишь затем")),
                 qPrintable(trainer.notice()->text()));

        form.Button1.Click();
        QCoreApplication::processEvents();
        const QListWidget *standards = trainer.standardList();
        QCOMPARE(standards->count(), entriesNamedBy(recommendations::Group41).size());
        for (int row = 0; row < standards->count(); ++row) {
            // visualItemRect is in viewport coordinates, so an item that needs scrolling, or is
            // cut off at the side, lies outside the viewport's rectangle.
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
        // The kettle begins with «Да», so this is a miss at the first question.
        form.Button2.Click();
        QVERIFY(!trainer.goOnButton()->isHidden());
        trainer.goOnButton()->click();
        // Once the student has chosen to go on, only that button goes; stepping back stays
        // possible at each later question.
        QVERIFY(trainer.goOnButton()->isHidden());
        QVERIFY(!trainer.stepBackButton()->isHidden());
        form.Button2.Click();
        // After the miss, answers are no longer judged, since the problem gives none for this
        // path.
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Вопрос 2: своим путем."));
        form.Button2.Click();
        form.Button2.Click();
        // Four times «Нет» leads here, while the problem ends in group 4.1.
        QCOMPARE(form.view().recommendation, recommendations::S51_52_55);
        // The question named is the first one missed, question 1, not the last one answered.
        QCOMPARE(trainer.notice()->text(),
                 QStringLiteral("Ход привел к другой рекомендации. В задаче: Применить "
                                "стандарты группы 4.1. Вернитесь к вопросу 1."));
        QVERIFY(trainer.page()->toPlainText().contains(QStringLiteral("Ваш ход привел к рекомендации: Применить "
                                                                      "стандарты 5.1., 5.2., 5.5.")));
        // No standards are offered for a recommendation that is not the problem's.
        QVERIFY(trainer.standardList()->isHidden());
        trainer.stepBackButton()->click();
        QCOMPARE(form.view().screen, Screen::Question);
        // The miss was at the first question, so going back to it leaves no answers at all.
        QVERIFY(record.current().answers().isEmpty());
        // Ending at another recommendation is not a finished attempt, so no score was written.
        QCOMPARE(trainer.problemList()->item(0)->text(), QStringLiteral("1. Чайник — не решалась"));
    }

    // A problem of level 3 finished on its other walk: the trainer agrees,
    // names the standards of that walk and tells of the first one.
    void aSessionOnTheOtherWalk()
    {
        const fixtures::ContentFolder folder;
        folder.fillComplete();
        QDir().mkpath(QStringLiteral("ZADACHI"));
        // Writes the problem of two walks as the only file instead of using withKettle, whose
        // problem has one.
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
        // «Нет» would be a miss by the first walk. It is right here because the second walk agrees
        // with both answers so far.
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Вопрос 2: верно."));
        // replay takes the walk from its beginning, so the two answers already clicked are
        // repeated in it.
        form.replay(yesNo(QStringLiteral("Да Нет Нет Нет Да")));
        QCOMPARE(form.view().recommendation, recommendations::S117_118_123);
        // Five right steps out of five on the other walk count as solved without a miss, the same
        // as on the first.
        QCOMPARE(trainer.notice()->text(),
                 QStringLiteral("Рекомендация совпала с задачей. Результат: решена без ошибок."));
        const QString page = trainer.page()->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("другой ход, к рекомендации: Применить стандарты группы 4.1.")),
                 qPrintable(page));
        // The list must follow the walk that was taken; the standards of group 4.1 would be those
        // of the first walk.
        QCOMPARE(trainer.standardList()->count(), entriesNamedBy(recommendations::S117_118_123).size());
    }

    // A score that cannot be written is said so, not lost in silence.
    void aScoreThatCannotBeKept()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        // A plain file stands where the results would need a folder, so the path can neither be
        // created nor written. This works the same on each platform and does not depend on access
        // rights.
        folder.write(QStringLiteral("in-the-way"), "a file where a folder should be");
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(folder.path(QStringLiteral("in-the-way/training.ini"))));
        trainer.replay = [&](const QList<bool> &answers) { form.replay(answers); };
        trainer.start(0);
        // The whole walk in one call, which finishes the attempt and makes the trainer try to keep
        // the score.
        form.replay(yesNo(QStringLiteral("Да Да")));
        QVERIFY2(trainer.notice()->text().contains(QStringLiteral("Сохранить результат не удалось")),
                 qPrintable(trainer.notice()->text()));
        // The list shows what is kept, not what was just reached, so it still says «не решалась».
        QCOMPARE(trainer.problemList()->item(0)->text(), QStringLiteral("1. Чайник — не решалась"));
    }

    void forgettingIsAsked_data()
    {
        // NoButton stands for a box closed without a choice. It must have the same effect as
        // «Нет».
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
        // With a folder in the file's place there is no score to show, so the list says «не
        // решалась». The user still has to be told that something could not be removed.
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
        // The folder gets something inside, so that even a call that removes empty folders cannot
        // clear the path.
        if (folder)
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        else
            QVERIFY(Results(path).record(readProblem(utf8(Kettle), QStringLiteral("01.txt")).problem, Score{1, 2}));
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")), Results(path));
        // The button is found by its caption among the trainer's children. A changed caption makes
        // the QVERIFY below fail before a null pointer is used.
        QPushButton *forget = nullptr;
        for (QPushButton *button : trainer.findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Забыть результаты…"))
                forget = button;
        }
        QVERIFY(forget);

        // Answers the boxes in the user's place and writes down what was asked and told, so no box
        // waits for a click. Without a next answer set, the question counts as closed.
        DialogScript script;
        if (answer != QMessageBox::NoButton)
            script.setNextAnswer(QMessageBox::StandardButton(answer));
        forget->click();
        // Asked once, and with the same question whichever answer follows.
        QCOMPARE(script.questions, QStringList{QStringLiteral("Забыть результаты всех задач?")});
        QCOMPARE(script.messages, told.isEmpty() ? QStringList() : QStringList{told});
        QCOMPARE(trainer.problemList()->item(0)->text(), QStringLiteral("1. Чайник — ") + shown);
        // The file is gone only when «Да» was answered and it could be removed. For the folder row
        // the path still exists, which is why the message was due.
        QCOMPARE(QFileInfo::exists(path), folder || shown != QStringLiteral("не решалась"));
    }

    // A problem with a key model asks for it first: the main window's
    // answers wait; a wrong model is told difference by difference, a
    // right one starts the walk afresh, and whether it was right the first
    // time is kept. Skipping starts the walk without the key.
    void aModelBeforeTheWalk()
    {
        const fixtures::ContentFolder folder;
        folder.fillComplete();
        QDir().mkpath(QStringLiteral("ZADACHI"));
        folder.write(QStringLiteral("ZADACHI/01.txt"), cp1251(KettleWithModel));
        QTemporaryDir data;
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(data.filePath(QStringLiteral("training.ini"))));
        // Counts how often the trainer hands the user back to the main window. That must not
        // happen while the model is still being asked.
        int returned = 0;
        trainer.replay = [&](const QList<bool> &answers) { form.replay(answers); };
        trainer.returnToMain = [&] { ++returned; };
        // The trainer is never shown in this test, so isVisible() would be false for each part.
        // isVisibleTo asks whether the field would be seen if the trainer were.
        QVERIFY(!trainer.modelEdit()->isVisibleTo(&trainer));
        trainer.start(0);
        QVERIFY(trainer.modelEdit()->isVisibleTo(&trainer));
        QVERIFY(trainer.notice()->text().startsWith(QStringLiteral("Задача 1. Чайник. ")));
        QVERIFY(trainer.notice()->text().contains(QStringLiteral("Сначала модель «Было»")));
        form.Button1.Click(); // the walk waits for the model
        // No attempt exists until the model step is over, so an answer clicked early can be
        // neither right nor missed.
        QVERIFY(!trainer.attempt());
        QCOMPARE(returned, 0);

        trainer.modelEdit()->setText(QStringLiteral("П(эл) -> В2 -> В1"));
        QTest::keyClick(trainer.modelEdit(), Qt::Key_Return);
        const QStringList told = trainer.notice()->text().split(u'\n');
        QCOMPARE(told.first(), QStringLiteral("Модель отличается от ключа:"));
        QVERIFY2(told.size() >= 3, qPrintable(trainer.notice()->text()));
        // The first line is the heading and the last one tells what to do next, so the differences
        // are those between: three lines hold one difference. Each has to be on the page too.
        for (const QString &difference : told.mid(1, told.size() - 2))
            QVERIFY2(trainer.page()->toPlainText().contains(difference), qPrintable(difference));
        // One wrong try leaves a second, so the key must not be readable yet.
        QVERIFY(!trainer.page()->toPlainText().contains(KettleModel));
        QVERIFY(!trainer.attempt());

        // «спираль» is not the key's name for В2, and it is accepted because names do not count.
        trainer.modelEdit()->setText(QStringLiteral("П(эл) -> В2 (спираль) -> П(т) -> В1"));
        trainer.checkModelButton()->click();
        QVERIFY(trainer.attempt());
        // The right model opens the walk and sends the user to the main window, once.
        QCOMPARE(returned, 1);
        QVERIFY(record.current().answers().isEmpty()); // the walk starts afresh
        QCOMPARE(form.view().screen, Screen::Question);
        QCOMPARE(trainer.notice()->text(),
                 QStringLiteral("Модель верна. Ключ: %1. Отвечайте в главном окне.").arg(KettleModel));
        QVERIFY(!trainer.modelEdit()->isVisibleTo(&trainer));
        QVERIFY(trainer.page()->toPlainText().contains(QStringLiteral("Ключ — модель «Было». ") + KettleModel));
        form.replay(yesNo(QStringLiteral("Да Да")));
        // The score of the walk and the outcome of the model are kept side by side. The model was
        // wrong once, so it is noted as not right the first time.
        QCOMPARE(trainer.problemList()->item(0)->text(),
                 QStringLiteral("1. Чайник — решена без ошибок; модель не с первого раза"));

        trainer.start(0);
        trainer.modelEdit()->setText(QStringLiteral("П(эл) -> В2 -> П(т) -> В1"));
        trainer.checkModelButton()->click();
        // The better outcome is listed as soon as the model is checked, before any question of
        // this second walk is answered.
        QVERIFY(trainer.problemList()->item(0)->text().endsWith(QStringLiteral("; модель с первого раза")));
        trainer.start(0);
        trainer.withoutModelButton()->click();
        QCOMPARE(trainer.notice()->text(), QStringLiteral("Без модели. Отвечайте в главном окне."));
        // Who skips the model does not get to see its key, while the attempt starts all the same.
        QVERIFY(!trainer.page()->toPlainText().contains(KettleModel));
        QVERIFY(trainer.attempt());
        // Skipping leaves the kept outcome untouched: the success of the second start is still
        // listed.
        QVERIFY(trainer.problemList()->item(0)->text().endsWith(QStringLiteral("; модель с первого раза")));
    }

    // The drill's tab by the keyboard alone: a standard chosen, both models
    // typed, Enter; the key is shown, the score kept and the next example
    // a press away.
    void theDrillByKeyboard()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        // Puts the description with one example into the folder. The drill then lists one
        // standard, which is what the count below expects.
        folder.write(QStringLiteral("STANDART/1_2_1.txt"), cp1251(Description.join(u'\n')));
        QTemporaryDir data;
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(data.filePath(QStringLiteral("training.ini"))));
        trainer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trainer));
        QCOMPARE(trainer.tabs()->tabText(1), QStringLiteral("Модель по примеру"));
        QCOMPARE(trainer.focusWidget(), trainer.problemList()); // Enter starts a problem, as before the tabs
        // Sent to the list, not to the tab bar, because the list holds the focus; Ctrl+Tab has to
        // change the tab from there.
        QTest::keyClick(trainer.problemList(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(trainer.tabs()->currentIndex(), 1);
        QCOMPARE(trainer.drillList()->count(), 1);
        QVERIFY(trainer.drillList()->item(0)->text().endsWith(QStringLiteral("— не решались")));
        QVERIFY(trainer.drillPage()->toPlainText().contains(Description[6]));
        // «накладки)» with its bracket occurs only in the key's «Стало», so finding it would mean
        // that the key is shown too early.
        QVERIFY(!trainer.drillPage()->toPlainText().contains(QStringLiteral("накладки)")));
        QCOMPARE(trainer.notice()->text(),
                 QStringLiteral("Пример 1 к стандарту 1.2.1: запишите модели «Было» и «Стало» и нажмите Enter."));

        trainer.drillList()->setFocus();
        // Enter carries the user on step by step: from the list to «Было», from there to «Стало»,
        // and there it checks both models.
        QTest::keyClick(trainer.drillList(), Qt::Key_Return);
        QVERIFY(trainer.drillBefore()->hasFocus());
        trainer.drillBefore()->setText(QStringLiteral("П(мех) -> В2 -> В1, В2 ~> В1"));
        QTest::keyClick(trainer.drillBefore(), Qt::Key_Return);
        QVERIFY(trainer.drillAfter()->hasFocus());
        trainer.drillAfter()->setText(QStringLiteral("П(мех) -> В3 -> В1"));
        QTest::keyClick(trainer.drillAfter(), Qt::Key_Return);
        QVERIFY2(trainer.notice()->text().startsWith(QStringLiteral("«Было» верно.\n«Стало» отличается от ключа:")),
                 qPrintable(trainer.notice()->text()));
        QVERIFY(trainer.drillPage()->toPlainText().contains(QStringLiteral("П(мех) -> В2 -> В3 (накладки) -> В1")));
        QVERIFY(trainer.drillList()->item(0)->text().endsWith(QStringLiteral("— 0 из 1 верно")));
        // The focus waits on the button for the next example, so one more Enter goes on without
        // the mouse.
        QVERIFY(trainer.drillNextButton()->hasFocus());
        QTest::keyClick(trainer.drillNextButton(), Qt::Key_Return);
        QVERIFY(trainer.drillBefore()->hasFocus());
        // There is only one example, so the next is the same one again. The fields must be empty
        // and the key hidden, as for a new example.
        QVERIFY(trainer.drillBefore()->text().isEmpty());
        QVERIFY(!trainer.drillPage()->toPlainText().contains(QStringLiteral("накладки)")));
        // The casts give the list one common element type, which the loop over the braces needs. A
        // part without an accessible name would be announced by its kind alone.
        for (QWidget *part :
             {static_cast<QWidget *>(trainer.drillList()), static_cast<QWidget *>(trainer.drillBefore()),
              static_cast<QWidget *>(trainer.drillAfter()), static_cast<QWidget *>(trainer.drillPage())})
            QVERIFY(!part->accessibleName().isEmpty());
    }

    void problemsFilteredInOrder_data()
    {
        // A filter is written as level, then class, and 0 in either place lets all through. The
        // numbers expected are indexes into the test's list of problems, in the order offered.
        QTest::addColumn<ProblemFilter>("filter");
        QTest::addColumn<QList<int>>("shown");

        QTest::newRow("all, in the order given") << ProblemFilter{} << QList<int>{3, 0, 4, 2, 1};
        // The order offered is 3, 0, 4, 2, 1. Problems 3 and 1 are of level 2, and they keep that
        // order instead of being sorted by index.
        QTest::newRow("one level") << ProblemFilter{2, 0} << QList<int>{3, 1};
        // Problem 1 also mentions 1.2.1, but after 2.2.2. The class is taken from the standard
        // named first, so only problem 2 is left.
        QTest::newRow("a class by the standard named first, not a later one") << ProblemFilter{0, 1} << QList<int>{2};
        // Problem 2 begins with 1.2.1 and its other walk ends in standards of class 5, so it is
        // found under both classes.
        QTest::newRow("a class by another walk of level 3") << ProblemFilter{0, 5} << QList<int>{2};
        QTest::newRow("a class by the first standard") << ProblemFilter{0, 2} << QList<int>{1};
        // Problems 0 and 4 are both of level 1. The latter speaks of «раздела 4» without a
        // standard's number, so it has no class and drops out.
        QTest::newRow("level and class") << ProblemFilter{1, 4} << QList<int>{0};
        QTest::newRow("nothing left") << ProblemFilter{3, 4} << QList<int>{};
    }

    // The list shows what the filter leaves, in the order offered, and how
    // many of all; a solution without a standard's number is listed under
    // «все» only.
    void problemsFilteredInOrder()
    {
        QFETCH(ProblemFilter, filter);
        QFETCH(QList<int>, shown);
        const QList<Problem> problems = {
            problemOf(1, QStringLiteral("Стандарт 4.1.1: вместо измерения — изменение.")),
            problemOf(2, QStringLiteral("Стандарт 2.2.2, а не 1.2.1: инструмент дробят.")),
            problemOf(3, QStringLiteral("Первый ход, стандарт 1.2.1: облицовка. Второй ход, стандарт 5.2.1: тепло."),
                      {QStringLiteral("Применить стандарты 5.1., 5.2., 5.5.")}),
            problemOf(2, QStringLiteral("Феполь исчерпан, и стандарт 3.2.1 советует перейти на микроуровень.")),
            problemOf(1, QStringLiteral("По правилу раздела 4 — измерение.")),
        };
        // The count names what is shown against all five problems, also when nothing is left:
        // «Задач: 0 из 5».
        const ProblemListView expected{shown, QStringLiteral("Задач: %1 из 5").arg(shown.size())};
        QCOMPARE(listProblems(problems, {3, 0, 4, 2, 1}, filter), expected);
    }

    // A seed gives one order of all the problems, the same each time and on
    // every platform's standard library; another seed another order.
    void shuffledOrderIsSeeded()
    {
        // The numbers 0 to 59 in order, the measure for both checks: sorted, the shuffled list
        // must equal it, so no number is lost or repeated; unsorted, it must differ.
        QList<int> all(60);
        std::iota(all.begin(), all.end(), 0);
        const QList<int> first = shuffledOrder(60, 1);
        QList<int> sorted = first;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, all);
        QVERIFY(first != all);
        // The same seed gives the same list again, so a student can be given an order and get it
        // back later.
        QCOMPARE(shuffledOrder(60, 1), first);
        QVERIFY(shuffledOrder(60, 2) != first);
        // One problem has only one order, and none gives an empty list instead of an error.
        QCOMPARE(shuffledOrder(1, 7), QList<int>{0});
        QVERIFY(shuffledOrder(0, 7).isEmpty());
    }

    // Every shipped problem has a class to be found by, the problem of two
    // walks both of its classes, and each class some problems.
    void shippedProblemsHaveClasses()
    {
        const ProblemSet set = readProblemSet(QStringLiteral(ORVANTA_CONTENT_DIR "/ZADACHI"));
        // The plain order 0, 1, 2 and so on, since listProblems needs an order even where it does
        // not matter.
        QList<int> order(set.problems.size());
        std::iota(order.begin(), order.end(), 0);
        QStringList without;
        for (const Problem &problem : set.problems) {
            if (problemClasses(problem).isEmpty())
                without << problem.file;
            // As many classes as walks means that the walks of one problem have to lie in
            // different classes, or the shorter list would fail here.
            if (!problem.otherWalks.isEmpty())
                QCOMPARE(problemClasses(problem).size(), problem.walks().size());
        }
        QVERIFY2(without.isEmpty(), qPrintable(without.join(u' ')));
        // One argument fills both places of %1: with an empty filter the number shown equals the
        // number of all.
        QCOMPARE(listProblems(set.problems, order, {}).count,
                 QStringLiteral("Задач: %1 из %1").arg(set.problems.size()));
        // Each of the five classes offered in the filter must find something, so that no choice
        // leads to an empty list.
        for (int standardClass = 1; standardClass <= 5; ++standardClass)
            QVERIFY(!listProblems(set.problems, order, {0, standardClass}).problems.isEmpty());
    }

    // The filter is kept with the results, is not forgotten with them, and a
    // value no filter has reads as «все».
    void filterKeptWithTheResults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("training.ini"));
        // A file that does not exist yet gives the filter that shows all.
        QCOMPARE(Results(path).filter(), ProblemFilter{});
        QVERIFY(Results(path).keepFilter({2, 5}));
        QCOMPARE(Results(path).filter(), (ProblemFilter{2, 5}));
        // clear() forgets scores only. The filter is a setting of the window and must outlast it.
        QVERIFY(Results(path).clear());
        QCOMPARE(Results(path).filter(), (ProblemFilter{2, 5}));
        // The temporary QSettings writes its change when it is destroyed at the end of the
        // statement, so the next reading sees it. There is no class 9; that part falls back to 0
        // while the valid level 2 is kept.
        QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("filter/class"), 9);
        QCOMPARE(Results(path).filter(), (ProblemFilter{2, 0}));
    }

    void quizText_data()
    {
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<QString>("shown");

        QTest::newRow("the example's number")
            << QStringLiteral("Пример 3. Зажим деталей в тисках.") << QStringLiteral("Зажим деталей в тисках.");
        // The whole bracket goes, together with the space before it and the word «стандарт», so
        // the colon follows the word directly.
        QTest::newRow("a reference in parentheses")
            << QStringLiteral("Пример 1. Это показывает электрофлотация (стандарт 5.1.1.9): пузырьки.")
            << QStringLiteral("Это показывает электрофлотация: пузырьки.");
        QTest::newRow("numbers alone in parentheses")
            << QStringLiteral("Пример 2. Близко к феполю (4.4.1 и 2.4.10); эффект.")
            << QStringLiteral("Близко к феполю; эффект.");
        // In the middle of a sentence the number cannot simply be dropped without spoiling the
        // grammar, so «…» takes its place.
        QTest::newRow("a number in a sentence") << QStringLiteral("Пример 4. В стандарте 2.4.6 тот же эффект.")
                                                << QStringLiteral("В стандарте … тот же эффект.");
        // The full stop after the number goes with it: «1.1.4. Дым» becomes «… Дым», not «…. Дым».
        QTest::newRow("a number ending its sentence") << QStringLiteral("Пример 5. Тот же прием в описании 1.1.4. Дым.")
                                                      << QStringLiteral("Тот же прием в описании … Дым.");
        // Only a number built like a standard's is hidden. «0.5», «1200» and the numbers of other
        // examples are part of the text.
        QTest::newRow("other numbers stay") << QStringLiteral("Пример 6. Зазор 0.5 мм при 1200 °C, примеры 1 и 2.")
                                            << QStringLiteral("Зазор 0.5 мм при 1200 °C, примеры 1 и 2.");
    }

    // The example is shown without its number and without the numbers of
    // standards it names.
    void quizText()
    {
        QFETCH(QString, paragraph);
        QFETCH(QString, shown);
        // The namespace has to be written out: inside the class the plain name means this test
        // method, which hides the function.
        QCOMPARE(training::quizText(paragraph), shown);
    }

    void confusionNotes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<QStringList>("others");

        // The second warning says «Не путать и с», and it counts like the first. Both notes carry
        // the whole paragraph, not only their own sentence.
        QTest::newRow("two sentences of one paragraph")
            << QStringLiteral("1.2.2")
            << QStringLiteral("Не путать с 1.2.1: там прослойка — В3. Не путать и с 1.2.3: там вредно поле.")
            << QStringList{QStringLiteral("1.2.1"), QStringLiteral("1.2.3")};
        // One sentence may warn of several standards, also of one with four parts. The 4.2.4 in
        // the next sentence is the description's own number and gives no note.
        QTest::newRow("two standards of one sentence")
            << QStringLiteral("4.2.4") << QStringLiteral("Не путать с 5.1.1.9 и 5.5.1. Пузырьки в 4.2.4 — метки.")
            << QStringList{QStringLiteral("5.1.1.9"), QStringLiteral("5.5.1")};
        // The sentence with the warning ends after 1.1.8. The full stops inside a number must not
        // end it, and numbers in later sentences are not warned of.
        QTest::newRow("standards named after the warning are not warned of")
            << QStringLiteral("1.1.6") << QStringLiteral("Не путать с 1.1.8. В 1.1.6 доза малая, в 2.1.1 иначе.")
            << QStringList{QStringLiteral("1.1.8")};
        QTest::newRow("no warning") << QStringLiteral("1.2.2") << QStringLiteral("Связанные стандарты: 1.2.1., 1.2.3.")
                                    << QStringList{};
    }

    // A «Не путать» paragraph is a note on each standard its warnings name.
    void confusionNotes()
    {
        QFETCH(QString, code);
        QFETCH(QString, paragraph);
        QFETCH(QStringList, others);
        QList<ConfusionNote> expected;
        for (const QString &other : others)
            expected << ConfusionNote{code, other, paragraph};
        // A heading and a blank line stand before the paragraph, as in a description. The number
        // in the heading must not give a note.
        QCOMPARE(confusionNotesOf(code, {QStringLiteral("1.2.2. Заголовок"), QString(), paragraph}), expected);
    }

    void quizPicks_data()
    {
        QTest::addColumn<int>("position");
        // "next" stands among the codes for moving on to the next example, so one row can play a
        // whole session.
        QTest::addColumn<QStringList>("steps"); // codes picked, or "next"
        QTest::addColumn<QuizView>("expected");

        const QString pipe = QStringLiteral("Колено трубы с карманом.");
        const QString ferro = QStringLiteral("Феррочастицы в самом изделии.");
        // Builds the complete view expected. The 2 is the number of examples in the fixture; the
        // score is given as answered, right, and right in the group only, so {1, 0, 1} is one
        // answer with only its group right.
        const auto view = [](int position, const QString &text, QuizVerdict verdict, const QString &picked,
                             const QString &answer, const QString &note, QList<int> score, const QString &notice) {
            return QuizView{position, 2, text, verdict, picked, answer, note, score[0], score[1], score[2], notice};
        };
        // Shared by the rows that end unanswered. The notice repeats the example's text, so that
        // it can be heard without reading the page.
        const QString asked1
            = QStringLiteral("Пример 1 из 2. Какой это стандарт? Выберите его и нажмите Enter.\n") + pipe;
        QTest::newRow("shown, not answered")
            << 0 << QStringList{} << view(0, pipe, QuizVerdict::Open, {}, {}, {}, {0, 0, 0}, asked1);
        QTest::newRow("a right pick")
            << 0 << QStringList{QStringLiteral("1.2.2")}
            << view(0, pipe, QuizVerdict::Right, QStringLiteral("1.2.2"), QStringLiteral("1.2.2"), {}, {1, 1, 0},
                    QStringLiteral("Верно: 1.2.2. Видоизменение имеющихся веществ.\nСчет: верно 1 из 1."));
        // 1.2.3 and 1.2.2 share the group 1.2. The answer counts as given but not as right, and
        // has a counter of its own in the score.
        QTest::newRow("the group right, the standard not")
            << 0 << QStringList{QStringLiteral("1.2.3")}
            << view(0, pipe, QuizVerdict::GroupOnly, QStringLiteral("1.2.3"), QStringLiteral("1.2.2"), {}, {1, 0, 1},
                    QStringLiteral("Группа 1.2 верна, но стандарт другой: это 1.2.2. Видоизменение имеющихся "
                                   "веществ, а не 1.2.3.\nСчет: верно 0 из 1, верна только группа — 1."));
        // The same verdict as in the row above, but here a note of 1.2.2 warns of 1.2.1, so its
        // text comes between the verdict and the score.
        QTest::newRow("a known confusion, the example's note")
            << 0 << QStringList{QStringLiteral("1.2.1")}
            << view(0, pipe, QuizVerdict::GroupOnly, QStringLiteral("1.2.1"), QStringLiteral("1.2.2"), NoteOn122,
                    {1, 0, 1},
                    QStringLiteral("Группа 1.2 верна, но стандарт другой: это 1.2.2. Видоизменение имеющихся "
                                   "веществ, а не 1.2.1.\n")
                        + NoteOn122 + QStringLiteral("\nСчет: верно 0 из 1, верна только группа — 1."));
        // The note belongs to 2.4.6, the standard picked, and warns of 2.4.5, the right one. A
        // confusion is known whichever side describes it.
        QTest::newRow("a known confusion, the note of the standard picked")
            << 1 << QStringList{QStringLiteral("2.4.6")}
            << view(1, ferro, QuizVerdict::GroupOnly, QStringLiteral("2.4.6"), QStringLiteral("2.4.5"), NoteOn246,
                    {1, 0, 1},
                    QStringLiteral("Группа 2.4 верна, но стандарт другой: это 2.4.5. Комплексный феполь, а не "
                                   "2.4.6.\n")
                        + NoteOn246 + QStringLiteral("\nСчет: верно 0 из 1, верна только группа — 1."));
        // The groups differ, 2.4 against 1.2, so nothing is right, and the score leaves out the
        // part about groups while that counter is 0.
        QTest::newRow("a wrong pick")
            << 1 << QStringList{QStringLiteral("1.2.2")}
            << view(1, ferro, QuizVerdict::Wrong, QStringLiteral("1.2.2"), QStringLiteral("2.4.5"), {}, {1, 0, 0},
                    QStringLiteral("Неверно: это 2.4.5. Комплексный феполь, а не 1.2.2.\nСчет: верно 0 из 1."));
        // The right code comes second and changes nothing: the picked code, the verdict and the
        // score all stay those of the first pick.
        QTest::newRow("the first pick counts, not a second")
            << 0 << QStringList{QStringLiteral("2.1.1"), QStringLiteral("1.2.2")}
            << view(0, pipe, QuizVerdict::Wrong, QStringLiteral("2.1.1"), QStringLiteral("1.2.2"), {}, {1, 0, 0},
                    QStringLiteral("Неверно: это 1.2.2. Видоизменение имеющихся веществ, а не 2.1.1.\n"
                                   "Счет: верно 0 из 1."));
        // An unknown code leaves the example open and uncounted, so a student can still answer it.
        QTest::newRow("a code no standard has is not judged")
            << 0 << QStringList{QStringLiteral("9.9.9")}
            << view(0, pipe, QuizVerdict::Open, {}, {}, {}, {0, 0, 0}, asked1);
        // One right, then one right only in its group: 2 answered, 1 and 1. The second "next" goes
        // from the last example to the first, which is open again while the score is kept.
        QTest::newRow("the score over the session, from the last to the first")
            << 0
            << QStringList{QStringLiteral("1.2.2"), QStringLiteral("next"), QStringLiteral("2.4.6"),
                           QStringLiteral("next")}
            << view(0, pipe, QuizVerdict::Open, {}, {}, {}, {2, 1, 1}, asked1);
    }

    // A pick is right, right in its group only, or wrong; a known confusion
    // shows its note; the first pick of each example counts.
    void quizPicks()
    {
        QFETCH(int, position);
        QFETCH(QStringList, steps);
        QFETCH(QuizView, expected);
        StandardQuiz quiz = fixtureQuiz();
        // Sets the starting example; the quiz then counts its own way through the steps.
        quiz.show(position);
        for (const QString &step : steps) {
            if (step == u"next")
                quiz.next();
            else
                quiz.pick(step);
        }
        // Compares the whole view, so a field left over from an earlier pick fails the row even
        // when the notice is right.
        QCOMPARE(quiz.view(), expected);
    }

    void standardsNarrowed_data()
    {
        QTest::addColumn<QString>("typed");
        // Indexes into the fixture's standards, in their order.
        QTest::addColumn<QList<int>>("rows");

        QTest::newRow("nothing typed: all") << QString() << QList<int>{0, 1, 2, 3, 4, 5};
        // The beginning of a number is enough, so «1.2» leaves the three standards of that group.
        QTest::newRow("a group") << QStringLiteral("1.2") << QList<int>{0, 1, 2};
        // The number may be typed with the full stop that follows it in the list.
        QTest::newRow("a whole number") << QStringLiteral("2.4.5.") << QList<int>{4};
        QTest::newRow("a word of the title, any case") << QStringLiteral("ФЕПОЛЬ") << QList<int>{4, 5};
        // Each word is looked for by itself: «Феполь на внешней среде» has both, though the other
        // way round. «Комплексный феполь» has only one and drops out.
        QTest::newRow("words in any order") << QStringLiteral("среде феполь") << QList<int>{5};
        QTest::newRow("nothing fits") << QStringLiteral("3.1") << QList<int>{};
    }

    // The field narrows the list of standards by number or by title.
    void standardsNarrowed()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, rows);
        QCOMPARE(matchingStandards(fixtureQuiz().standards(), typed), rows);
    }

    // The shipped catalogue: every example is asked without any standard's
    // number, and each «Не путать» paragraph gives its notes.
    void quizOfTheCatalogue()
    {
        QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR));
        // The beginning of any standard's number. Finding it in a text shown to the student would
        // give the answer away, or at least a strong hint.
        static const QRegularExpression number(QStringLiteral("[1-5]\\.[1-5]\\.\\d"));
        int examples = 0, paragraphs = 0;
        QList<ConfusionNote> notes;
        for (const ReferenceText &text : readReferenceTexts()) {
            if (text.entry < 0)
                continue;
            for (const ModelExample &example : examplesOf(text.code, text.lines)) {
                const QString shown = training::quizText(example.text);
                // An empty text is refused as well: an example cut away completely would pass the
                // two checks on its contents.
                QVERIFY2(!shown.isEmpty() && !shown.contains(number) && !shown.startsWith(QStringLiteral("Пример")),
                         qPrintable(shown));
                ++examples;
            }
            const QList<ConfusionNote> own = confusionNotesOf(text.code, text.lines);
            paragraphs += int(text.lines.filter(QRegularExpression(QStringLiteral("^Не путать"))).size());
            // A paragraph that warns but gives no note means that its wording is not understood,
            // and the quiz would then stay silent on that confusion.
            QVERIFY2(text.lines.filter(QRegularExpression(QStringLiteral("^Не путать"))).isEmpty() || !own.isEmpty(),
                     qPrintable(text.code));
            // Each standard warned of has to be an entry of the catalogue, which catches a
            // mistyped number in a description.
            for (const ConfusionNote &note : own)
                QVERIFY2(entryOfCode(note.other) >= 0, qPrintable(note.other));
            notes << own;
        }
        QCOMPARE(examples, 190);
        // The number of «Не путать» paragraphs in the shipped descriptions; like the number of
        // examples above, it changes only together with them.
        QCOMPARE(paragraphs, 20);
        const auto warns = [&](const QString &code, const QString &other) {
            return std::any_of(notes.begin(), notes.end(),
                               [&](const ConfusionNote &note) { return note.code == code && note.other == other; });
        };
        // Two known warnings as a sample: one within a group, one between groups and with a number
        // of four parts.
        QVERIFY(warns(QStringLiteral("1.2.2"), QStringLiteral("1.2.3")));
        QVERIFY(warns(QStringLiteral("5.1.1.9"), QStringLiteral("5.5.1")));
        // A description often names its own number while it explains the difference; that must not
        // become a warning against itself.
        QVERIFY(!warns(QStringLiteral("5.1.1.9"), QStringLiteral("5.1.1.9")));
    }

    // Filtered by level and class, the list says how many it shows; the
    // filter is there again when the trainer is opened anew. Without a seed
    // the problems come in the files' order, the first one current; with
    // one, in its order, numbered by their place.
    void filterAndOrderInTheWindow()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        // Three problems that differ in level: 1 for the kettle, 3 for the one of two walks, 2 for
        // this changed kettle, whose solution also names class 1 instead of 4.
        folder.write(QStringLiteral("ZADACHI/02.txt"), utf8(TwoWalks));
        folder.write(QStringLiteral("ZADACHI/03.txt"),
                     utf8(QString(Kettle)
                              .replace(QStringLiteral("Условие:"), QStringLiteral("Уровень: 2\nУсловие:"))
                              .replace(QStringLiteral("Стандарт 4.1.1."), QStringLiteral("Стандарт 1.1.1."))));
        QTemporaryDir data;
        const QString path = data.filePath(QStringLiteral("training.ini"));
        TForm12 form;
        WalkRecord record(form.events());
        {
            // This trainer lives in a block of its own and is gone before the next one opens, so
            // the filter found there has come from the results file.
            TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")), Results(path));
            trainer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&trainer));
            QCOMPARE(trainer.focusWidget(), trainer.problemList());
            QCOMPARE(trainer.problemList()->currentRow(), 0);
            QCOMPARE(trainer.problemAt(0), 0);
            QCOMPARE(trainer.countLabel()->text(), QStringLiteral("Задач: 3 из 3"));
            trainer.classFilter()->setCurrentIndex(trainer.classFilter()->findText(QStringLiteral("1")));
            // Only 03.txt is left. The problem of two walks stays out although its other walk ends
            // in standards of class 1: its solution names only 4.1.1 and 4.2.1.
            QCOMPARE(trainer.problemList()->count(), 1);
            // The number is the problem's place in the whole order, so it stays 3 even as the only
            // row shown.
            QCOMPARE(trainer.problemList()->item(0)->text(), QStringLiteral("3. Чайник — не решалась"));
            QCOMPARE(trainer.countLabel()->text(), QStringLiteral("Задач: 1 из 3"));
            QCOMPARE(trainer.notice()->text(), QStringLiteral("Задач: 1 из 3."));
            // Row 0 of the filtered list is 03.txt. Taking the row as an index into all problems
            // would start 01.txt instead.
            trainer.start(0);
            QCOMPARE(trainer.attempt()->problem().file, QStringLiteral("03.txt"));
            for (QWidget *part :
                 {static_cast<QWidget *>(trainer.levelFilter()), static_cast<QWidget *>(trainer.classFilter())})
                QVERIFY(!part->accessibleName().isEmpty());
        }
        {
            // The last argument is the seed of the order, which the trainer above was opened
            // without.
            TrainerWindow again(record, readProblemSet(QStringLiteral("ZADACHI")), Results(path), 5);
            QCOMPARE(again.classFilter()->currentText(), QStringLiteral("1"));
            QCOMPARE(again.problemList()->count(), 1);
            // Index 0 is the choice that shows all, so the shuffled order can be read in full.
            again.classFilter()->setCurrentIndex(0);
            QCOMPARE(again.problemList()->count(), 3);
            QList<int> listed;
            for (int row = 0; row < 3; ++row) {
                listed << again.problemAt(row);
                QVERIFY(again.problemList()->item(row)->text().startsWith(QStringLiteral("%1. ").arg(row + 1)));
            }
            // The window must use the very order that shuffledOrder gives for this seed, while the
            // rows are numbered 1 to 3 by place.
            QCOMPARE(listed, shuffledOrder(3, 5));
            again.shuffleButton()->click();
            // Only the number of problems and the notice are checked: three problems may come out
            // in the same order again by chance.
            QCOMPARE(again.problemList()->count(), 3);
            QVERIFY(again.notice()->text().startsWith(QStringLiteral("Задачи перемешаны. Задач: 3 из 3")));
        }
    }

    // «Какой это стандарт?» by keyboard: the field takes the keyboard, the
    // number typed narrows the list, Enter answers and moves to «Следующий
    // пример», Enter there shows the next example with the field empty.
    void theQuizByKeyboard()
    {
        const fixtures::ContentFolder folder;
        withKettle(folder);
        folder.write(QStringLiteral("STANDART/1_2_1.txt"), cp1251(Description.join(u'\n')));
        QTemporaryDir data;
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(data.filePath(QStringLiteral("training.ini"))), 3);
        trainer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trainer));
        QCOMPARE(trainer.tabs()->tabText(2), QStringLiteral("Какой это стандарт?"));
        // Two presses pass over the drill's tab to the third. The second is sent to the tab
        // widget, since the list of problems is no longer on show.
        QTest::keyClick(trainer.problemList(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(trainer.tabs(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(trainer.tabs()->currentIndex(), 2);
        StandardQuizPage *quiz = trainer.quizPage();
        QVERIFY(quiz->choiceEdit()->hasFocus());
        // The whole catalogue is offered as an answer, not only the standards that have an example
        // here.
        QCOMPARE(quiz->standardList()->count(), 84);
        QCOMPARE(trainer.notice()->text(),
                 QStringLiteral("Пример 1 из 1. Какой это стандарт? Выберите его и нажмите Enter.\n")
                     + quiz->quiz().view().text);
        const QString page = quiz->page()->toPlainText();
        // The page must show the example stripped of its number, and nothing of its key:
        // «накладки» stands only in the model line.
        QVERIFY2(page.contains(QStringLiteral("Зажим деталей в тисках.")) && !page.contains(QStringLiteral("Пример 1."))
                     && !page.contains(QStringLiteral("накладки")),
                 qPrintable(page));

        QTest::keyClicks(quiz->choiceEdit(), QStringLiteral("1.2"));
        // «1.2» leaves the five standards of that group, with the first of them current.
        QCOMPARE(quiz->standardList()->count(), 5);
        // The arrow moves the choice in the list while the focus stays in the field, so the
        // student can go on typing. From 1.2.1 it goes to 1.2.2.
        QTest::keyClick(quiz->choiceEdit(), Qt::Key_Down);
        QVERIFY(quiz->choiceEdit()->hasFocus());
        QCOMPARE(quiz->standardList()->currentItem()->text().left(6), QStringLiteral("1.2.2."));
        QTest::keyClick(quiz->choiceEdit(), Qt::Key_Return);
        // The example is one of 1.2.1, so the 1.2.2 picked has only the group right.
        QVERIFY2(
            trainer.notice()->text().startsWith(QStringLiteral("Группа 1.2 верна, но стандарт другой: это 1.2.1.")),
            qPrintable(trainer.notice()->text()));
        QVERIFY(quiz->page()->toPlainText().contains(QStringLiteral("верна только группа — 1")));
        QVERIFY(quiz->nextButton()->hasFocus());
        // Pictures are saved only when this variable names a folder; in an ordinary run nothing is
        // written.
        if (const QByteArray shots = qgetenv("ORVANTA_SHOTS"); !shots.isEmpty())
            trainer.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/trainer-quiz.png"));
        QTest::keyClick(quiz->nextButton(), Qt::Key_Return);
        QVERIFY(quiz->choiceEdit()->hasFocus());
        QVERIFY(quiz->choiceEdit()->text().isEmpty());
        // Emptying the field must also lift the narrowing, or the next example would be asked with
        // the answers of the last one.
        QCOMPARE(quiz->standardList()->count(), 84);

        // Tab goes from the field to the list and on to «Ответить».
        QTest::keyClick(quiz->choiceEdit(), Qt::Key_Tab);
        QVERIFY(quiz->standardList()->hasFocus());
        QTest::keyClick(quiz->standardList(), Qt::Key_Tab);
        QVERIFY(quiz->pickButton()->hasFocus());
        quiz->standardList()->setFocus();
        quiz->standardList()->setCurrentRow(8); // 1.2.1, after the eight of group 1.1
        QTest::keyClick(quiz->standardList(), Qt::Key_Return);
        // The one example of this folder has come round again. Shown anew it may be answered anew,
        // so this pick is judged and counted.
        QVERIFY2(trainer.notice()->text().startsWith(QStringLiteral("Верно: 1.2.1.")),
                 qPrintable(trainer.notice()->text()));
        // Two answers in all: the first right in its group only, the second right.
        QVERIFY(trainer.notice()->text().endsWith(QStringLiteral("Счет: верно 1 из 2, верна только группа — 1.")));
        for (QWidget *part : {static_cast<QWidget *>(quiz->choiceEdit()), static_cast<QWidget *>(quiz->standardList()),
                              static_cast<QWidget *>(quiz->page())})
            QVERIFY(!part->accessibleName().isEmpty());
        if (const QByteArray shots = qgetenv("ORVANTA_SHOTS"); !shots.isEmpty()) {
            trainer.tabs()->setCurrentIndex(0);
            trainer.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/trainer-problems.png"));
        }
    }

    // Each step answered is marked on the page: right up to the miss, the
    // miss with the problem's answer, the steps after it on one's own way.
    void stepsMarkedOnThePage()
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
        form.Button1.Click();
        form.Button2.Click(); // the kettle's second answer is «Да»
        // Needed before the next click: after a miss the student has to choose between stepping
        // back and going on.
        trainer.goOnButton()->click();
        // This third answer lies past the end of the kettle's two steps, so there is nothing to
        // judge it by.
        form.Button2.Click();
        const QString page = trainer.page()->toPlainText();
        // Each mark must appear exactly once for the three answers, which also shows that the miss
        // is not marked a second time as an own way.
        QCOMPARE(page.count(QStringLiteral("✓ верно")), 1);
        QCOMPARE(page.count(QStringLiteral("Нет ✗ в задаче «Да»")), 1);
        QCOMPARE(page.count(QStringLiteral("своим путем")), 1);
        // The marks follow the order of the steps: the right first one before the miss at the
        // second.
        QVERIFY2(page.indexOf(QStringLiteral("✓ верно")) < page.indexOf(QStringLiteral("✗ в задаче")),
                 qPrintable(page));
    }

    // Files that could not be read are named under the list, each with its
    // line, so that a teacher learns why a problem is missing; with none,
    // nothing is said.
    void unreadFilesNamed_data()
    {
        QTest::addColumn<bool>("faulty");
        QTest::newRow("a file with another recommendation") << true;
        QTest::newRow("every file read") << false;
    }

    void unreadFilesNamed()
    {
        QFETCH(bool, faulty);
        const fixtures::ContentFolder folder;
        withKettle(folder);
        if (faulty)
            folder.write(QStringLiteral("ZADACHI/02.txt"),
                         cp1251(QString(Kettle).replace(QStringLiteral("группы 4.1."), QStringLiteral("группы 2.1."))));
        QTemporaryDir data;
        TForm12 form;
        WalkRecord record(form.events());
        TrainerWindow trainer(record, readProblemSet(QStringLiteral("ZADACHI")),
                              Results(data.filePath(QStringLiteral("training.ini"))));
        // In both rows the kettle is listed: a bad file beside it does not keep it out, nor does
        // it get into the list itself.
        QCOMPARE(trainer.problemList()->count(), 1);
        // The label is known by how its text begins. It exists in both rows; what differs is
        // whether it would be seen.
        const QLabel *unread = nullptr;
        for (const QLabel *label : trainer.findChildren<QLabel *>()) {
            if (label->text().startsWith(QStringLiteral("Не загружены:")))
                unread = label;
        }
        QVERIFY(unread);
        // The trainer is not shown here, so visibility is asked relative to it.
        QCOMPARE(unread->isVisibleTo(&trainer), faulty);
        if (faulty)
            QVERIFY2(unread->text().contains(QStringLiteral("02.txt:5:")), qPrintable(unread->text()));
    }

    // A problem that repeats an example of a standard its solution names
    // is refused at its title line; a problem of the bank, with its own
    // object and technique, is accepted.
    void catalogueCopiesAreRefused_data()
    {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QStringList>("faults");
        // Filled by hand with what is told in words: title, condition and solution. There are no
        // steps, since it is not walked through.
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
        // A shipped problem as the counterexample: the comparison must not refuse a problem merely
        // because it uses the words of its standard.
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
        // Guards the second row: with no examples read, nothing could be a copy and an empty list
        // of faults would prove nothing.
        QVERIFY(examples.size() > 150);
        QStringList found;
        for (const Finding &finding : catalogueCopies({problem}, examples))
            found.append(finding.toString());
        // Compared as a whole list, so a problem that is also held to repeat some other example
        // fails the row.
        QCOMPARE(found, faults);
    }
};

QTEST_MAIN(TrainingTest)
#include "tst_training.moc"
