// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "course/course_books.h"
#include "notation_check.h"
#include "readers/jpeg_picture.h"
#include "readers/picture_twin.h"
#include "readers/text_file.h"
#include "reference/search_words.h"
#include "toolkit/application.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace orvanta;

namespace {

// A catalogue entry cut into the forms the tests need: the number with its final point as the
// texts write it, and the code as the file names use it.
struct Standard {
    QString number; // "1.1.1."
    QString title;
    QString code; // "1_1_1"
};

// Keeps the order of the catalogue, on which standardsNamedIn relies to fill in a run such as
// 2.2.2–2.2.4.
QList<Standard> standards()
{
    QList<Standard> list;
    for (const QString &entry : catalogueEntries()) {
        if (entry.trimmed().isEmpty())
            continue;
        Standard s;
        // The number stands in the first 9 columns, padded with blanks, and the title follows.
        // From "1.1.1.   " come the number "1.1.1." and, without the final point, the code
        // "1_1_1".
        s.number = entry.left(9).trimmed();
        s.title = entry.mid(9);
        s.code = s.number.chopped(1).replace(u'.', u'_');
        list.append(s);
    }
    return list;
}

// Every file the catalogue, Info and Reset can ask for, relative to the
// content folder.
QSet<QString> expectedFiles()
{
    // The two names that follow from no standard: the introduction and the picture numbered with
    // zeros.
    QSet<QString> files{QStringLiteral("STANDART/введение.txt"), QStringLiteral("risunok/0_0_0_0.jpg")};
    QSet<QString> noPicture;
    // These names carry .txt, so the code is given the same ending before it is looked up below.
    for (int i = 1; i <= NoPictureFileCount; ++i)
        noPicture.insert(noPictureFileName(i));
    for (const Standard &s : standards()) {
        files.insert(QStringLiteral("STANDART/%1.txt").arg(s.code));
        // Classes 3 and 5 and the listed standards have a description but no picture here; those
        // drawn later are added after the loop.
        if (s.number.startsWith(u'3') || s.number.startsWith(u'5')
            || noPicture.contains(s.code + QStringLiteral(".txt")))
            continue;
        // Five characters make the base: "1.1.1." gives "1_1_1". A longer number such as "2.4.10."
        // would give "2_4_1", the same as "2.4.1.", and the set keeps the shared names once.
        const QString base = s.number.left(5).replace(u'.', u'_');
        // The count comes as text; text that is no number becomes 0, and the loop then adds
        // nothing.
        const int count = illustrationCountOf(base).toInt();
        for (int n = 1; n <= count; ++n)
            files.insert(QStringLiteral("risunok/%1_%2.jpg").arg(base).arg(n));
    }
    // The pictures drawn since for standards the designed window shows blank.
    for (const QString &code : drawnSinceStandards())
        files.insert(QStringLiteral("risunok/%1_1.jpg").arg(code));
    // The training problems, each from its source.
    const QDir problems(QStringLiteral(ORVANTA_SOURCE_DIR "/content/ZADACHI"));
    // Listed from the source tree, not from the pack, so a problem added there is at once demanded
    // of the pack.
    for (const QString &name : problems.entryList({QStringLiteral("*.txt")}, QDir::Files))
        files.insert(QStringLiteral("ZADACHI/") + name);
    // Each picture with its twin for dense screens.
    for (const QString &file : QSet<QString>(files)) {
        // The loop runs over a copy, since inserting may rehash the set being walked; it also
        // keeps the twins just added from being given twins of their own.
        if (file.endsWith(u".jpg"))
            files.insert(readers::twinPath(file));
    }
    return files;
}

// Names are relative to root with forward slashes, the form expectedFiles uses, so the two sets
// can be compared directly. Hidden files are not listed.
QSet<QString> filesUnder(const QString &root)
{
    QSet<QString> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(root).relativeFilePath(it.next()));
    return files;
}

// A file that cannot be opened and an empty one both give no bytes; the text test refuses both
// with the same check.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Compares the built pack, which is the current folder, with what the program can ask for, and in
// places with the source tree. No state is shared but that current folder.
class ContentPackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The relative paths in the tests depend on this; were the folder not changed, they would be
    // looked up wherever the test was started.
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR))); }
    void everyFileAskedForIsThere();
    void nothingLeftOver();
    void textsAreCodePage1251WithCrLf();
    void picturesFitThePane();
    void descriptionsStartWithNumberAndTitle();
    void relatedStandardsExist();
    void notationCheckFlags_data();
    void notationCheckFlags();
    void textsUseTheNotation();
    void textsFollowTheTypography();
    void introductionNamesTheStandardsWithoutFormula();
    void everyStandardIsRecommendedOrPointedTo();
    void everyExampleEndsWithItsModel();
};

void ContentPackTest::everyFileAskedForIsThere()
{
    const QSet<QString> present = filesUnder(QStringLiteral("."));
    // The missing names are gathered before comparing, so one run shows the whole list; sorting
    // makes it the same each time, as a QSet has no fixed order.
    QStringList missing;
    for (const QString &file : expectedFiles()) {
        if (!present.contains(file))
            missing.append(file);
    }
    missing.sort();
    QCOMPARE(missing, QStringList());
    // 84 descriptions, the introduction, 38 pictures of the designed window
    // and 46 drawn since, with their twins, and
    // the training problems, one file each (at least the first 18).
    const auto problems = QDir(QStringLiteral(ORVANTA_SOURCE_DIR "/content/ZADACHI"))
                              .entryList({QStringLiteral("*.txt")}, QDir::Files)
                              .size();
    // The number of problems stands on both sides of the comparison below, so without this floor
    // an empty ZADACHI folder would pass.
    QVERIFY(problems >= 18);
    // Guards the expectation itself: a list that lost names would still be found complete above.
    // The fixed part is 85 texts and 168 pictures, 253 in all, so 18 problems make 271.
    QCOMPARE(expectedFiles().size(), 84 + 1 + 2 * (37 + 1 + 46) + problems);
}

void ContentPackTest::nothingLeftOver()
{
    // The opposite check to everyFileAskedForIsThere. A name added here for a file that does not
    // exist does no harm, because only files outside the set are reported.
    QSet<QString> expected = expectedFiles();
    // Each picture has its words for screen readers beside it.
    for (const QString &file : expectedFiles()) {
        if (file.startsWith(u"risunok/"))
            expected.insert(QString(file).replace(QStringLiteral(".jpg"), QStringLiteral(".txt")));
    }
    // The map of the standards, drawn at build time, and its image map: the
    // reference window reads both.
    expected.insert(QStringLiteral("standards-map.png"));
    expected.insert(QStringLiteral("standards-map.map"));
    // The course's words, which the search reads.
    expected.insert(SearchWordsPath);
    // The course books, made from the content at build time.
    for (const course::CourseBook &book : course::courseBooks())
        expected.insert(book.file);
    QStringList extra;
    for (const QString &file : filesUnder(QStringLiteral("."))) {
        if (!expected.contains(file))
            extra.append(file);
    }
    // Nor a source in the tree that nothing asks for.
    const QString sources = QStringLiteral(ORVANTA_SOURCE_DIR "/content");
    for (const QString &file : filesUnder(sources)) {
        // A source is judged by the file built from it: risunok/1_1_1_1.scene counts as
        // risunok/1_1_1_1.jpg, and a source already named as in the pack stays as it is.
        QString built = file;
        built.replace(QStringLiteral(".scene"), QStringLiteral(".jpg"));
        // The introduction's own text, which ends with the problems.
        if (built == u"введение.txt")
            built = QStringLiteral("STANDART/введение.txt");
        // The build lists are allowed at any depth. The prefix in the report tells a leftover
        // source from a leftover in the pack.
        if (!file.endsWith(u"CMakeLists.txt") && !expected.contains(built))
            extra.append(QStringLiteral("source: ") + file);
    }
    extra.sort();
    QCOMPARE(extra, QStringList());
}

void ContentPackTest::textsAreCodePage1251WithCrLf()
{
    for (const QString &file : expectedFiles()) {
        if (!file.endsWith(u".txt"))
            continue;
        const QByteArray bytes = bytesOf(file);
        QVERIFY2(!bytes.isEmpty(), qPrintable(file));
        QVERIFY2(!bytes.contains('\0'), qPrintable(file));
        // Measured in bytes, which in a one-byte code page is also the number of characters.
        QVERIFY2(bytes.size() <= readers::MemoCapacity, qPrintable(file));
        // Equal counts mean that each LF has its CR and each CR its LF. The text "a\r\nb\n" has
        // two LF but one pair, and fails.
        QVERIFY2(bytes.count('\n') == bytes.count("\r\n") && bytes.count('\r') == bytes.count("\r\n"),
                 qPrintable(file + QStringLiteral(": line ends other than CR LF")));
        // 0x98 is the one byte the code page leaves unassigned.
        QVERIFY2(!bytes.contains('\x98'), qPrintable(file));
    }
}

void ContentPackTest::picturesFitThePane()
{
    for (const QString &file : expectedFiles()) {
        // Twins are larger than the pane by design; they are checked through loadTwin at the end
        // of the loop, together with their picture.
        if (!file.endsWith(u".jpg") || file.endsWith(u"@2x.jpg"))
            continue;
        const auto picture = readers::JpegPicture::fromBytes(bytesOf(file));
        QVERIFY2(picture.ok(), qPrintable(file + QStringLiteral(": ") + picture.error()));
        const QSize size = picture.value().size();
        // The pane is 316 by 120 pixels; a picture may be smaller but not empty.
        QVERIFY2(size.width() <= 316 && size.height() <= 120 && !size.isEmpty(), qPrintable(file));
        // Reading the size does not prove that the picture decodes. Asking for the whole pane must
        // give back the full size, so nothing is cut off.
        const auto image = picture.value().decodeTopLeft(QSize(316, 120));
        QVERIFY2(image.ok() && image.value().size() == size, qPrintable(file));
        QVERIFY2(readers::loadTwin(file, picture.value()), qPrintable(file + QStringLiteral(": no twin")));
    }
}

void ContentPackTest::descriptionsStartWithNumberAndTitle()
{
    for (const Standard &s : standards()) {
        const QString path = QStringLiteral("STANDART/%1.txt").arg(s.code);
        const auto lines = readers::readTextLines(path);
        QVERIFY2(lines.ok(), qPrintable(path));
        // value(0) gives an empty string for a file without lines, which then fails here instead
        // of reading out of range. The catalogue's title is first put into the typography of the
        // texts.
        QCOMPARE(lines.value().value(0), s.number + u' ' + notation::typographicTitle(s.title));
        // Counts characters, line ends included; a stub with little more than its heading is
        // caught here.
        QVERIFY2(lines.value().join(u'\n').size() > 800, qPrintable(path + QStringLiteral(" is too short")));
    }
}

void ContentPackTest::relatedStandardsExist()
{
    QSet<QString> numbers;
    for (const Standard &s : standards())
        numbers.insert(s.number);
    // Takes numbers of three or four parts with their final point, as "2.4.3."; a group such as
    // "2.1." is too short to match and is not looked up.
    const QRegularExpression number(QStringLiteral("\\d(\\.\\d+){2,3}\\."));
    for (const Standard &s : standards()) {
        const auto lines = readers::readTextLines(QStringLiteral("STANDART/%1.txt").arg(s.code));
        const QStringList related = lines.value().filter(QRegularExpression(QStringLiteral("^Связанные стандарты:")));
        // Exactly one such line is allowed; the check also makes first() below valid.
        QVERIFY2(related.size() == 1, qPrintable(s.number));
        auto it = number.globalMatch(related.first());
        // A line that names no standard would otherwise pass, since the loop would have nothing to
        // check.
        QVERIFY2(it.hasNext(), qPrintable(s.number));
        while (it.hasNext()) {
            const QString n = it.next().captured();
            // The set holds numbers with their final point, and the match includes it, so they
            // compare without trimming.
            QVERIFY2(numbers.contains(n), qPrintable(s.number + QStringLiteral(" names ") + n));
        }
    }
}

// The check itself, on lines that carry the faults a reader trips over.
void ContentPackTest::notationCheckFlags_data()
{
    QTest::addColumn<QString>("line");
    // The fault need only be part of what is reported, so these texts can be shorter than the full
    // message.
    QTest::addColumn<QString>("fault"); // empty: the line is right
    QTest::newRow("chain") << "Стало: П(эл) -> В4 (излучатель) -> П(ак) -> В3 (раствор) -> В1 (изделие)."
                           << "";
    QTest::newRow("additives") << "Стало: П(маг) -> В2(Ф) -> В1, или П1 -> (В1 + В3) -> П2(св)."
                               << "";
    QTest::newRow("primes, counteraction") << "Стало: В2 -> В1' -> В1, П2(маг) против П(маг)."
                                           << "";
    QTest::newRow("incomplete") << "Было: В1, В2 (неполный веполь). Стало: П -> В2 - -> В1."
                                << "";
    QTest::newRow("a sign explained") << "«- ->» — недостаточное действие; «<->» — взаимодействие."
                                      << "";
    QTest::newRow("needed, no field") << "Было: В1 <- -> В2 (поля нет). Стало: П -> В2 -> В1."
                                      << "";
    QTest::newRow("needed, spaced wrong") << "Было: В1 < - -> В2."
                                          << "undefined link";
    QTest::newRow("words, not symbols") << "В воду вводят ПАВ; Феполь и Поле пишутся словами."
                                        << "";
    QTest::newRow("medium subscript") << "Стало: П(маг) -> В_ср -> В1."
                                      << "undefined symbol «В_ср»";
    QTest::newRow("fifth substance") << "Было: В5 -> В1."
                                     << "undefined symbol «В5»";
    // The blank ends the symbol, so what is reported is «П(внешней», up to the blank and without
    // its closing bracket.
    QTest::newRow("kind in words") << "Стало: П(внешней среды) -> В2 -> В1."
                                   << "undefined symbol «П(внешней»";
    // The opening bracket is split off but the closing one stays with the symbol, which is why the
    // expected text ends in a bracket.
    QTest::newRow("run together") << "Стало: П -> (В1В3) -> П2."
                                  << "undefined symbol «В1В3)»";
    QTest::newRow("picture arrow") << "Было: В1 => Стало: П -> В2 -> В1."
                                   << "undefined link «=>»";
    QTest::newRow("dashed as in pictures") << "Было: П --> В1."
                                           << "undefined link «-->»";
    QTest::newRow("prose at an end") << "Было: механизм -> В1."
                                     << "a link needs a symbol at each end";
    QTest::newRow("field on field") << "Стало: П(эл) -> П(т) -> В1."
                                    << "two fields side by side";
    QTest::newRow("model in words") << "Стало: их получают из соседнего уровня."
                                    << "model in words only";
    // Has symbols but no link between them, unlike the row above, where «Стало:» has no symbol at
    // all; the two give different faults.
    QTest::newRow("no action after") << "Стало: П1 действует импульсами, П2 в паузах."
                                     << "the model after has no link";
}

void ContentPackTest::notationCheckFlags()
{
    QFETCH(QString, line);
    QFETCH(QString, fault);
    // A right line must give no fault at all, while a wrong one may give others besides the one
    // named.
    const QStringList faults = notation::notationFaults({line});
    if (fault.isEmpty())
        QCOMPARE(faults, QStringList());
    else
        QVERIFY2(faults.join(u'\n').contains(fault), qPrintable(faults.join(u'\n')));
}

namespace {

// The introduction and the descriptions of the standards; the training problems are not among
// them.
QStringList allTextFiles()
{
    QStringList files{QStringLiteral("STANDART/введение.txt")};
    for (const Standard &s : standards())
        files.append(QStringLiteral("STANDART/%1.txt").arg(s.code));
    return files;
}

// Runs one check over these texts. The check is passed as a plain function, so the notation and
// the typography tests share the reading and the reporting.
QStringList faultsInAllTexts(QStringList (*check)(const QStringList &))
{
    QStringList faults;
    for (const QString &file : allTextFiles()) {
        const auto lines = readers::readTextLines(file);
        // Counted as a fault, so a text that cannot be read does not pass as one without faults.
        if (!lines.ok()) {
            faults.append(file + QStringLiteral(": unreadable"));
            continue;
        }
        // "STANDART/" is 9 characters long; the report keeps just the file name.
        for (const QString &f : check(lines.value()))
            faults.append(file.mid(9) + u':' + f);
    }
    return faults;
}

} // namespace

void ContentPackTest::textsUseTheNotation()
{
    const QStringList faults = faultsInAllTexts(notation::notationFaults);
    // Each fault is printed on its own line before the check fails with their number; noquote
    // keeps the Cyrillic readable.
    for (const QString &f : faults)
        qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, listed above")));
}

void ContentPackTest::textsFollowTheTypography()
{
    QStringList faults = faultsInAllTexts(notation::typographyFaults);
    // The rule for ё holds in the pictures' words too.
    QDirIterator it(QStringLiteral(ORVANTA_SOURCE_DIR "/content/risunok"), {QStringLiteral("*.scene")});
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The scenes are read as UTF-8 and split here, unlike the texts of the pack, which go
        // through readTextLines.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString &f : notation::typographyFaults(lines)) {
            // The check applies its other rules to the scenes too, but their faults are dropped
            // here.
            if (f.contains(u"ё outside"))
                faults.append(QFileInfo(path).fileName() + u':' + f);
        }
    }
    for (const QString &f : faults)
        qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, listed above")));
}

namespace {

// The catalogue numbers a text names, as the introduction teaches to read
// them: "2.4.3." a standard, "2.1." or "группы 2.1" a group, "1.1.1.+1.1.6."
// and "2.2.2–2.2.4" a run of the catalogue, "стандарты 3 класса" a class
// (but not "номера 4-го класса"). A name that matches no standard goes to
// `unknown`.
QSet<QString> standardsNamedIn(const QString &text, QStringList *unknown = nullptr)
{
    QStringList numbers; // in catalogue order, without the final point
    for (const Standard &s : standards())
        numbers.append(s.number.chopped(1));
    QSet<QString> named;
    // The point after the prefix keeps numbers apart: "2.4.1" matches itself and anything below
    // it, but not "2.4.10".
    const auto within = [&](const QString &prefix) {
        QSet<QString> found;
        for (const QString &n : numbers) {
            if (n == prefix || n.startsWith(prefix + u'.'))
                found.insert(n);
        }
        return found;
    };
    // From "1.1.1.+1.1.6." it takes "1.1.1" and "1.1.6" without their final points; for a single
    // number the second capture is empty.
    static const QRegularExpression name(QStringLiteral("(\\d+(?:\\.\\d+)+)\\.?(?:[-+–](\\d+(?:\\.\\d+)+)\\.?)?"));
    for (auto it = name.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qsizetype from = numbers.indexOf(m.captured(1));
        const qsizetype to = numbers.indexOf(m.captured(2));
        QSet<QString> found;
        // A run takes the positions between its two ends in the catalogue, both included. If an
        // end is not a standard, or the second does not come after the first, nothing is found and
        // the name goes to `unknown`.
        if (!m.captured(2).isEmpty() && from >= 0 && to > from) {
            for (qsizetype i = from; i <= to; ++i)
                found.insert(numbers.at(i));
        } else if (m.captured(2).isEmpty()) {
            // A single name may be a standard or a group: "2.1" gives each number that starts with
            // "2.1.".
            found = within(m.captured(1));
        }
        if (found.isEmpty() && unknown)
            unknown->append(m.captured());
        named.unite(found);
    }
    // The word for standards has to stand directly before the digit, which is what leaves out
    // "номера 4-го класса".
    static const QRegularExpression wholeClass(QStringLiteral("стандарт\\S* (\\d)(?:-го)? класса"));
    for (auto it = wholeClass.globalMatch(text); it.hasNext();)
        named.unite(within(it.next().captured(1)));
    return named;
}

QStringList introductionLines()
{
    const auto lines = readers::readTextLines(QStringLiteral("STANDART/введение.txt"));
    // An unreadable introduction gives no lines; the tests that use it then fail because nothing
    // is named, not on an invalid value.
    return lines.ok() ? lines.value() : QStringList();
}

} // namespace

// The introduction says which standards have no Su-Field formula; the
// descriptions that say so must be exactly those.
void ContentPackTest::introductionNamesTheStandardsWithoutFormula()
{
    // The list of numbers may not contain a colon, so the match cannot start in an earlier clause
    // and run across one.
    static const QRegularExpression claim(QStringLiteral("У стандартов ([^:]*) вепольной формулы нет"));
    QString claimed;
    for (const QString &line : introductionLines()) {
        const auto m = claim.match(line);
        if (m.hasMatch())
            claimed = m.captured(1);
    }
    QVERIFY2(!claimed.isEmpty(), "the introduction no longer says which standards have no formula");
    QStringList without;
    for (const Standard &s : standards()) {
        const auto lines = readers::readTextLines(QStringLiteral("STANDART/%1.txt").arg(s.code));
        if (lines.value().join(u'\n').contains(QStringLiteral("Вепольной формулы нет")))
            without.append(s.number.chopped(1));
    }
    // The names are expanded first, so the introduction may write a group or a run while the
    // descriptions are counted one by one.
    QStringList named = standardsNamedIn(claimed).values();
    named.sort();
    without.sort();
    // Both lists are sorted as text before being joined, so the order does not matter and a
    // failure shows them side by side.
    QCOMPARE(named.join(QStringLiteral(", ")), without.join(QStringLiteral(", ")));
}

// Each standard is reached: the window recommends it at the end of some
// walk, or section 4 of the introduction tells when to open it. And every
// number a recommendation names is in the catalogue.
void ContentPackTest::everyStandardIsRecommendedOrPointedTo()
{
    // A report from the form during the walks fails the test. QFAIL returns from the lambda only,
    // so the walk in progress goes on after it.
    tk::Application().setReportHook([](const QString &text) { QFAIL(qPrintable(text)); });
    QSet<QString> recommendations;
    // Answer lists still to be tried, beginning with the empty one. A walk that has not ended puts
    // back two longer ones, with «Да» and with «Нет», so both branches of each question are
    // followed.
    QList<QList<bool>> open{{}};
    while (!open.isEmpty()) {
        const QList<bool> walk = open.takeLast();
        // Without this limit a question that leads back to itself would keep the list growing
        // without end.
        QVERIFY2(walk.size() <= 20, "a walk does not end");
        // Each walk starts on a new form and presses its buttons from the beginning, so nothing is
        // carried over from another branch.
        TForm12 form;
        for (const bool yes : walk) {
            if (yes)
                form.Button1Click();
            else
                form.Button2Click();
        }
        // The list box becomes visible when the walk has ended, and Label5 then holds the
        // recommendation; before that the form is still asking.
        if (form.ComboBox1.Visible()) {
            recommendations.insert(form.Label5.Caption());
            continue;
        }
        open.append(walk + QList<bool>{true});
        open.append(walk + QList<bool>{false});
    }
    tk::Application().setReportHook({});

    QSet<QString> reached;
    QStringList unknown;
    // The captions are kept in a set, so a recommendation reached by several walks is read once.
    for (const QString &r : recommendations)
        reached.unite(standardsNamedIn(r, &unknown));
    QCOMPARE(unknown.join(QStringLiteral(", ")), QString());

    // Section headings are written in capitals.
    bool inSection4 = false;
    for (const QString &line : introductionLines()) {
        // An item "4. " of a numbered list in ordinary letters is not taken for the heading, since
        // it differs from its capitals.
        const bool heading = line == line.toUpper();
        // The heading only switches the reading on; the numbers are gathered from the lines after
        // it, up to the heading of section 5.
        if (heading && line.startsWith(u"4. "))
            inSection4 = true;
        else if (heading && line.startsWith(u"5. "))
            break;
        else if (inSection4)
            reached.unite(standardsNamedIn(line));
    }
    QStringList unreached;
    for (const Standard &s : standards()) {
        // The gathered names have no final point, so the number is shortened before it is looked
        // up.
        if (!reached.contains(s.number.chopped(1)))
            unreached.append(s.number);
    }
    QCOMPARE(unreached.join(QStringLiteral(", ")), QString());
}

// The introduction's method compares one's own «Было:» with a standard's:
// every example of every description ends with its own model line.
void ContentPackTest::everyExampleEndsWithItsModel()
{
    QStringList bare;
    for (const Standard &s : standards()) {
        const QStringList lines = readers::readTextLines(QStringLiteral("STANDART/%1.txt").arg(s.code)).value();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith(u"Пример "))
                continue;
            // For an example on the last line this is an empty string, so the example is reported
            // and nothing is read past the end.
            const QString next = lines.value(i + 1);
            // Both parts have to be on the one line straight after the example; a model split over
            // two lines is reported.
            if (!next.startsWith(u"Было: ") || !next.contains(u" Стало: "))
                bare.append(s.number + u' ' + lines.at(i).section(u'.', 0, 0));
        }
    }
    QCOMPARE(bare.join(QStringLiteral(", ")), QString());
}

QTEST_MAIN(ContentPackTest)
#include "tst_content_pack.moc"
