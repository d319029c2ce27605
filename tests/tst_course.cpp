// SPDX-License-Identifier: GPL-3.0-or-later
// The course books: what the workbook, the teacher's guide and the cards
// hold, from the shipped content, and the books the build made, read back
// as a reader gets them.
#include "course/book_outline.h"
#include "course/course_books.h"
#include "course/typography.h"
#include "model/notation.h"
#include "training/problem_set.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace orvanta;
using namespace orvanta::course;

namespace {

// The shipped content as the build reads it from the content folder.
CourseContent shippedContent()
{
    // The readers take no path from here, so the process's current directory is moved to the
    // content folder while they run and put back before the return. It is shared by the whole
    // process: a return added in between would leave later tests in the wrong folder.
    CourseContent content;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR));
    // A text with an entry of 0 or more is a standard and keeps its place in the reading order. A
    // negative entry marks the introduction, of which only the lines are kept; with several such
    // texts the last would win.
    for (const ReferenceText &text : readReferenceTexts()) {
        if (text.entry >= 0)
            content.standards << text;
        else
            content.introduction = text.lines;
    }
    content.problems = training::readProblemSet(training::ProblemFolder).problems;
    QDir::setCurrent(previous);
    return content;
}

// The order matters: shippedWorkbook() pairs entry n with the workbook's part n + 1, so a group
// added or moved in the book has to be added or moved here too.
QStringList groupsOfTheMap()
{
    return {"1.1", "1.2", "2.1", "2.2", "2.3", "2.4", "3.1", "3.2", "4.1",
            "4.2", "4.3", "4.4", "4.5", "5.1", "5.2", "5.3", "5.4", "5.5"};
}

// The text of a PDF as pdftotext gives it, blanks made one.
QString pdfText(const QString &path, const QStringList &options = {})
{
    // The final "-" sends the text to standard output, and the encoding is forced to UTF-8 because
    // the bytes are decoded as UTF-8 below. The caller's options go before the path.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // The result of the wait is not looked at: if the tool does not start, the output is empty and
    // the caller's search for its phrases fails instead.
    process.waitForFinished(60000);
    // The books bind short words with no-break spaces and wrap their lines, while the phrases
    // sought are typed with plain blanks. With both evened out, a phrase split over two lines is
    // still found.
    return QString::fromUtf8(process.readAllStandardOutput()).replace(QChar(0x00A0), u' ').simplified();
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. The slots share no state; each
// builds or reads its own content.
class CourseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typesetting_data();
    void typesetting();
    void taughtGroups_data();
    void taughtGroups();
    void exercisesFromTheBank();
    void shippedWorkbook();
    void shippedTeacherGuide();
    void booksReadBack_data();
    void booksReadBack();
};

void CourseTest::typesetting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // "_" for a no-break space, "^" for a word joiner
    // Only the blank before the dash is bound; the one after it stays plain, so a line may end
    // with a dash but not begin with one.
    QTest::newRow("dash stays with the word before") << "Веполь — система"
                                                     << "Веполь_— система";
    // Short words chain: «и» is bound to «в» and «в» to «среде», so the three stay on one line.
    QTest::newRow("preposition binds to the next word") << "поле в веществе и в среде"
                                                        << "поле в_веществе и_в_среде";
    QTest::newRow("capital at a sentence's start") << "В задаче нет поля"
                                                   << "В_задаче нет поля";
    // «В1» starts with the letter of the preposition «В», but the digit makes it a substance's
    // sign, so the blank after it stays plain. The word joiner inside the arrow keeps a line from
    // breaking between its two characters.
    QTest::newRow("notation is not a word") << "В1 и В2 -> П"
                                            << "В1 и_В2 -^> П";
    // «навстречу» begins with the letters of the preposition «на»; only a whole word may bind.
    QTest::newRow("inside a word, nothing") << "навстречу изделию"
                                            << "навстречу изделию";
    QTest::newRow("three points, one sign") << "и так далее..."
                                            << "и_так далее…";
}

void CourseTest::typesetting()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Both special characters are swapped for visible marks, so a failed comparison can be read.
    // The rows' own texts must therefore hold neither "_" nor "^".
    QCOMPARE(typeset(text).replace(QChar(0x00A0), u'_').replace(QChar(0x2060), u'^'), expected);
}

void CourseTest::taughtGroups_data()
{
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("group");
    // The first standard in the text decides: 2.4.3 gives 2.4, and the later 1.1.2 is passed over.
    QTest::newRow("first standard named") << "Стандарт 2.4.3: магнитная жидкость, см. также 1.1.2."
                                          << "2.4";
    QTest::newRow("a way of 5.1.1") << "Прием 5.1.1.4: добавка в малой дозе."
                                    << "5.1";
    QTest::newRow("a group number alone is none") << "Группа 4.2 подсказывает, а решает 4.2.3."
                                                  << "4.2";
    // 0.5.1 has the three numbers of a standard but begins with 0, so the search goes on to 1.2.1
    // and gives 1.2.
    QTest::newRow("a decimal is no standard") << "Давление 0.5.1 МПа, стандарт 1.2.1."
                                              << "1.2";
    QTest::newRow("no standard") << "Решают заменой материала."
                                 << "";
}

void CourseTest::taughtGroups()
{
    QFETCH(QString, solution);
    QFETCH(QString, group);
    // Only the solution is filled in, so the group has to come from its text alone.
    training::Problem problem;
    problem.solution = solution;
    QCOMPARE(taughtGroup(problem), group);
}

// Each group takes its exercises from the problems that teach it, in the
// bank's order, two at most; a group none teaches says so.
void CourseTest::exercisesFromTheBank()
{
    CourseContent content;
    ReferenceText standard;
    standard.entry = 0;
    standard.code = QStringLiteral("1.1.1");
    standard.title = QStringLiteral("Достройка веполя");
    standard.lines = {QStringLiteral("1.1.1. Достройка веполя"), QStringLiteral("Что делать. Достроить веполь."),
                      QStringLiteral("Модель."), QStringLiteral("Было: В1."), QStringLiteral("Стало: П -> В2 -> В1.")};
    content.standards << standard;
    const auto problem = [](const QString &title, const QString &solution) {
        training::Problem p;
        p.title = title;
        p.condition = title + QStringLiteral(": условие.");
        p.solution = solution;
        return p;
    };
    // By the first standard named, problems 1, 3 and 4 teach group 1.1 and problem 2 teaches 2.2,
    // though it names 1.1.1 as well. Group 1.1 takes problems 1 and 3; «Окраска» would be its
    // third and is left out. The exercise number counts within the group, the problem number is
    // the place in the bank.
    content.problems << problem(QStringLiteral("Сушка"), QStringLiteral("Стандарт 1.1.1.")) //
                     << problem(QStringLiteral("Резка"), QStringLiteral("Стандарт 2.2.1, затем 1.1.1."))
                     << problem(QStringLiteral("Пайка"), QStringLiteral("Стандарт 1.1.3."))
                     << problem(QStringLiteral("Окраска"), QStringLiteral("Стандарт 1.1.8."));
    const Book book = workbook(content);
    // Part 0 comes before the groups and classes have no part of their own, so 1.1 is part 1, 1.2
    // part 2, 2.1 part 3 and 2.2 part 4.
    const QString group11 = book.parts.at(1).html;
    QVERIFY(group11.contains(QStringLiteral("Упражнение 1. Задача 1. Сушка")));
    QVERIFY(group11.contains(QStringLiteral("Упражнение 2. Задача 3. Пайка")));
    QVERIFY(!group11.contains(QStringLiteral("Окраска")));
    QVERIFY(group11.contains(QStringLiteral("1.1.1. Достройка веполя.")));
    QVERIFY(group11.contains(QStringLiteral("empty-triangle")));
    QVERIFY(book.parts.at(4).html.contains(QStringLiteral("Задача 2. Резка"))); // 2.2, after 1.2 and 2.1
    QVERIFY(book.parts.at(2).html.contains(QStringLiteral("пока нет")));
    // The models are the texts after «Было:» and «Стало:», in that order and without the closing
    // full stop.
    QCOMPARE(book.models, QStringList({QStringLiteral("В1"), QStringLiteral("П -> В2 -> В1")}));
}

// The workbook of the shipped content: every class and group in order,
// two exercises and the triangle in each group, and every model it draws
// reads in the notation.
void CourseTest::shippedWorkbook()
{
    const CourseContent content = shippedContent();
    // The exact counts stop the test here when the content is read only in part or the folder is
    // not found. They change whenever a standard or a problem is added.
    QCOMPARE(content.standards.size(), 84);
    QCOMPARE(content.problems.size(), 60);
    const Book book = workbook(content);
    const BookView view = book.view();
    // The opening chapter, five classes, eighteen groups and the glossary make 25 headings. Those
    // of the groups are indented by two blanks, which is how the view shows their level.
    QCOMPARE(view.headings.size(), 1 + 5 + 18 + 1);
    QCOMPARE(view.headings.first(), QStringLiteral("Как записывать модели"));
    QCOMPARE(view.headings.at(1), QStringLiteral("Класс 1. Построение и разрушение вепольных систем"));
    QCOMPARE(view.headings.at(2), QStringLiteral("  Группа 1.1. Синтез веполей"));
    QCOMPARE(view.headings.last(), QStringLiteral("Словарь терминов"));
    QCOMPARE(view.required.size(), 18);

    // Groups that lack something are collected rather than checked one by one, so a failure of the
    // first list names every such group at once.
    QStringList short_, withoutModel, withoutExample;
    for (int n = 0; n < 18; ++n) {
        const QString &html = book.parts.at(n + 1).html;
        const QString group = groupsOfTheMap().at(n);
        if (!html.contains(QStringLiteral("Упражнение 2.")) || !html.contains(QStringLiteral("empty-triangle")))
            short_ << group;
        if (!html.contains(QStringLiteral("<h3>Модель</h3><p>Стандарт")))
            withoutModel << group;
        if (!html.contains(QStringLiteral("\"model-")) || !html.contains(QStringLiteral(", пример ")))
            withoutExample << group;
    }
    QCOMPARE(short_, QStringList());
    // Class 3 and 4.1 change the system's structure: their models are words.
    const QStringList inWords = {"3.1", "3.2", "4.1"};
    // The list permits these groups to go without a drawn model or an example but does not demand
    // it; a group outside it fails under its own name.
    for (const QString &group : withoutModel + withoutExample)
        QVERIFY2(inWords.contains(group), qPrintable(group));
    QVERIFY(view.models > 30);
    for (const QString &text : book.models)
        QVERIFY2(model::readModel(text).ok(), qPrintable(text));
    QVERIFY(book.parts.last().html.contains(QStringLiteral("<b>Феполь</b>")));
}

// The teacher's guide: each problem's key with every walk's recommendation,
// the common mistakes by question, the tree's quirks, the «Не путать» notes.
void CourseTest::shippedTeacherGuide()
{
    const CourseContent content = shippedContent();
    const Book book = teacherGuide(content);
    const BookView view = book.view();
    // Headings of the lower level begin with blanks, so a first character that is not blank picks
    // out the top level.
    const QStringList top = view.headings.filter(QRegularExpression(QStringLiteral("^\\S")));
    QCOMPARE(top,
             QStringList({QStringLiteral("Ключи к задачам"), QStringLiteral("Типичные ошибки"),
                          QStringLiteral("Особенности дерева вопросов"), QStringLiteral("Не путать")}));
    QCOMPARE(view.headings.filter(QRegularExpression(QStringLiteral("^  Задача \\d+\\. "))).size(), 60);
    QCOMPARE(view.headings.at(1), QStringLiteral("  Задача 1. Чайник, который выключается сам"));
    for (const training::Problem &problem : content.problems) {
        // first() needs a list that is not empty, so each problem in the bank must have at least
        // one walk.
        QVERIFY2(book.required.contains(problem.walks().first().recommendation), qPrintable(problem.title));
    }
    QVERIFY(book.parts.at(0).html.contains(QStringLiteral("Ход 2.")));
    // Standards are counted, not lines: one with two such notes adds 1, to match the single
    // heading it gets in the guide's last part.
    int notes = 0;
    for (const ReferenceText &text : content.standards)
        notes += text.lines.filter(QRegularExpression(QStringLiteral("^Не путать"))).isEmpty() ? 0 : 1;
    QCOMPARE(notes, 20);
    QCOMPARE(book.parts.at(3).html.count(QStringLiteral("<h2>")), notes);
    // Every question a problem asks has its rule from section 4.
    const QString mistakes = QString(book.parts.at(1).html).replace(QChar(0x00A0), u' ');
    QVERIFY(mistakes.count(QStringLiteral("<h2>")) >= 15);
    // Each question's heading goes with two «в задачах:», so 15 headings need 30 of them. The
    // no-break spaces were replaced above because «в» is bound to the word after it.
    QCOMPARE(mistakes.count(QStringLiteral("<h2>")), mistakes.count(QStringLiteral("в задачах:")) / 2);
    QVERIFY(mistakes.contains(QStringLiteral("Недостаточность — не вредная связь")));
    QVERIFY(book.parts.at(2).html.contains(QStringLiteral("<b>Неполный веполь без вредной связи.</b>")));
}

void CourseTest::booksReadBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("leastPages");
    QTest::addColumn<int>("mostPages");
    // courseBooks() is relied on for its order: workbook, teacher's guide, cards. The page limits
    // are wide, to catch a book cut short or run wild while leaving room for edits.
    QTest::newRow("workbook")
        << courseBooks().at(0).file
        << QStringList{"Рабочая тетрадь",      "Содержание",     "Группа 2.4. Комплексно-форсированные веполи (феполи)",
                       "Упражнение 2. Задача", "Модель «Было»:", "изделие В1"}
        << 40 << 160;
    QTest::newRow("teacher's guide") << courseBooks().at(1).file
                                     << QStringList{"Пособие преподавателя",
                                                    "Задача 5. Печать на полиэтиленовой пленке",
                                                    "Рекомендация: Применить стандарты 5.1., 5.2., 5.5.",
                                                    "Не путать с 1.1.8.", "Особенности дерева вопросов"}
                                     << 40 << 200;
    QTest::newRow("cards") << courseBooks().at(2).file
                           << QStringList{"Карточки стандартов", "1.1.2. Переход к внутреннему комплексному веполю",
                                          "5.5.3.", "Связанные стандарты:"}
                           << 86 << 260;
}

// What the teacher gets: the books of the built content folder, as
// pdftotext reads them, and a plausible number of pages.
void CourseTest::booksReadBack()
{
    QFETCH(QString, file);
    QFETCH(QStringList, shown);
    QFETCH(int, leastPages);
    QFETCH(int, mostPages);
    // Without the tool the row is skipped, not failed. Only pdftotext is looked for; pdfinfo comes
    // in the same package, and if it were absent the page count below would not match.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext not found: install poppler-utils");
    const QString path = QDir(QStringLiteral(ORVANTA_CONTENT_DIR)).filePath(file);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const QString text = pdfText(path);
    for (const QString &words : shown)
        QVERIFY2(text.contains(words), qPrintable(QStringLiteral("«%1» not in %2").arg(words, file)));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(60000);
    // pdfinfo pads the number with blanks: from "Pages:   120" the group captures 120.
    const QRegularExpressionMatch count
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(count.hasMatch());
    const int n = count.captured(1).toInt();
    QVERIFY2(n >= leastPages && n <= mostPages, qPrintable(QStringLiteral("%1 pages").arg(n)));
    // The contents page names the last page's number.
    QVERIFY(text.contains(QStringLiteral(" %1").arg(n)));
}

// This main makes only a core application, so the tests run without a display, and what they call
// must not need widgets.
QTEST_GUILESS_MAIN(CourseTest)
#include "tst_course.moc"
