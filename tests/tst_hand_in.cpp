// SPDX-License-Identifier: GPL-3.0-or-later
// A walk handed in and opened again: the student's fields in the text, the
// PDF and the copy; the text file read back; broken and foreign files
// refused with a message; a hand-in opened from the command line.
#include "app/form12.h"
#include "app/start_up.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/content_paths.h"
#include "catalogue/named_entries.h"
#include "fixtures.h"
#include "gui/companions.h"
#include "gui/dialogs.h"
#include "gui/hand_in.h"
#include "gui/saving.h"
#include "gui/translations.h"
#include "gui/walk_document.h"
#include "gui/walk_record.h"
#include "gui/walk_window.h"
#include "questionnaire/question_tree.h"
#include "questionnaire/recommendations.h"
#include "readers/code_page_1251.h"
#include "toolkit/application.h"
#include "training/handed_walk.h"
#include "window_session.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace orvanta;
using training::HandedWalk;

// roundTrip_data carries HandInFields in a column of its own, and QFETCH takes it out again
// through Qt's variant type, which needs the type declared. The macro specialises a template of
// Qt's, so it stands outside every namespace and names the type in full.
Q_DECLARE_METATYPE(orvanta::HandInFields)

namespace {

// The value is taken without a check, so the text must consist of words that answersFromWords
// accepts: "Нет Да" gives {false, true}.
QList<bool> parse(const QString &text) { return answersFromWords(text).value(); }

using Session = fixtures::WindowSession;

// A fixed moment, so that the expected texts can spell the date out as «17 декабря 2026, 12:31»
// whenever the tests run.
const QDateTime When(QDate(2026, 12, 17), QTime(12, 31));

// The values go by position: student, problem, model before, model after, idea. The problem has a
// line break and an empty line inside it, so both the indenting of further lines and a gap within
// a field are exercised wherever this sample is used.
const HandInFields Ampoule{
    QStringLiteral("Иванова Анна, гр. ТРИЗ-21"),
    QStringLiteral("Ампулы запаивают пламенем горелки;\nлекарство внутри перегревается.\n\nПламя не может быть "
                   "холоднее."),
    QStringLiteral("П(т) -> В1 (ампула)"), QStringLiteral("П(т) -> В1 (горлышко); В3 (вода) ~> П(т)"),
    QStringLiteral("Ампулы стоят в воде, над водой только горлышки (1.1.8).")};

// Encodes by searching the decoder: for each character the 256 byte values are tried until
// codePage1251Character gives that character back, and the first match is taken. A character that
// no byte decodes to is left out, so the result can be shorter than the text.
QByteArray inCodePage1251(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        for (int byte = 0; byte < 256; ++byte) {
            if (readers::codePage1251Character(uchar(byte)) == c.unicode()) {
                bytes += char(byte);
                break;
            }
        }
    }
    return bytes;
}

// The known hand-in every broken file is made from: four answers, a
// recommendation, a standard opened, every field filled.
QString knownHandIn()
{
    // The session is needed only while the text is being made; the caller gets a string of its own
    // and can edit it freely.
    Session s;
    // Four times «Нет» finishes the walk at the recommendation for 5.1., 5.2. and 5.5.; the
    // standard is opened after that.
    s.answer(parse(QStringLiteral("Нет Нет Нет Нет")));
    s.choose(QStringLiteral("5.1.1.1"));
    // The version is passed in, not taken from the build, so messages that quote «Орванта 7.25»
    // can be expected word for word.
    return WalkDocument(s.companions.record().toHandIn(), Ampoule, When, QStringLiteral("7.25")).plainText();
}

} // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data supplies the rows for the
// slot it is named after. Most file tests start from knownHandIn: layout fixes its text exactly,
// and the rows for foreign and broken files are edits of that text that rely on its wording and
// line numbers. A change of layout therefore has to be followed through layout,
// otherFilesOpen_data and brokenFiles_data together.
class HandInTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Points Qt's standard locations at test folders, so this comes before any session is made
        // or any path is asked for.
        QStandardPaths::setTestModeEnabled(true);
        loadQtTranslations();
    }
    // Qt Test calls this before each test function and again before each data row, so settings
    // left by one row cannot decide the next. studentAskedOnce counts on it: its second row
    // expects to be asked for a name after the first row has given one. A file that is not there
    // is no failure.
    void init() { QFile::remove(settingsPath()); }
    void layout();
    void roundTrip_data();
    void roundTrip();
    void otherFilesOpen_data();
    void otherFilesOpen();
    void brokenFiles_data();
    void brokenFiles();
    void pdfReadsBack();
    void studentAskedOnce_data();
    void studentAskedOnce();
    void openFromTheCommandLine();
    void startedByADoubleClick_data();
    void startedByADoubleClick();
};

// The layout a person reads: every field on its line, in order, a
// multi-line field's further lines indented, and the answers as before.
void HandInTest::layout()
{
    QCOMPARE(knownHandIn(),
             QStringLiteral("Ход решения\n"
                            "Формат: 2\n"
                            "Ученик: Иванова Анна, гр. ТРИЗ-21\n"
                            "Дата: 17 декабря 2026, 12:31\n"
                            "Версия: Орванта 7.25\n"
                            "Задача: Ампулы запаивают пламенем горелки;\n"
                            "   лекарство внутри перегревается.\n"
                            "\n"
                            "   Пламя не может быть холоднее.\n"
                            "Было: П(т) -> В1 (ампула)\n"
                            "Стало: П(т) -> В1 (горлышко); В3 (вода) ~> П(т)\n"
                            "\n"
                            "1. Относится ли задача к задачам на измерение?\n"
                            "   Ответ: Нет\n"
                            "2. Проверьте полноту веполя. Веполь полный - \"Да\". Веполь неполный - \"Нет\".\n"
                            "   Ответ: Нет\n"
                            "3. Проверьте наличие вредных связей. Если вредные связи есть - \"Да\". Если нет - "
                            "\"Нет\".\n"
                            "   Ответ: Нет\n"
                            "4. Допустимо ли введение веществ и полей? Если допустимо - \"Да\". Если недопустимо - "
                            "\"Нет\".\n"
                            "   Ответ: Нет\n"
                            "\n"
                            "Рекомендация: Применить стандарты 5.1., 5.2., 5.5.\n"
                            "Открыты: 5.1.1.1. Вместо вещества используют \"пустоту\".\n"
                            "Идея: Ампулы стоят в воде, над водой только горлышки (1.1.8).\n"));
}

void HandInTest::roundTrip_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<HandInFields>("fields");
    QTest::newRow("finished, every field") << "Нет Нет Нет Нет" << QStringList{"5.1.1.1"} << Ampoule;
    // Two answers do not reach a recommendation, and default fields are empty, so this row covers
    // a walk saved halfway by someone who filled in nothing.
    QTest::newRow("unfinished, no field") << "Нет Да" << QStringList() << HandInFields{};
    // Only the position and the indent tell these values from real layout lines. «1. не вопрос»
    // has to come back as part of the problem and not as a question, and «   отступ» has to keep
    // its own three spaces beside those the layout adds. The empty model after stands between two
    // filled fields.
    QTest::newRow("fields that look like the layout's lines")
        << "Да" << QStringList()
        << HandInFields{QStringLiteral("Петров"),
                        QStringLiteral("Ответ: Да\n1. не вопрос\n   отступ"),
                        QStringLiteral("Рекомендация: нет"),
                        {},
                        QStringLiteral("Идея:\nИдея: вторая")};
    // The standards are opened out of numerical order, with 1.1.8 last, so a reader or writer that
    // sorted them would fail the comparison of the opened lists.
    QTest::newRow("several standards opened")
        << "Нет Да Да Да" << QStringList{"1.2.1", "1.2.2", "1.1.8"}
        << HandInFields{QStringLiteral("Сидоров"), {}, QStringLiteral("В2 -> П(т) -> В1"), {}, {}};
}

// Written, then read back: the same walk, and the walk window's walk has
// the same answers and standards.
void HandInTest::roundTrip()
{
    QFETCH(QString, answers);
    QFETCH(QStringList, opened);
    QFETCH(HandInFields, fields);
    Session s;
    s.answer(parse(answers));
    for (const QString &number : opened)
        s.choose(number);
    const Walk &walk = s.companions.record().toHandIn();
    // Makes sure that each choice really opened a standard. Without this, a choice that did
    // nothing would leave both lists equally short and the later comparison would still pass.
    QCOMPARE(walk.opened.size(), opened.size());
    const WalkDocument document(walk, fields, When, QStringLiteral("1.0.4"));
    // The reader takes bytes, as it would from a file, so the text goes through UTF-8 first.
    const readers::Outcome<HandedWalk> read = training::readHandedWalk(document.plainText().toUtf8());
    QVERIFY2(read.ok(), qPrintable(read.error()));
    // Two comparisons from different sides: writing the read walk again must give the same text,
    // and the read structure must equal the one the document was written from. The first alone
    // would miss a value that is lost without changing the text.
    QCOMPARE(training::handedWalkText(read.value()), document.plainText());
    QVERIFY(read.value() == document.handedWalk());
    // White space at the two ends of the problem is not part of what is promised, but line breaks
    // and indents inside it are.
    QCOMPARE(read.value().problem, fields.problem.trimmed());
    // The hand-in is turned back into the kind of walk the window works with, so its answers,
    // opened standards and recommendation can be set against the original walk.
    const Walk back = walkOf(read.value());
    QCOMPARE(back.answers(), walk.answers());
    QCOMPARE(back.opened, walk.opened);
    QCOMPARE(back.recommendation, walk.recommendation);
}

void HandInTest::otherFilesOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("student");
    const QByteArray known = knownHandIn().toUtf8();
    // The three leading bytes are the UTF-8 byte-order mark. The replacement edits its array in
    // place, so each row works on a copy of the known bytes.
    QTest::newRow("Windows line ends and a byte-order mark")
        << QByteArray("\xEF\xBB\xBF" + QByteArray(known).replace("\n", "\r\n")) << "7.25"
        << "Иванова Анна, гр. ТРИЗ-21";
    // The first added line directly follows the problem, a field that may itself contain empty
    // lines. The problem must still equal the sample, so the reader may not count that trailing
    // empty line as part of it.
    QTest::newRow("blank lines added between fields")
        << QByteArray(known).replace("Было:", "\nБыло:").replace("Идея:", "\n\nИдея:") << "7.25"
        << "Иванова Анна, гр. ТРИЗ-21";
    // This layout has no «Формат:» line, puts version and date together on the second line and
    // lists the opened standards under a heading of their own. It has no student, and the empty
    // student column also tells otherFilesOpen to leave out the comparison of the problem.
    QTest::newRow("the first layout, before the student's fields")
        << QStringLiteral("Ход решения\n"
                          "Орванта 1.04, 16 декабря 2026, 10:05\n"
                          "\n"
                          "1. Относится ли задача к задачам на измерение?\n"
                          "   Ответ: Нет\n"
                          "2. Проверьте полноту веполя. Веполь полный - \"Да\". Веполь неполный - \"Нет\".\n"
                          "   Ответ: Нет\n"
                          "3. Проверьте наличие вредных связей. Если вредные связи есть - \"Да\". Если нет - "
                          "\"Нет\".\n"
                          "   Ответ: Нет\n"
                          "4. Допустимо ли введение веществ и полей? Если допустимо - \"Да\". Если недопустимо - "
                          "\"Нет\".\n"
                          "   Ответ: Нет\n"
                          "\n"
                          "Рекомендация: Применить стандарты 5.1., 5.2., 5.5.\n"
                          "\n"
                          "Открытые стандарты:\n"
                          "   5.1.1.1. Вместо вещества используют \"пустоту\".\n")
               .toUtf8()
        << "1.04"
        << "";
}

// Files the program did not write just so: each still the known walk.
void HandInTest::otherFilesOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QFETCH(QString, student);
    const readers::Outcome<HandedWalk> read = training::readHandedWalk(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(read.value().answers(), parse(QStringLiteral("Нет Нет Нет Нет")));
    QCOMPARE(read.value().recommendation, recommendations::S51_52_55);
    // An opened standard is kept by its number and title together, not by its number alone,
    // whichever layout it was read from.
    QCOMPARE(read.value().opened, QStringList{QStringLiteral("5.1.1.1. Вместо вещества используют \"пустоту\".")});
    QCOMPARE(read.value().version, version);
    QCOMPARE(read.value().student, student);
    if (!student.isEmpty())
        QCOMPARE(read.value().problem, Ampoule.problem);
}

void HandInTest::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString known = knownHandIn();
    // Replaces the first occurrence only, in a copy of the known text. The text looked for must
    // occur in it, because the position found is used as it is.
    const auto edited = [&known](const QString &from, const QString &to) {
        QString text = known;
        const qsizetype at = text.indexOf(from);
        return text.replace(at, from.size(), to).toUtf8();
    };
    // This line occurs four times in the known text. An edit through the helper therefore changes
    // the answer to question 1, while the rows that search from the end change or cut the answer
    // to question 4.
    const QString answerLine = QStringLiteral("   Ответ: Нет\n");
    const QString notAHandIn = QStringLiteral("Это не ход решения: первая строка файла — не «Ход решения».");
    const QString notUtf8 = QStringLiteral("Файл не в кодировке UTF-8");
    QTest::newRow("an empty file") << QByteArray() << notAHandIn;
    QTest::newRow("another text") << QStringLiteral("Список покупок\nхлеб\n").toUtf8() << notAHandIn;
    // A correct heading followed by 2 << 20, that is 2,097,152, bytes. The heading does not help:
    // the file is turned away with the same message as a foreign text.
    QTest::newRow("far too large") << QByteArray("Ход решения\n").append(QByteArray(2 << 20, 'a')) << notAHandIn;
    // Cyrillic letters are single bytes in this code page and do not form valid UTF-8. The
    // expected message is about the encoding and not about the heading, so the reader has to judge
    // the encoding before it looks for the first line.
    QTest::newRow("code page 1251") << inCodePage1251(known) << notUtf8;
    // The size is doubled because each unit of the string takes two bytes. They go in as they lie
    // in memory, with no byte-order mark.
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char *>(known.utf16()), known.size() * 2) << notUtf8;
    // The message names the version that wrote the file, so the reader still has to get 7.25 out
    // of a layout it does not support.
    QTest::newRow("a later layout")
        << edited(QStringLiteral("Формат: 2"), QStringLiteral("Формат: 3"))
        << QStringLiteral("Ход решения записан в формате 3 (Орванта 7.25), а эта версия Орванты читает форматы до "
                          "2. Откройте его в более новой версии программы.");
    QTest::newRow("no layout line") << edited(QStringLiteral("Формат: 2\n"), {})
                                    << QStringLiteral("Нет строки «Формат:» под заголовком «Ход решения»");
    QTest::newRow("cut after the questions")
        << known.left(known.indexOf(QStringLiteral("Рекомендация"))).toUtf8()
        << QStringLiteral("В файле нет строки «Рекомендация:». Файл обрезан или изменён вручную.");
    // The text of question 4 stays and only its answer, with all that follows, is cut off. The
    // message therefore names the question and not the absent recommendation.
    QTest::newRow("cut before the last answer")
        << known.left(known.lastIndexOf(answerLine)).toUtf8() << QStringLiteral("На вопрос 4 нет строки «Ответ:».");
    QTest::newRow("a field left out") << edited(QStringLiteral("Стало:"), QStringLiteral("Итог:"))
                                      << QStringLiteral("Строка 11 непонятна: «Итог:");
    QTest::newRow("a line added") << edited(QStringLiteral("Идея:"), QStringLiteral("Оценка: 5\nИдея:"))
                                  << QStringLiteral("Строка 24 непонятна: «Оценка: 5»");
    // The question is part of the text looked for, because the answer line alone would match
    // question 1 first. The expected message ends in the middle of a quotation, which is enough,
    // since brokenFiles asks only that the error contain it.
    QTest::newRow("a middle answer changed")
        << edited(QStringLiteral("2. Проверьте полноту веполя. Веполь полный - \"Да\". Веполь неполный - "
                                 "\"Нет\".\n   Ответ: Нет"),
                  QStringLiteral("2. Проверьте полноту веполя. Веполь полный - \"Да\". Веполь неполный - "
                                 "\"Нет\".\n   Ответ: Да"))
        // The third question is the same on both branches; the fourth is not.
        << QStringLiteral("Ответы не следуют дереву вопросов: после ответов «Нет, Да, Нет» программа задаёт вопрос "
                          "«Имеются ли в веполе ферромагнитные вещества?», а в файле вопрос 4 — «Допустимо ли");
    // The questions still match here, since the change comes after the last of them; only the
    // recommendation differs. The one expected is worked out by following the changed answers
    // through the tree, so the row keeps up with the tree's wording.
    QTest::newRow("the last answer changed")
        << QString(known)
               .replace(known.lastIndexOf(answerLine), answerLine.size(), QStringLiteral("   Ответ: Да\n"))
               .toUtf8()
        << QStringLiteral("Ответы ведут к рекомендации «%1», а в файле «%2».")
               .arg(followAnswers(parse(QStringLiteral("Нет Нет Нет Да")))->recommendation, recommendations::S51_52_55);
    // With question 2 and its answer gone, the question numbered 3 is the second one met, and the
    // reader compares the number with the place.
    QTest::newRow("a question left out") << edited(
        QStringLiteral("2. Проверьте полноту веполя. Веполь полный - \"Да\". Веполь неполный - "
                       "\"Нет\".\n   Ответ: Нет\n"),
        {}) << QStringLiteral("Вопрос под номером 3 стоит на месте 2");
    QTest::newRow("an answer that is no answer")
        << edited(answerLine, QStringLiteral("   Ответ: Возможно\n"))
        << QStringLiteral("Ответ на вопрос 1 — «Возможно», а не «Да» или «Нет».");
    QTest::newRow("the recommendation edited")
        << edited(QStringLiteral("5.1., 5.2., 5.5."), QStringLiteral("1.1.8."))
        << QStringLiteral("Ответы ведут к рекомендации «Применить стандарты 5.1., 5.2., 5.5.», а в файле "
                          "«Применить стандарты 1.1.8.».");
}

// Each is refused with a message that says why; a file on disk is named.
void HandInTest::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const readers::Outcome<HandedWalk> read = training::readHandedWalk(bytes);
    QVERIFY(!read.ok());
    QVERIFY2(read.error().contains(message), qPrintable(read.error()));

    // The same bytes go through a real file. The reader of files must pass on the same reason and
    // add the path, written with the separators of the platform.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ход.txt"));
    // An empty result from writeWholeFile means that it reported no error.
    QVERIFY(writeWholeFile(path, bytes).isEmpty());
    const readers::Outcome<HandedWalk> fromFile = training::readHandedWalkFile(path);
    QVERIFY(!fromFile.ok());
    QVERIFY2(fromFile.error().contains(QDir::toNativeSeparators(path)) && fromFile.error().contains(message),
             qPrintable(fromFile.error()));
}

// The PDF a teacher gets: the name, the problem, the models, every answer
// in order, the recommendation and the idea, on one page.
void HandInTest::pdfReadsBack()
{
    Session s;
    s.answer(parse(QStringLiteral("Нет Да Да Да")));
    const WalkDocument document(s.companions.record().toHandIn(), Ampoule, When, QStringLiteral("1.0.4"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ход.pdf"));
    QVERIFY(writeWholeFile(path, document.pdf()).isEmpty());
    // The skip comes after the PDF has been made and written, so those steps are checked even on a
    // machine without the tool. Only the reading back is left out.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess pdftotext;
    // The final dash sends the text to standard output instead of to a file beside the PDF.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so one form feed means one page.
    QCOMPARE(text.count(u'\f'), 1); // one page
    // The two models drawn, as the model window draws them.
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QVERIFY(pdfimages.waitForFinished());
    // The list has a row for each picture with its type in a column. A transparency mask is listed
    // as smask and is not counted, which leaves one picture for the model before and one for the
    // model after.
    QCOMPARE(QString::fromUtf8(pdfimages.readAllStandardOutput()).count(QStringLiteral(" image ")), 2);
    // Long fields wrap on the page. Folding all white space into single spaces lets a wrapped
    // field match in one piece, and the sample's problem is folded in the same way below.
    const QString printed = text.simplified();
    QStringList answers;
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("Ответ: *(Да|Нет)")).globalMatch(text))
        answers << match.captured(1);
    QCOMPARE(answers, QStringList({"Нет", "Да", "Да", "Да"}));
    for (const QString &expected :
         {QStringLiteral("Ход решения"), QStringLiteral("Ученик: ") + Ampoule.student,
          QStringLiteral("Дата: 17 декабря 2026, 12:31"), QStringLiteral("Версия: Орванта 1.0.4"),
          QStringLiteral("Задача: ") + Ampoule.problem.simplified(), QStringLiteral("Было: ") + Ampoule.before,
          QStringLiteral("Стало: ") + Ampoule.after,
          QStringLiteral("Рекомендация: ") + document.handedWalk().recommendation,
          QStringLiteral("Идея: ") + Ampoule.idea})
        QVERIFY2(printed.contains(expected),
                 qPrintable(QStringLiteral("«%1» not in the PDF: %2").arg(expected, printed)));
}

void HandInTest::studentAskedOnce_data()
{
    QTest::addColumn<QString>("typed"); // empty: the question is cancelled
    // Spaces at the ends and a double space inside show that the name is tidied before it is kept:
    // «Иванова Анна, гр. ТРИЗ-21» is expected.
    QTest::newRow("a name typed") << "  Иванова Анна,  гр. ТРИЗ-21 ";
    QTest::newRow("cancelled") << "";
}

// Ctrl+S asks for the name the first time only; a name typed is kept
// between runs and shown in the walk window, whose fields the file
// carries with the model typed in «Модель задачи».
void HandInTest::studentAskedOnce()
{
    QFETCH(QString, typed);
    QTemporaryDir dir;
    {
        // The inner block ends the first session before the next one is made, so the second stands
        // for a new run of the program and can know the name only if it was stored.
        Session s;
        DialogScript script;
        s.answer(parse(QStringLiteral("Нет Нет")));
        s.companions.walkWindowAction()->trigger();
        WalkWindow *window = s.companions.walkWindow();
        window->problemEdit()->insertPlainText(QStringLiteral("Ампулы перегреваются"));
        window->ideaEdit()->insertPlainText(QStringLiteral("Вода вокруг ампул"));
        // The model is set at the model desk and not in the walk window, so saving has to collect
        // it from there along with the typed fields.
        s.companions.modelDesk().setBefore(QStringLiteral("П(т) -> В1"));
        if (!typed.isEmpty())
            script.setNextText(typed);
        // The path is given without a suffix; the files are looked for below as .txt, so saving
        // has to add it.
        script.setNextSavePath(dir.filePath(QStringLiteral("первый")));
        s.companions.saveAction()->trigger();
        script.setNextSavePath(dir.filePath(QStringLiteral("второй")));
        s.companions.saveAction()->trigger();
        // One question for two saves, in both rows: a cancelled question is not repeated within
        // the same session either.
        QCOMPARE(script.textQuestions.size(), 1);
        const QString kept = typed.simplified();
        QCOMPARE(window->studentEdit()->text(), kept);
        for (const QString &name : {QStringLiteral("первый.txt"), QStringLiteral("второй.txt")}) {
            const readers::Outcome<HandedWalk> read = training::readHandedWalkFile(dir.filePath(name));
            QVERIFY2(read.ok(), qPrintable(read.error()));
            QCOMPARE(read.value().student, kept);
            QCOMPARE(read.value().problem, QStringLiteral("Ампулы перегреваются"));
            QCOMPARE(read.value().idea, QStringLiteral("Вода вокруг ампул"));
            QCOMPARE(read.value().before, QStringLiteral("П(т) -> В1"));
            QCOMPARE(read.value().answers(), parse(QStringLiteral("Нет Нет")));
        }
        // Cancelling the name is no error. Both files were written, with an empty student, and no
        // message was shown.
        QCOMPARE(script.messages, QStringList());
    }
    // The next run: the name is there, or asked for again.
    Session s;
    DialogScript script;
    s.answer(parse(QStringLiteral("Да")));
    script.setNextSavePath(dir.filePath(QStringLiteral("третий")));
    s.companions.saveAction()->trigger();
    // A stored name means no question. After a cancelled one the question returns once, because a
    // refusal lasts only for its session.
    QCOMPARE(script.textQuestions.size(), typed.isEmpty() ? 1 : 0);
    QCOMPARE(s.companions.handInNotes().student(), typed.simplified());
}

// `orvanta FILE` opens the hand-in read-only beside the window; «Продолжить
// этот ход» replays it there, keeping the walk the window had. A broken
// file gives its message and changes nothing; Ctrl+O asks for a file.
void HandInTest::openFromTheCommandLine()
{
    QTemporaryDir dir;
    const QString handedIn = dir.filePath(QStringLiteral("Иванова.txt"));
    QVERIFY(writeWholeFile(handedIn, knownHandIn().toUtf8()).isEmpty());
    const QString broken = dir.filePath(QStringLiteral("испорчен.txt"));
    // Format 9 is beyond what the reader knows, so the file is well formed apart from that and is
    // refused for this reason alone.
    QVERIFY(
        writeWholeFile(broken, knownHandIn().replace(QStringLiteral("Формат: 2"), QStringLiteral("Формат: 9")).toUtf8())
            .isEmpty());

    Session s;
    DialogScript script;
    s.form.widget()->show();
    s.answer(parse(QStringLiteral("Да")));
    // The result counts the files opened. Both of these fail, one for its format and one because
    // it does not exist, and the first failure does not stop the second from being tried: two
    // messages follow, in the order of the arguments.
    QCOMPARE(s.companions.openFiles({broken, dir.filePath(QStringLiteral("нет такого.txt"))}), 0);
    QCOMPARE(script.messages.size(), 2);
    QVERIFY2(script.messages[0].contains(QDir::toNativeSeparators(broken))
                 && script.messages[0].contains(QStringLiteral("в формате 9")),
             qPrintable(script.messages[0]));
    QVERIFY2(script.messages[1].contains(QStringLiteral("Такого файла нет.")), qPrintable(script.messages[1]));
    QCOMPARE(s.companions.record().current().answers(), QList<bool>{true});
    // The form must still show the question that comes after one «Да», so neither the record nor
    // the view was touched.
    QCOMPARE(s.form.view().question, followAnswers({true})->question);

    // An argument that is an option is passed over: it is neither counted nor reported as a file
    // that was not found.
    QCOMPARE(s.companions.openFiles({QStringLiteral("--style=fusion"), handedIn}), 1);
    auto *window = qobject_cast<WalkWindow *>(QApplication::activeWindow());
    // A window becomes active some time after it is shown, once events have been handled. The
    // macro keeps trying the assignment until it gives a walk window or the time runs out, and the
    // checks below use the pointer it leaves.
    QTRY_VERIFY(window = qobject_cast<WalkWindow *>(QApplication::activeWindow()));
    QVERIFY(window->handedIn());
    QCOMPARE(window->windowTitle(), QStringLiteral("Ход решения — Иванова Анна, гр. ТРИЗ-21"));
    QCOMPARE(window->problemEdit()->toPlainText(), Ampoule.problem);
    QCOMPARE(window->beforeEdit()->text(), Ampoule.before);
    QCOMPARE(window->afterEdit()->text(), Ampoule.after);
    QCOMPARE(window->ideaEdit()->toPlainText(), Ampoule.idea);
    QVERIFY(window->studentEdit()->isReadOnly() && window->problemEdit()->isReadOnly()
            && window->ideaEdit()->isReadOnly());
    QCOMPARE(window->tree()->topLevelItemCount(), 1);
    QCOMPARE(window->tree()->topLevelItem(0)->text(0), QStringLiteral("Сданный ход → 5.1., 5.2., 5.5."));
    // Nothing of it reached the live walk yet.
    QCOMPARE(s.companions.record().current().answers(), QList<bool>{true});

    // The walk is selected first, since resuming acts on the selected item; the button has to be
    // enabled before it is clicked.
    window->tree()->setCurrentItem(window->tree()->topLevelItem(0));
    QVERIFY(window->resumeButton()->isEnabled());
    window->resumeButton()->click();
    QCOMPARE(s.companions.record().current().answers(), parse(QStringLiteral("Нет Нет Нет Нет")));
    QCOMPARE(s.form.view().recommendation, recommendations::S51_52_55);
    // The walk that was in progress, a single «Да», has become the latest of the earlier walks
    // instead of being lost.
    QCOMPARE(s.companions.record().earlier().constLast().answers(), QList<bool>{true});
    // The hand-in's window still lists only the walk handed in, even though the live record now
    // has an earlier walk too.
    QCOMPARE(window->tree()->topLevelItemCount(), 1);

    // Ctrl+O: the open dialog, in the folder of saves, lists the walks
    // saved under either suffix; one saved as .orvanta opens as well.
    const QString own = dir.filePath(QStringLiteral("Иванова.orvanta"));
    // The contents are the same as in the .txt file, so only the suffix is being tried.
    QVERIFY(QFile::copy(handedIn, own));
    script.setNextOpenPath(own);
    s.companions.openAction()->trigger();
    QCOMPARE(script.openDialogs.size(), 1);
    QCOMPARE(script.openDialogs[0].folder, saveFolder());
    // Asking for the value at 0 gives an empty string if there are no filters, so the comparison
    // fails with a readable report instead of reading past the end of the list.
    QCOMPARE(script.openDialogs[0].filters.value(0), QStringLiteral("Ход решения (*.orvanta *.txt)"));
    QTRY_VERIFY(qobject_cast<WalkWindow *>(QApplication::activeWindow()) != window);
    // Still the two messages from the broken and the absent file, so neither good file nor the
    // option added one.
    QCOMPARE(script.messages.size(), 2);
    QCOMPARE(s.reports, QStringList());
}

void HandInTest::startedByADoubleClick_data()
{
    // The lists name the folders that get content. The second column is the folder the program
    // should end up in, and the third says whether relative file names should come back as whole
    // paths.
    QTest::addColumn<QStringList>("contentIn"); // "started", "program"
    QTest::addColumn<QString>("runsIn");
    QTest::addColumn<bool>("wholePaths");

    QTest::newRow("content beside the program only") << QStringList{"program"} << "program" << true;
    QTest::newRow("content in the folder started in") << QStringList{"started"} << "started" << false;
    // The folder started in wins over the program's own, so the arguments stay as they were given.
    QTest::newRow("content in both") << QStringList{"started", "program"} << "started" << false;
    QTest::newRow("content nowhere") << QStringList() << "started" << false;
}

// A double click on a saved walk starts the program in the walk's folder (or
// Explorer's own), away from its content: it changes into its own folder,
// where the content is, and the walk named relative to where it was started
// is still found. Started where the content is, nothing changes.
void HandInTest::startedByADoubleClick()
{
    QFETCH(QStringList, contentIn);
    QFETCH(QString, runsIn);
    QFETCH(bool, wholePaths);
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process. The guard puts it back however the function
    // ends, including at a failed check, which returns at once.
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
    QTemporaryDir dir;
    const QDir root(dir.path());
    // Both folders exist in each row; an empty text folder inside is all that marks one of them as
    // having content.
    for (const QString &folder : {QStringLiteral("started"), QStringLiteral("program")}) {
        QVERIFY(root.mkpath(folder));
        if (contentIn.contains(folder))
            QVERIFY(root.mkpath(folder + u'/' + TextFolder));
    }
    // A temporary folder may be reached through a symbolic link, while the system reports the
    // current folder with links resolved. Canonical paths on both sides keep the comparison about
    // the folder and not about its spelling.
    const QString started = QFileInfo(root.filePath(QStringLiteral("started"))).canonicalFilePath();
    QVERIFY(QDir::setCurrent(started));
    const QString elsewhere = root.filePath(QStringLiteral("Иванова.orvanta"));
    // One of each kind: an option, a bare file name, a name in a subfolder and a path that is
    // already whole. None of the files is created, so the paths are worked out from the names
    // alone.
    const QStringList arguments{QStringLiteral("--style=fusion"), QStringLiteral("Петров.orvanta"),
                                QStringLiteral("сдано/ход.txt"), elsewhere};

    const QStringList result = enterContentFolder(arguments, root.filePath(QStringLiteral("program")));

    QCOMPARE(QDir::currentPath(), QFileInfo(root.filePath(runsIn)).canonicalFilePath());
    // Only the two relative names gain the starting folder in front. The option must not be
    // mistaken for a file name, and the whole path stays as it is.
    const QStringList whole{arguments[0], started + QStringLiteral("/Петров.orvanta"),
                            started + QStringLiteral("/сдано/ход.txt"), elsewhere};
    QCOMPARE(result, wholePaths ? whole : arguments);
}

// Supplies a main function that creates the application object before the tests run, which widgets
// need before the first of them is made.
QTEST_MAIN(HandInTest)
#include "tst_hand_in.moc"
