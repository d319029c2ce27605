// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_entries.h"
#include "fixtures.h"
#include "gui/description_view.h"
#include "gui/reference_window.h"
#include "gui/standard_card.h"
#include "gui/standards_map_view.h"
#include "readers/picture_file.h"
#include "reference/question_help.h"
#include "reference/reference_pack.h"
#include "reference/search_words.h"
#include "reference/standard_links.h"
#include "reference/standards_map.h"
#include "reference/text_search.h"
#include "toolkit/application.h"
#include "toolkit/error.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

using namespace orvanta;

namespace {

// The introduction is the last of the texts.
const QString Introduction = QStringLiteral("введение");

QString nameOf(const QList<ReferenceText> &texts, int text)
{
    return texts.at(text).entry < 0 ? Introduction : texts.at(text).code;
}

// The text of a PDF file as pdftotext reads it back, its pages apart.
QStringList pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The text with its blanks made single, as a line of a PDF may space it.
QString simple(const QString &text) { return text.simplified(); }

// Collects the error reports instead of showing them.
struct Reports {
    QStringList shown;
    Reports()
    {
        tk::Application().setReportHook([this](const QString &text) { shown.append(text); });
    }
    ~Reports() { tk::Application().setReportHook({}); }
};

} // namespace

class ReferenceTest : public QObject {
    Q_OBJECT

private:
    QList<ReferenceText> pack_;

private Q_SLOTS:
    void initTestCase()
    {
        // What a screen reader hears is worked out only while one listens.
        QAccessible::setActive(true);
        QVERIFY(QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR)));
        pack_ = readReferenceTexts();
        for (const ReferenceText &text : pack_)
            QVERIFY2(text.failure.isEmpty(), qPrintable(text.failure));
    }

    void searchFindsWordsInAnyForm_data()
    {
        QTest::addColumn<QString>("query");
        // The text a hit must come from, and a word its line must show
        // highlighted; empty when nothing may be found.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("case") << QStringLiteral("СИНТЕЗ ВЕПОЛЯ") << QStringLiteral("1.1.1") << QStringLiteral("Синтез");
        QTest::newRow("ё asked, е written")
            << QStringLiteral("жёсткость") << QStringLiteral("4.3.2") << QStringLiteral("жесткости");
        QTest::newRow("е asked, ё written")
            << QStringLiteral("все время остается") << QStringLiteral("2.2.6") << QStringLiteral("всё");
        QTest::newRow("another form") << QStringLiteral("магнитной жидкостью") << QStringLiteral("2.4.3")
                                      << QStringLiteral("жидкости");
        QTest::newRow("plural of a title word") << QStringLiteral("электрореологические жидкости")
                                                << QStringLiteral("2.4.12") << QStringLiteral("электрореологической");
        QTest::newRow("being typed") << QStringLiteral("ферромагн") << QStringLiteral("2.4.1")
                                     << QStringLiteral("ферромагнитным");
        QTest::newRow("in the introduction")
            << QStringLiteral("четырехстрочный вопрос") << Introduction << QStringLiteral("Четырехстрочный");
        QTest::newRow("a form the stemmer parts, joined by the course's words")
            << QStringLiteral("вепольный достроить") << QStringLiteral("1.1.1") << QStringLiteral("веполь");
        QTest::newRow("a synonym of the course")
            << QStringLiteral("пламя") << Introduction << QStringLiteral("горелки");
        QTest::newRow("no match") << QStringLiteral("квантовый компьютер") << QString() << QString();
        QTest::newRow("no words") << QStringLiteral(" .,- ") << QString() << QString();
    }

    void searchFindsWordsInAnyForm()
    {
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(QString, highlighted);
        const SearchIndex index(pack_, readSearchWords());
        const QList<SearchHit> hits = index.find(query);
        if (text.isEmpty()) {
            QCOMPARE(hits.size(), 0);
            return;
        }
        bool found = false;
        for (const SearchHit &hit : hits) {
            if (nameOf(pack_, hit.text) != text)
                continue;
            for (const auto &[start, length] : hit.spans)
                found = found || hit.lineText.mid(start, length) == highlighted;
        }
        QVERIFY2(found,
                 qPrintable(QStringLiteral("%1 hits, none in %2 showing %3").arg(hits.size()).arg(text, highlighted)));
        // Titles come first, the introduction last.
        for (qsizetype i = 1; i < hits.size(); ++i) {
            const bool title = hits.at(i).line < 0;
            QVERIFY(!title || hits.at(i - 1).line < 0);
            QVERIFY(pack_.at(hits.at(i).text).entry < 0 || pack_.at(hits.at(i - 1).text).entry >= 0);
        }
    }

    // The words asked for against one line each: found, with the word
    // the line shows highlighted, or not found. The course's words are
    // the shipped file's.
    void searchKnowsRussian_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("line");
        // The line's word shown highlighted; empty when the line is not found.
        QTest::addColumn<QString>("highlighted");
        const auto row = [](const char *name, const char16_t *query, const char16_t *line, const char16_t *word) {
            QTest::newRow(name) << QString::fromUtf16(query) << QString::fromUtf16(line) << QString::fromUtf16(word);
        };
        row("a form with an ending", u"перегрев", u"При перегреве ампулы лопаются", u"перегреве");
        row("another case", u"перегрев", u"Из-за перегрева ампулы", u"перегрева");
        row("the word itself from another form", u"перегреве", u"Опасен перегрев ампулы", u"перегрев");
        row("a word of the same beginning", u"перегрев", u"При перегрузке двигателя", u"");
        row("a longer word of the same beginning", u"перегрев", u"Молекулы перегруппировываются", u"");
        row("a noun's cases", u"жидкостью", u"В магнитной жидкости", u"жидкости");
        row("upper case asked", u"ЖИДКОСТЬ", u"Магнитная жидкость", u"жидкость");
        row("ё asked, е written", u"ёмкость", u"Меняют емкость", u"емкость");
        row("е asked, ё written", u"емкости", u"Меняют ёмкость", u"ёмкость");
        row("being typed", u"ферромагн", u"Вводят ферромагнитные частицы", u"ферромагнитные");
        row("a Latin word", u"EXIF", u"Снимок с exif-меткой", u"exif");
        row("веполь finds вепольный", u"веполь", u"Вепольная система", u"Вепольная");
        row("вепольный finds веполь", u"вепольный", u"Достроить веполь", u"веполь");
        row("вепольный finds веполя", u"вепольного", u"Две части веполя", u"веполя");
        row("феполь", u"фепольной", u"Переход к феполю", u"феполю");
        row("эполь", u"эполь", u"Эпольные системы", u"Эпольные");
        row("пламя in another form", u"пламя", u"Нагрев пламенем", u"пламенем");
        row("a form kept apart", u"поле", u"Груз продавливает пол", u"");
        row("the field still found", u"поле", u"Магнитные поля", u"поля");
        row("a synonym", u"нагрев", u"Тепло уходит в воду", u"Тепло");
        row("a synonym in another form", u"температуры", u"При нагреве ампулы", u"нагреве");
        row("a synonym found as a form", u"тепло", u"Ампула нагревается", u"нагревается");
        row("a synonym of a form", u"нагреву", u"Температура растет", u"Температура");
        row("flame and burner", u"горелку", u"Пламя касается ампулы", u"Пламя");
        row("burner and flame", u"пламени", u"Ампулы запаивают горелкой", u"горелкой");
        row("not a synonym's look-alike", u"нагрев", u"Нагрузка растет", u"");
        row("a word a synonym begins is no synonym", u"теплообмен", u"Температура растет", u"");
    }

    void searchKnowsRussian()
    {
        QFETCH(QString, query);
        QFETCH(QString, line);
        QFETCH(QString, highlighted);
        ReferenceText text;
        text.lines = {line};
        const SearchWords words = readSearchWords();
        QCOMPARE(words.problems, QStringList());
        const QList<SearchHit> hits = SearchIndex({text}, words).find(query);
        QStringList shown;
        for (const SearchHit &hit : hits) {
            for (const auto &[start, length] : hit.spans)
                shown.append(hit.lineText.mid(start, length));
        }
        QCOMPARE(shown, highlighted.isEmpty() ? QStringList() : QStringList{highlighted});
    }

    // The file of the course's words as a teacher may write it: what is
    // read, and each line that is not understood, by its number.
    void courseWordsFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("each kind, comments, blanks, case, ё, CR LF")
            << QStringLiteral("# пояснение\r\n\r\nОдно слово: Веполь , вепольный\r\n  отдельно: пол, пола\r\n"
                              "СИНОНИМЫ: Тепло, нагрёв, тепло\r\n")
            << QStringLiteral("одно слово: [веполь, вепольный]; отдельно: [пол, пола]; синонимы: [тепло, нагрев]; "
                              "не поняты: []");
        QTest::newRow("lines not understood")
            << QStringLiteral("синонимы: тепло\nсинонимы тепло, нагрев\nодно слово: магнитная жидкость, жидкость\n"
                              "отдельно: пол,, пола\nсинонимы: тепло, нагрев\n")
            << QStringLiteral("одно слово: []; отдельно: []; синонимы: [тепло, нагрев]; не поняты: [строка 1: нужно "
                              "хотя бы два слова; строка 2: нужно «одно слово:», «отдельно:» или «синонимы:» и слова "
                              "через запятую; строка 3: «магнитная жидкость» — не одно слово; строка 4: пустое "
                              "место между запятыми]");
    }

    void courseWordsFile()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        QCOMPARE(parseSearchWords(text).toString(), read);
    }

    void standardNumbersInALine_data()
    {
        QTest::addColumn<QString>("line");
        // Each number found: code, "+" for one that sends the reader
        // there, "?" for one that names no standard.
        QTest::addColumn<QStringList>("found");
        QTest::newRow("related standards")
            << QStringLiteral("Связанные стандарты: 1.1.1., 2.4.10., 5.1.1.4.")
            << QStringList{QStringLiteral("1.1.1+"), QStringLiteral("2.4.10+"), QStringLiteral("5.1.1.4+")};
        QTest::newRow("see") << QStringLiteral("поле (см. 4.3.1.).") << QStringList{QStringLiteral("4.3.1+")};
        QTest::newRow("see the standard")
            << QStringLiteral("растет (см. стандарт 2.3.2.).") << QStringList{QStringLiteral("2.3.2+")};
        QTest::newRow("in the text") << QStringLiteral("переходят к стандарту 1.1.3.; группа стандартов 5.1.1")
                                     << QStringList{QStringLiteral("1.1.3"), QStringLiteral("5.1.1")};
        QTest::newRow("a group, a range") << QStringLiteral("Группа 1.1. Применить 2.4.2.-2.4.4.")
                                          << QStringList{QStringLiteral("2.4.2"), QStringLiteral("2.4.4")};
        QTest::newRow("no standard") << QStringLiteral("Связанные стандарты: 9.9.9.")
                                     << QStringList{QStringLiteral("9.9.9+?")};
        QTest::newRow("part of a longer number") << QStringLiteral("версия 12.1.1.1.5 и 1.1.1.1.1") << QStringList{};
    }

    void standardNumbersInALine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, found);
        QStringList actual;
        for (const StandardReference &reference : standardReferences(line)) {
            QCOMPARE(line.mid(reference.start, reference.length).section(u'.', 0, -1).startsWith(reference.code), true);
            actual.append(reference.code + (reference.pointer ? QStringLiteral("+") : QString())
                          + (reference.entry < 0 ? QStringLiteral("?") : QString()));
        }
        QCOMPARE(actual, found);
    }

    // Every number a text of the pack sends the reader to opens a standard,
    // and every description has its related standards.
    void everyPointerInThePackOpensAStandard()
    {
        for (const ReferenceText &text : pack_) {
            int pointers = 0;
            for (const QString &line : text.lines) {
                for (const StandardReference &reference : standardReferences(line)) {
                    if (!reference.pointer)
                        continue;
                    ++pointers;
                    QVERIFY2(reference.entry >= 0,
                             qPrintable(QStringLiteral("%1: %2 names no standard").arg(text.path, reference.code)));
                }
            }
            if (text.entry >= 0)
                QVERIFY2(pointers > 0, qPrintable(text.path));
        }
        // The standard described in nine ways opens at the first.
        QCOMPARE(standardReferences(QStringLiteral("стандарт 5.1.1 разбит")).first().entry,
                 entryOfCode(QStringLiteral("5.1.1.1")));
    }

    void mapNamesOnlyCatalogueStandards()
    {
        const StandardsMap map = parseStandardsMap(standardsMapData());
        QVERIFY2(map.faults.isEmpty(), qPrintable(map.faults.join(u'\n')));
        QCOMPARE(map.classes.size(), 5);
        int entries = 0;
        for (const MapClass &mapClass : map.classes) {
            for (const MapGroup &group : mapClass.groups)
                entries += int(group.entries.size());
        }
        QCOMPARE(entries, 84);
        QCOMPARE(map.ladders.size(), 5);

        const StandardsMap bad = parseStandardsMap(QStringLiteral("class 1 A\ngroup 1.1 B\ngroup 2.1 C\n"
                                                                  "ladder 1.1.1 9.9.9\nladder 1.1.2\nnonsense\n"));
        // Four faults, and the 17 groups of the catalogue missing.
        QCOMPARE(bad.faults.size(), 4 + 17);
        QVERIFY(bad.faults.contains(QStringLiteral("line 4: 9.9.9 is no standard of the catalogue")));
    }

    void everyQuestionHasItsParagraph()
    {
        const QStringList introduction = pack_.last().lines;
        for (int entry = 1; entry <= 56; ++entry) {
            const int line = introductionLineForQuestion(introduction, entry);
            QVERIFY2(line > 0, qPrintable(QString::number(entry)));
        }
        const int complete = introductionLineForQuestion(introduction, 6);
        QVERIFY(introduction.at(complete).startsWith(QStringLiteral("«Проверьте полноту веполя.»")));
        QCOMPARE(introductionLineForQuestion(introduction, 8), complete);
        QVERIFY(introduction.at(introductionLineForQuestion(introduction, 3)).startsWith(u"Четырехстрочный"));
        QCOMPARE(introductionLineForQuestion(introduction, 0), -1);
        QCOMPARE(introductionLineForQuestion(introduction, 57), -1);
        QCOMPARE(introductionLineForQuestion({}, 1), -1);
    }

    // A text that cannot be read is told with the catalogue's words and
    // left out of the search; the others are searched as before.
    void unreadableTextsAreSkipped()
    {
        fixtures::ContentFolder folder;
        folder.fillComplete();
        folder.remove(QStringLiteral("STANDART/1_1_2.txt"));
        folder.write(QStringLiteral("STANDART/1_1_3.txt"), QByteArray(1024 * 1024 + 1, 'a'));
        folder.write(QStringLiteral("STANDART/1_1_4.txt"), fixtures::cp1251(QStringLiteral("1.1.4.\r\nредкое слово")));
        const QList<ReferenceText> texts = readReferenceTexts();
        QStringList failures;
        for (const ReferenceText &text : texts) {
            if (!text.failure.isEmpty())
                failures.append(text.failure);
        }
        QCOMPARE(failures,
                 (QStringList{QStringLiteral("Cannot open file STANDART/1_1_2.txt"),
                              QStringLiteral("Text exceeds memo capacity")}));
        const SearchIndex index(texts);
        QCOMPARE(index.find(QStringLiteral("редкое")).size(), 1);
        QCOMPARE(index.find(QStringLiteral("aaaa")).size(), 0);
        // The title comes from the catalogue and is found all the same.
        const QList<SearchHit> title = index.find(QStringLiteral("внутреннему комплексному"));
        QCOMPARE(title.size(), 1);
        QCOMPARE(texts.at(title.first().text).path, QStringLiteral("STANDART/1_1_2.txt"));
        QCOMPARE(QDir::current().path(), QDir(folder.path(QString())).canonicalPath());
    }

    void illustrationsAsTheCatalogueShowsThem()
    {
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("1.1.1"))),
                 (QStringList{QStringLiteral("risunok/1_1_1_1.jpg"), QStringLiteral("risunok/1_1_1_2.jpg"),
                              QStringLiteral("risunok/1_1_1_3.jpg")}));
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("1.1.2."))),
                 QStringList{QStringLiteral("risunok/1_1_2_1.jpg")});
        // Blank in the designed window, drawn since: by their own code.
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("1.1.4"))),
                 QStringList{QStringLiteral("risunok/1_1_4_1.jpg")});
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("2.4.10"))),
                 QStringList{QStringLiteral("risunok/2_4_10_1.jpg")});
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("5.1.1.9"))),
                 QStringList{QStringLiteral("risunok/5_1_1_9_1.jpg")});
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("4.1.1"))), QStringList{});
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("5.2.1"))),
                 QStringList{QStringLiteral("risunok/5_2_1_1.jpg")});
        QCOMPARE(illustrationFiles(entryOfCode(QStringLiteral("3.1.1"))), QStringList{});
        QCOMPARE(entryOfCode(QStringLiteral("5.5.3")), 83);
        QCOMPARE(entryOfCode(QStringLiteral("5.1.1")), -1);
    }

    // A card on A4 holds the number, title, rule, model, examples and the
    // related standards; the list holds all 84 rows on two pages.
    void cardsReadBackFromPdf()
    {
#ifdef Q_OS_WIN
        // Under Wine the reader of the PDF, a Linux program, may not start.
        QProcess probe;
        probe.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
        if (!probe.waitForStarted())
            QSKIP("pdftotext cannot be started here");
        probe.waitForFinished();
#endif
        QTemporaryDir dir;
        const int entry = entryOfCode(QStringLiteral("1.1.2"));
        QStringList failures;
        const QList<QImage> pictures = cardPictures(entry, &failures);
        QCOMPARE(failures, QStringList());
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().deviceIndependentSize().toSize(), QSize(316, 120));
        auto card = standardCardDocument(pack_.at(entry), pictures);
        QVERIFY(saveAsPdf(*card, dir.filePath(QStringLiteral("card.pdf"))));
        const QStringList cardPages = pdfPages(dir.filePath(QStringLiteral("card.pdf")));
        QCOMPARE(cardPages.size(), 1);
        const QString cardText = simple(cardPages.join(u' '));
        for (const QString &expected :
             {QStringLiteral("1.1.2. Переход к внутреннему комплексному веполю"), QStringLiteral("Группа 1.1."),
              QStringLiteral("Что делать. Ввести внутрь изделия"), QStringLiteral("Модель."),
              QStringLiteral("Стало: П -> В2 -> В1(В3)"), QStringLiteral("Пример 2. Сварка порошковой проволокой."),
              QStringLiteral("Связанные стандарты: 1.1.1., 1.1.3.")})
            QVERIFY2(cardText.contains(expected), qPrintable(expected));
        // The title is said once: the description's own first line is left out.
        QCOMPARE(cardText.count(QStringLiteral("Переход к внутреннему комплексному веполю")), 1);

        auto list = entryListDocument();
        QVERIFY(saveAsPdf(*list, dir.filePath(QStringLiteral("list.pdf"))));
        const QStringList listPages = pdfPages(dir.filePath(QStringLiteral("list.pdf")));
        // Two pages of A4, the rows at a size to read: squeezed onto one
        // page, they would be too small.
        QCOMPARE(listPages.size(), 2);
        const QString listText = simple(listPages.join(u' '));
        for (const QString &row : catalogueEntries()) {
            if (!row.trimmed().isEmpty())
                QVERIFY2(listText.contains(simple(row)), qPrintable(row));
        }
        QVERIFY(!saveAsPdf(*list, dir.filePath(QStringLiteral("no/such/folder/list.pdf"))));
    }

    // The window over the shipped pack: a standard from the tree, a link
    // followed, Back and Forward, a search opened at its line, the help on
    // a question, «Открыть в окне», the map.
    void windowGoesWhereAskedAndBack()
    {
        Reports reports;
        ReferenceWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.shownCode(), QString()); // the introduction first
        QVERIFY(window.shownText().startsWith(QStringLiteral("ОРВАНТА.")));

        auto *tree = window.findChild<QTreeView *>(QStringLiteral("Contents"));
        const QModelIndex class1 = tree->model()->index(1, 0);
        tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0, class1)));
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.1"));
        // The «Рис» cycle names the picture the next press shows.
        auto *next = window.findChild<QToolButton *>(QStringLiteral("NextPicture"));
        auto *illustration = window.findChild<QWidget *>(QStringLiteral("Illustration"));
        QVERIFY(next->isVisibleTo(&window));
        auto *caption = window.findChild<QLabel *>(QStringLiteral("PictureCaption"));
        QStringList cycle;
        QStringList captions;
        for (int press = 0; press < 4; ++press) {
            cycle.append(next->text() + u' ' + illustration->accessibleName().left(32));
            captions.append(caption->text());
            next->click();
        }
        // The caption beside the picture counts from 1, as its name does.
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Рисунок 1 из 3"), QStringLiteral("Рисунок 2 из 3"),
                              QStringLiteral("Рисунок 3 из 3"), QStringLiteral("Рисунок 1 из 3")}));
        QCOMPARE(cycle,
                 (QStringList{QStringLiteral("Рис.2 Рисунок 1 из 3 к стандарту 1.1.1"),
                              QStringLiteral("Рис.3 Рисунок 2 из 3 к стандарту 1.1.1"),
                              QStringLiteral("Рис.1 Рисунок 3 из 3 к стандарту 1.1.1"),
                              QStringLiteral("Рис.2 Рисунок 1 из 3 к стандарту 1.1.1")}));

        auto *description = window.findChild<DescriptionView *>(QStringLiteral("Description"));
        window.showStandard(QStringLiteral("1.1.2"));
        QString related;
        int linkAt = -1;
        for (QTextBlock block = description->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isAnchor())
                    continue;
                related += format.anchorHref() + u' ';
                if (linkAt < 0 && format.anchorHref() == u"standard:1.1.3")
                    linkAt = fragment.fragment().position() + 1;
            }
        }
        QVERIFY2(related.contains(QStringLiteral("standard:1.1.3 ")), qPrintable(related));
        // A click on the link follows it.
        QTextCursor onLink(description->document());
        onLink.setPosition(linkAt);
        description->setTextCursor(onLink);
        description->ensureCursorVisible();
        const QRect linkPlace = description->cursorRect(onLink);
        QTest::mouseClick(description->viewport(), Qt::LeftButton, {}, linkPlace.center() + QPoint(2, 0));
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.3"));
        // What a screen reader says of the opened text: a text it reads from
        // the caret, not a label, named after the standard.
        QAccessibleInterface *described = QAccessible::queryAccessibleInterface(description);
        QCOMPARE(described->text(QAccessible::Name), QStringLiteral("Описание стандарта 1.1.3"));
        QCOMPARE(described->role(), QAccessible::EditableText);
        QVERIFY(described->state().readOnly && described->state().focusable);
        QVERIFY(described->textInterface());
        QVERIFY(description->toPlainText().startsWith(QStringLiteral("1.1.3. Переход к внешнему комплексному веполю")));
        description->setFocus();
        QTest::keyClick(description, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.2"));
        QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.3"));

        auto *field = window.findChild<QLineEdit *>(QStringLiteral("Search"));
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->hasFocus());
        // Typed a letter at a time (QTest types Latin-1 only).
        for (const QChar c : QStringLiteral("ферромагнитные частицы"))
            field->insert(QString(c));
        QVERIFY(!window.resultLines().isEmpty());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!window.shownCode().isEmpty());
        const QList<QTextEdit::ExtraSelection> marks = description->extraSelections();
        QVERIFY(!marks.isEmpty());
        for (const QTextEdit::ExtraSelection &mark : marks) {
            const QString word = foldForSearch(mark.cursor.selectedText());
            QVERIFY2(word.startsWith(u"ферромагнитн") || word.startsWith(u"частиц"), qPrintable(word));
        }

        // A title's match is marked on the description's first line.
        field->clear();
        for (const QChar c : QStringLiteral("синтез веполя"))
            field->insert(QString(c));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.1"));
        QCOMPARE(description->extraSelections().size(), 2);
        QCOMPARE(description->extraSelections().first().cursor.block().blockNumber(), 0);

        window.showQuestionHelp(8);
        QCOMPARE(window.shownCode(), QString());
        QVERIFY(description->extraSelections().first().cursor.selectedText().startsWith(
            QStringLiteral("«Проверьте полноту веполя.»")));

        QSignalSpy opened(&window, &ReferenceWindow::openInWindowRequested);
        auto *openInWindow = window.findChild<QToolButton *>(QStringLiteral("OpenInWindow"));
        window.showStandard(QStringLiteral("2.4.10."));
        QVERIFY(!openInWindow->isEnabled());
        window.setOpenInWindowAvailable(true);
        openInWindow->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), catalogueEntries().at(33));

        auto *map = window.findChild<StandardsMapView *>(QStringLiteral("Map"));
#ifdef Q_OS_WIN
        // A cross build draws no map: its drawing tool runs on the build machine.
        if (map->areas().isEmpty())
            return;
#endif
        QCOMPARE(map->areas().size(), 76);
        for (const MapArea &area : map->areas())
            QVERIFY2(entryOfCode(area.code) >= 0, qPrintable(area.code));
        Q_EMIT map->standardChosen(map->areas().at(5).code);
        QCOMPARE(window.shownCode(), map->areas().at(5).code);
        QCOMPARE(reports.shown, QStringList());
    }

    // The help on a question lands on its paragraph, highlighted and in
    // view, at the window's first showing as at any later one, and again
    // after the window was closed.
    void questionHelpInView()
    {
        ReferenceWindow window;
        auto *text = window.findChild<DescriptionView *>(QStringLiteral("Description"));
        const auto paragraphInView = [&]() -> QString {
            if (!QTest::qWaitForWindowExposed(&window))
                return QStringLiteral("not shown");
            QCoreApplication::processEvents();
            const QList<QTextEdit::ExtraSelection> marks = text->extraSelections();
            if (marks.isEmpty())
                return QStringLiteral("nothing highlighted");
            const QRect mark = text->cursorRect(marks.first().cursor);
            if (!text->viewport()->rect().contains(mark.center()))
                return QStringLiteral("the highlighted line at %1, out of view").arg(mark.y());
            return marks.first().cursor.selectedText().left(26);
        };
        for (const QString &when :
             {QStringLiteral("first"), QStringLiteral("after closing"), QStringLiteral("again")}) {
            window.showQuestionHelp(8);
            QCOMPARE(paragraphInView(), QStringLiteral("«Проверьте полноту веполя."));
            if (when != u"again")
                window.close();
        }
    }

    // Enter in the tree or on a search result opens the standard and takes
    // the keyboard there, to a text a screen reader reads from its caret;
    // the tree follows with its branch open, for a screen reader finds a
    // row only among the rows shown.
    void enterMovesTheKeyboardToTheText()
    {
        ReferenceWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *tree = window.findChild<QTreeView *>(QStringLiteral("Contents"));
        auto *description = window.findChild<DescriptionView *>(QStringLiteral("Description"));
        auto *field = window.findChild<QLineEdit *>(QStringLiteral("Search"));
        auto *results = window.findChild<QAbstractItemView *>(QStringLiteral("Results"));

        tree->setFocus();
        const QModelIndex class1 = tree->model()->index(1, 0);
        tree->setCurrentIndex(tree->model()->index(2, 0, tree->model()->index(0, 0, class1)));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(description->hasFocus());
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.3"));
        QCOMPARE(description->textCursor().position(), 0);

        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        for (const QChar c : QStringLiteral("ферромагн"))
            field->insert(QString(c));
        QTest::keyClick(field, Qt::Key_Down);
        QVERIFY(results->hasFocus());
        QCOMPARE(results->currentIndex().row(), 0);
        QVERIFY(results->currentIndex().data().toString().startsWith(QStringLiteral("1.2.5.")));
        QTest::keyClick(results, Qt::Key_Return);
        QCOMPARE(window.shownCode(), QStringLiteral("1.2.5"));
        QVERIFY(description->hasFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(description)->text(QAccessible::Name),
                 QStringLiteral("Описание стандарта 1.2.5"));
        // The caret on the line found, where a screen reader starts to read.
        QVERIFY(description->textCursor().block().text().contains(QStringLiteral("ферромагнитное")));
        const QModelIndex row = tree->currentIndex();
        QVERIFY(row.data().toString().startsWith(QStringLiteral("1.2.5.")));
        QVERIFY(tree->isExpanded(row.parent()) && tree->isExpanded(row.parent().parent()));
    }

    // Back and Forward keep what was opened or dwelt on, not each row the
    // arrow keys passed in the tree. Each case starts at the introduction
    // with standard 1.1.1 reached in the tree, then does its steps; the
    // steps back from where it ends are listed.
    void historyKeepsWhatWasRead_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("back");
        const QString intro; // the introduction
        QTest::newRow("arrows: one step") << QStringList{QStringLiteral("down"), QStringLiteral("down")}
                                          << QStringList{QStringLiteral("1.1.3"), intro};
        QTest::newRow("a pause keeps the row")
            << QStringList{QStringLiteral("down"), QStringLiteral("pause"), QStringLiteral("down")}
            << QStringList{QStringLiteral("1.1.3"), QStringLiteral("1.1.2"), intro};
        QTest::newRow("Enter keeps the row")
            << QStringList{QStringLiteral("down"), QStringLiteral("enter"), QStringLiteral("down")}
            << QStringList{QStringLiteral("1.1.3"), QStringLiteral("1.1.2"), intro};
        QTest::newRow("a click keeps the row")
            << QStringList{QStringLiteral("down"), QStringLiteral("click"), QStringLiteral("down")}
            << QStringList{QStringLiteral("1.1.3"), QStringLiteral("1.1.2"), intro};
        // Tab reaches the first link of 1.1.2, to 1.1.3, and Enter follows it.
        QTest::newRow("a link followed keeps the row")
            << QStringList{QStringLiteral("down"), QStringLiteral("link"), QStringLiteral("down")}
            << QStringList{QStringLiteral("1.1.4"), QStringLiteral("1.1.3"), QStringLiteral("1.1.2"), intro};
        // Back from 1.1.3 to 1.1.2, then its link to 1.1.3: a step of its own
        // after 1.1.2, and the 1.1.3 read before is no longer ahead.
        QTest::newRow("a link after Back drops Forward")
            << QStringList{QStringLiteral("down"),  QStringLiteral("enter"), QStringLiteral("down"),
                           QStringLiteral("enter"), QStringLiteral("back"),  QStringLiteral("link")}
            << QStringList{QStringLiteral("1.1.3"), QStringLiteral("1.1.2"), intro};
        QTest::newRow("arrows after Back drop Forward")
            << QStringList{QStringLiteral("down"),  QStringLiteral("pause"), QStringLiteral("down"),
                           QStringLiteral("pause"), QStringLiteral("back"),  QStringLiteral("down"),
                           QStringLiteral("down")}
            << QStringList{QStringLiteral("1.1.4"), QStringLiteral("1.1.2"), intro};
    }

    void historyKeepsWhatWasRead()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, back);
        ReferenceWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *tree = window.findChild<QTreeView *>(QStringLiteral("Contents"));
        auto *description = window.findChild<DescriptionView *>(QStringLiteral("Description"));
        const QModelIndex class1 = tree->model()->index(1, 0);
        tree->setFocus();
        tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0, class1)));
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.1"));
        // The keys come one after another without the event loop between
        // them, as from a user who does not pause; a pause is waited out.
        for (const QString &step : steps) {
            if (step == u"down") {
                QTest::keyClick(tree, Qt::Key_Down);
            } else if (step == u"pause") {
                QTest::qWait(3000);
            } else if (step == u"enter") {
                QTest::keyClick(tree, Qt::Key_Return);
                QVERIFY(description->hasFocus());
            } else if (step == u"click") {
                const QRect row = tree->visualRect(tree->currentIndex());
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
            } else if (step == u"link") {
                description->setFocus();
                QTest::keyClick(description, Qt::Key_Tab);
                QCOMPARE(description->linkAtCursor(), QStringLiteral("standard:1.1.3"));
                QTest::keyClick(description, Qt::Key_Return);
                QCOMPARE(window.shownCode(), QStringLiteral("1.1.3"));
                tree->setFocus();
            } else if (step == u"back") {
                QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
            }
        }
        QStringList trail{window.shownCode()};
        auto *backButton = window.findChild<QToolButton *>(QStringLiteral("Back"));
        while (backButton->isEnabled()) {
            QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
            trail.append(window.shownCode());
        }
        QCOMPARE(trail, back);
        // Forward walks the same steps again.
        while (window.findChild<QToolButton *>(QStringLiteral("Forward"))->isEnabled())
            QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window.shownCode(), back.first());
    }

    // The map opens fitted to the view; at any zoom a click and the keys
    // choose the standard drawn under them.
    void mapZoomKeepsItsBoxes_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("fitted") << 0.0;
        QTest::newRow("half") << 0.5;
        QTest::newRow("own size") << 1.0;
        QTest::newRow("enlarged") << 1.5625;
    }

    void mapZoomKeepsItsBoxes()
    {
        QFETCH(double, zoom);
        ReferenceWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *map = window.findChild<StandardsMapView *>(QStringLiteral("Map"));
        QVERIFY(!map->areas().isEmpty());
        window.findChild<QTabWidget *>(QStringLiteral("Pages"))->setCurrentWidget(map);
        QWidget *canvas = map->widget();
        // The whole map at its first opening.
        QVERIFY(map->zoom() < 1.0);
        QVERIFY(map->viewport()->rect().contains(QRect(canvas->mapTo(map->viewport(), QPoint(0, 0)), canvas->size())));
        if (zoom > 0)
            map->setZoom(zoom);
        zoom = map->zoom();
        auto at
            = [zoom](const QRect &box) { return QPoint(int(box.center().x() * zoom), int(box.center().y() * zoom)); };
        for (const MapArea &area : map->areas())
            QCOMPARE(map->standardAt(at(area.rect)), area.code);
        QCOMPARE(map->standardAt(QPoint(0, 0)), QString());

        // A click on a box, brought into view first.
        const MapArea &clicked = map->areas().at(40);
        map->ensureVisible(at(clicked.rect).x(), at(clicked.rect).y());
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at(clicked.rect));
        QCOMPARE(window.shownCode(), clicked.code);

        // The keys: the last box is brought into view and Enter opens it.
        window.findChild<QTabWidget *>(QStringLiteral("Pages"))->setCurrentWidget(map);
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_End);
        const MapArea &last = map->areas().last();
        QVERIFY(map->viewport()->rect().contains(canvas->mapTo(map->viewport(), at(last.rect))));
        QTest::keyClick(canvas, Qt::Key_Return);
        QCOMPARE(window.shownCode(), last.code);
    }

    // Ctrl+plus, Ctrl+minus and Ctrl+0 while the map has the keys; Ctrl and
    // the wheel keep the point under the mouse where it is.
    void mapZoomsByKeysAndWheel()
    {
        ReferenceWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *map = window.findChild<StandardsMapView *>(QStringLiteral("Map"));
        QVERIFY(!map->areas().isEmpty());
        window.findChild<QTabWidget *>(QStringLiteral("Pages"))->setCurrentWidget(map);
        QWidget *canvas = map->widget();
        canvas->setFocus();
        const double fitted = map->zoom();
        QTest::keyClick(canvas, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(map->zoom(), fitted * StandardsMapView::ZoomStep);
        QTest::keyClick(canvas, Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(map->zoom(), fitted * StandardsMapView::ZoomStep);
        for (int press = 0; press < 30; ++press)
            QTest::keyClick(canvas, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(map->zoom(), StandardsMapView::MaxZoom);
        QTest::keyClick(canvas, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(map->zoom(), fitted);

        map->setZoom(1.0);
        // The box under the mouse, in the viewport's middle.
        const MapArea &area = map->areas().at(20);
        map->ensureVisible(area.rect.center().x(), area.rect.center().y(), 0, 0);
        const QPoint mouse = canvas->mapTo(map->viewport(), area.rect.center());
        QVERIFY(map->viewport()->rect().contains(mouse));
        QWheelEvent wheel(mouse, map->viewport()->mapToGlobal(mouse), QPoint(), QPoint(0, 2 * 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(map->viewport(), &wheel);
        QCOMPARE(map->zoom(), StandardsMapView::ZoomStep * StandardsMapView::ZoomStep);
        QCOMPARE(map->standardAt(canvas->mapFrom(map->viewport(), mouse)), area.code);
        // Without Ctrl the wheel scrolls.
        const int scrolled = map->verticalScrollBar()->value();
        QWheelEvent plain(mouse, map->viewport()->mapToGlobal(mouse), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(map->viewport(), &plain);
        QCOMPARE(map->zoom(), StandardsMapView::ZoomStep * StandardsMapView::ZoomStep);
        QVERIFY(map->verticalScrollBar()->value() > scrolled);
    }

    // A standard opened from the map, with its picture, zoomed in or not,
    // leaves the panes as wide as they were, in a window of any width: the
    // search field and its results stay readable.
    void panesKeepTheirWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("zoom");
        QTest::newRow("as opened, the map fitted") << 1060 << 0.0;
        QTest::newRow("as opened, the map zoomed in") << 1060 << 2.0;
        QTest::newRow("a narrow window") << 540 << 0.0;
    }

    void panesKeepTheirWidths()
    {
        QFETCH(int, width);
        QFETCH(double, zoom);
        ReferenceWindow window;
        window.resize(width, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *map = window.findChild<StandardsMapView *>(QStringLiteral("Map"));
        if (map->areas().isEmpty())
            QSKIP("no map in this build");
        auto *splitter = window.findChild<QSplitter *>();
        const QList<int> widths = splitter->sizes();
        window.findChild<QTabWidget *>(QStringLiteral("Pages"))->setCurrentWidget(map);
        if (zoom > 0)
            map->setZoom(zoom);
        auto box = map->areas().cbegin();
        while (box->code != u"1.2.3")
            ++box;
        const QPoint at = (QPointF(box->rect.center()) * map->zoom()).toPoint();
        map->ensureVisible(at.x(), at.y());
        QTest::mouseClick(map->widget(), Qt::LeftButton, {}, at);
        QCOMPARE(window.shownCode(), QStringLiteral("1.2.3"));
        QCoreApplication::processEvents();
        QCOMPARE(splitter->sizes(), widths);
    }

    // A missing description, a bad picture: each reported once as the
    // catalogue reports it, the search going on without the file. A line
    // of the course's words not understood is named with the file.
    void windowReportsBadContentOnce()
    {
        fixtures::ContentFolder folder;
        folder.fillComplete();
        folder.remove(QStringLiteral("STANDART/1_1_2.txt"));
        folder.write(QStringLiteral("risunok/1_1_3_1.jpg"), QByteArray("not a picture"));
        folder.write(SearchWordsPath, QStringLiteral("синонимы: тепло, нагрев\nсинонимы: пламя\n").toUtf8());
        const QString pictureError = readers::loadPictureFile(QStringLiteral("risunok/1_1_3_1.jpg")).error();
        Reports reports;
        ReferenceWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(reports.shown, QStringList());
        auto *status = window.findChild<QLabel *>(QStringLiteral("ResultStatus"));
        QCOMPARE(status->text().count(QStringLiteral("STANDART/1_1_2.txt")), 1);
        QVERIFY2(
            status->text().contains(QStringLiteral("В слова_поиска.txt пропущено: строка 2: нужно хотя бы два слова")),
            qPrintable(status->text()));
        window.findChild<QLineEdit *>(QStringLiteral("Search"))->setText(QStringLiteral("1_1_5"));
        QCOMPARE(status->text().count(QStringLiteral("STANDART/1_1_2.txt")), 1);
        QCOMPARE(status->text().count(SearchWordsPath), 1);

        window.showStandard(QStringLiteral("1.1.2"));
        QCOMPARE(reports.shown, QStringList{tk::reportText(QStringLiteral("Cannot open file STANDART/1_1_2.txt"))});
        QVERIFY(window.shownText().contains(QStringLiteral("Cannot open file STANDART/1_1_2.txt")));
        window.showStandard(QStringLiteral("1.1.3"));
        QCOMPARE(reports.shown.size(), 2);
        QCOMPARE(reports.shown.last(), tk::reportText(pictureError));
        QCOMPARE(window.shownText(), QStringLiteral("1_1_3"));
    }

    // Every standard's number in the texts that names another standard is
    // a link to it: in the introduction and in each description, a number
    // such as «5.1.1.» opens the standard of that number, or its first way.
    void everyLinkOpensItsStandard()
    {
        Reports reports;
        ReferenceWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *description = window.findChild<DescriptionView *>(QStringLiteral("Description"));
        QStringList wrong;
        int links = 0;
        const auto check = [&](const QString &shown) {
            for (QTextBlock block = description->document()->begin(); block.isValid(); block = block.next()) {
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QTextCharFormat format = fragment.fragment().charFormat();
                    if (!format.isAnchor())
                        continue;
                    ++links;
                    QString number = fragment.fragment().text();
                    if (number.endsWith(u'.'))
                        number.chop(1);
                    const QString href = format.anchorHref();
                    const QString code = href.section(u':', 1);
                    const bool opens = href.startsWith(QStringLiteral("standard:")) && entryOfCode(code) >= 0
                        && (code == number || code.startsWith(number + u'.'));
                    if (!opens)
                        wrong << shown + QStringLiteral(": «") + number + QStringLiteral("» → ") + href;
                }
            }
        };
        QCOMPARE(window.shownCode(), QString());
        check(QStringLiteral("introduction"));
        for (const ReferenceText &text : pack_) {
            if (text.code.isEmpty())
                continue;
            window.showStandard(text.code);
            QCOMPARE(window.shownCode(), text.code);
            check(text.code);
        }
        QCOMPARE(wrong, QStringList());
        QVERIFY(links > 100);
        QCOMPARE(reports.shown, QStringList());
    }

    // The map's boxes under a point of the map as drawn, at any zoom: the
    // box's every corner, nothing between the boxes.
    void mapHitTest_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("drawn");
        QTest::addColumn<int>("box"); // -1: none
        QTest::newRow("own size, upper left") << 1.0 << QPoint(11, 11) << 0;
        QTest::newRow("own size, lower right") << 1.0 << QPoint(49, 29) << 0;
        QTest::newRow("own size, lower left") << 1.0 << QPoint(11, 29) << 0;
        QTest::newRow("own size, between") << 1.0 << QPoint(30, 35) << -1;
        QTest::newRow("own size, the box below, its top") << 1.0 << QPoint(30, 41) << 1;
        QTest::newRow("own size, left of the boxes") << 1.0 << QPoint(5, 20) << -1;
        QTest::newRow("half, lower right") << 0.5 << QPoint(24, 14) << 0;
        QTest::newRow("half, between") << 0.5 << QPoint(15, 17) << -1;
        QTest::newRow("half, the box below") << 0.5 << QPoint(15, 21) << 1;
        QTest::newRow("enlarged, upper left") << 2.0 << QPoint(21, 21) << 0;
        QTest::newRow("enlarged, lower right") << 2.0 << QPoint(99, 59) << 0;
        QTest::newRow("enlarged, between") << 2.0 << QPoint(60, 70) << -1;
        QTest::newRow("enlarged, the box below, its bottom") << 2.0 << QPoint(60, 119) << 1;
        QTest::newRow("enlarged, below the boxes") << 2.0 << QPoint(60, 125) << -1;
    }

    void mapHitTest()
    {
        QFETCH(double, zoom);
        QFETCH(QPoint, drawn);
        QFETCH(int, box);
        // Two boxes 40 x 20, one above the other, 10 apart.
        const QList<MapArea> areas{{QRect(10, 10, 40, 20), QStringLiteral("1.1.1"), QString()},
                                   {QRect(10, 40, 40, 20), QStringLiteral("1.1.2"), QString()}};
        QCOMPARE(mapAreaAt(areas, drawn, zoom), box);
    }

    // The keys on the map go through every box in turn, round the ends.
    void mapKeyOrder_data()
    {
        QTest::addColumn<int>("current"); // -1: none yet
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("next"); // -1: not a key that moves
        QTest::newRow("Right at first") << -1 << int(Qt::Key_Right) << 0;
        QTest::newRow("Right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("Down") << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("Right at the last") << 4 << int(Qt::Key_Right) << 0;
        QTest::newRow("Left at first") << -1 << int(Qt::Key_Left) << 4;
        QTest::newRow("Left") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("Up at the first") << 0 << int(Qt::Key_Up) << 4;
        QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 0;
        QTest::newRow("End") << 1 << int(Qt::Key_End) << 4;
        QTest::newRow("a letter") << 1 << int(Qt::Key_A) << -1;
        QTest::newRow("Enter") << 1 << int(Qt::Key_Return) << -1;
    }

    void mapKeyOrder()
    {
        QFETCH(int, current);
        QFETCH(int, key);
        QFETCH(int, next);
        QCOMPARE(mapAreaAfterKey(current, 5, key), next);
    }
};

QTEST_MAIN(ReferenceTest)
#include "tst_reference.moc"
