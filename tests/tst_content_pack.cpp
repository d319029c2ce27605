#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "content/jpeg_picture.h"
#include "content/text_file.h"
#include "toolkit/application.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct Standard {
    QString number; // "1.1.1."
    QString title;
    QString code;   // "1_1_1"
};

QList<Standard> standards()
{
    QList<Standard> list;
    for (const QString &entry : CatalogueEntries()) {
        if (entry.trimmed().isEmpty())
            continue;
        Standard s;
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
    QSet<QString> files{QStringLiteral("STANDART/введение.txt"), QStringLiteral("risunok/0_0_0_0.jpg")};
    QSet<QString> noPicture;
    for (int i = 1; i <= NoPictureFileCount; ++i)
        noPicture.insert(NoPictureFileName(i));
    for (const Standard &s : standards()) {
        files.insert(QStringLiteral("STANDART/%1.txt").arg(s.code));
        if (s.number.startsWith(u'3') || s.number.startsWith(u'5') || noPicture.contains(s.code + QStringLiteral(".txt")))
            continue;
        const QString base = s.number.left(5).replace(u'.', u'_');
        const int count = IllustrationCountOf(base).toInt();
        for (int n = 1; n <= count; ++n)
            files.insert(QStringLiteral("risunok/%1_%2.jpg").arg(base).arg(n));
    }
    return files;
}

QSet<QString> filesUnder(const QString &root)
{
    QSet<QString> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(root).relativeFilePath(it.next()));
    return files;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ContentPackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR))); }
    void everyFileAskedForIsThere();
    void nothingLeftOver();
    void textsAreCodePage1251WithCrLf();
    void picturesFitThePane();
    void descriptionsStartWithNumberAndTitle();
    void relatedStandardsExist();
    void trainingProblemsLeadToTheirRecommendations();
};

void ContentPackTest::everyFileAskedForIsThere()
{
    const QSet<QString> present = filesUnder(QStringLiteral("."));
    QStringList missing;
    for (const QString &file : expectedFiles()) {
        if (!present.contains(file))
            missing.append(file);
    }
    missing.sort();
    QCOMPARE(missing, QStringList());
    QCOMPARE(expectedFiles().size(), 84 + 1 + 37 + 1);
}

void ContentPackTest::nothingLeftOver()
{
    const QSet<QString> expected = expectedFiles();
    QStringList extra;
    for (const QString &file : filesUnder(QStringLiteral("."))) {
        if (!expected.contains(file))
            extra.append(file);
    }
    // Nor a source in the tree that nothing asks for.
    const QString sources = QStringLiteral(ORVANTA_SOURCE_DIR "/content");
    for (const QString &file : filesUnder(sources)) {
        QString built = file;
        built.replace(QStringLiteral(".scene"), QStringLiteral(".jpg"));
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
        QVERIFY2(bytes.size() <= content::MemoCapacity, qPrintable(file));
        QVERIFY2(bytes.count('\n') == bytes.count("\r\n") && bytes.count('\r') == bytes.count("\r\n"),
                 qPrintable(file + QStringLiteral(": line ends other than CR LF")));
        // 0x98 is the one byte the code page leaves unassigned.
        QVERIFY2(!bytes.contains('\x98'), qPrintable(file));
    }
}

void ContentPackTest::picturesFitThePane()
{
    for (const QString &file : expectedFiles()) {
        if (!file.endsWith(u".jpg"))
            continue;
        const auto picture = content::JpegPicture::fromBytes(bytesOf(file));
        QVERIFY2(picture.ok(), qPrintable(file + QStringLiteral(": ") + picture.error()));
        const QSize size = picture.value().size();
        QVERIFY2(size.width() <= 316 && size.height() <= 120 && !size.isEmpty(), qPrintable(file));
        const auto image = picture.value().decodeTopLeft(QSize(316, 120));
        QVERIFY2(image.ok() && image.value().size() == size, qPrintable(file));
    }
}

void ContentPackTest::descriptionsStartWithNumberAndTitle()
{
    for (const Standard &s : standards()) {
        const QString path = QStringLiteral("STANDART/%1.txt").arg(s.code);
        const auto lines = content::readTextLines(path);
        QVERIFY2(lines.ok(), qPrintable(path));
        QCOMPARE(lines.value().value(0), s.number + u' ' + s.title);
        QVERIFY2(lines.value().join(u'\n').size() > 800, qPrintable(path + QStringLiteral(" is too short")));
    }
}

void ContentPackTest::relatedStandardsExist()
{
    QSet<QString> numbers;
    for (const Standard &s : standards())
        numbers.insert(s.number);
    const QRegularExpression number(QStringLiteral("\\d(\\.\\d+){2,3}\\."));
    for (const Standard &s : standards()) {
        const auto lines = content::readTextLines(QStringLiteral("STANDART/%1.txt").arg(s.code));
        const QStringList related = lines.value().filter(QRegularExpression(QStringLiteral("^Связанные стандарты:")));
        QVERIFY2(related.size() == 1, qPrintable(s.number));
        auto it = number.globalMatch(related.first());
        QVERIFY2(it.hasNext(), qPrintable(s.number));
        while (it.hasNext()) {
            const QString n = it.next().captured();
            QVERIFY2(numbers.contains(n), qPrintable(s.number + QStringLiteral(" names ") + n));
        }
    }
}

// Each problem's answers, replayed on the program's own questionnaire,
// must end in the recommendation that the problem states.
void ContentPackTest::trainingProblemsLeadToTheirRecommendations()
{
    tk::Application().setReportHook([](const QString &text) { QFAIL(qPrintable(text)); });
    const auto lines = content::readTextLines(QStringLiteral("STANDART/введение.txt"));
    QVERIFY(lines.ok());
    int problems = 0;
    QString answers;
    for (const QString &line : lines.value()) {
        if (line.startsWith(u"Задача "))
            ++problems;
        if (line.startsWith(u"Ответы: "))
            answers = line.mid(8);
        if (!line.startsWith(u"Рекомендация: "))
            continue;
        QVERIFY2(!answers.isEmpty(), qPrintable(line));
        TForm12 form;
        for (const QString &a : answers.split(QStringLiteral(", "))) {
            QVERIFY2(!form.ComboBox1.Visible(), qPrintable(QStringLiteral("the walk ends early: ") + answers));
            QVERIFY2(a == u"Да" || a == u"Нет", qPrintable(answers));
            if (a == u"Да")
                form.Button1Click();
            else
                form.Button2Click();
        }
        QVERIFY2(form.ComboBox1.Visible(), qPrintable(QStringLiteral("the walk does not end: ") + answers));
        QCOMPARE(form.Label5.Caption(), line.mid(14));
        answers.clear();
    }
    QVERIFY2(problems >= 10, qPrintable(QString::number(problems)));
    tk::Application().setReportHook({});
}

QTEST_MAIN(ContentPackTest)
#include "tst_content_pack.moc"
