// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "jpeg_recipes.h"
#include "readers/code_page_1251.h"
#include "readers/jpeg_picture.h"
#include "readers/picture_file.h"
#include "readers/raw_picture.h"
#include "readers/text_file.h"
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/image.h"
#include "toolkit/memo.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using fixtures::JpegKind;

// Tests the readers for texts and pictures and the two widgets that load files, TMemo and TImage.
// The file and JPEG readers return a value or an error text, while the widgets throw tk::Error and
// keep what they showed before. A JPEG passes through two stages: loading may refuse it, and
// decoding the top-left pane comes later, so some faults appear only when the picture is drawn.
// Tests that touch files first create a fixtures::ContentFolder and then use the same relative
// paths for writing and reading.
class ContentReadersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codePage1251_data();
    void codePage1251();
    void codePage1251AsQtKnowsIt();
    void lineEnds_data();
    void lineEnds();
    void textFailures_data();
    void textFailures();
    void specialFilesCannotBeOpened_data();
    void specialFilesCannotBeOpened();
    void memoKeepsTextOnFailure();
    void fileChangedOnDisk();

    void headerErrors_data();
    void headerErrors();
    void colourSpaces_data();
    void colourSpaces();
    void decodesOnlyThePane_data();
    void decodesOnlyThePane();
    void truncatedIsFilledIn();
    void hugePictures_data();
    void hugePictures();
    void extensions_data();
    void extensions();
    void faultInDataReportedOnceAtFirstDrawing_data();
    void faultInDataReportedOnceAtFirstDrawing();
    void imageKeepsPictureOnFailure();
    void rawPictureKeepsEveryPixel();
    void rawPictureFaults_data();
    void rawPictureFaults();
};

void ContentReadersTest::codePage1251_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QChar>("character");

    // The rows take the edges of the table: the last ASCII byte, the first above it, both ends of
    // А to Я and of а to я, and signs scattered between them. Ё and ё sit outside the letter runs,
    // at 0xA8 and 0xB8.
    const struct {
        const char *name;
        int byte;
        char16_t character;
    } rows[] = {
        {"NUL", 0x00, u'\0'},
        {"last ASCII", 0x7F, u'\x7F'},
        {"Ђ, the first above ASCII", 0x80, u'Ђ'},
        {"euro sign", 0x88, u'€'},
        {"em dash", 0x97, u'—'},
        {"unassigned 0x98 kept as U+0098", 0x98, u'\x98'},
        {"no-break space", 0xA0, u'\xA0'},
        {"Ё", 0xA8, u'Ё'},
        {"left guillemet", 0xAB, u'«'},
        {"ё", 0xB8, u'ё'},
        {"numero sign", 0xB9, u'№'},
        {"right guillemet", 0xBB, u'»'},
        {"А", 0xC0, u'А'},
        {"Я", 0xDF, u'Я'},
        {"а", 0xE0, u'а'},
        {"я", 0xFF, u'я'},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.byte << QChar(row.character);
}

void ContentReadersTest::codePage1251()
{
    QFETCH(int, byte);
    QFETCH(QChar, character);
    // The brackets show that one byte becomes exactly one character and leaves its neighbours
    // alone. The length is passed because the 0x00 row puts a NUL in the middle, where a length
    // found by searching would stop.
    const char bytes[] = {'<', char(byte), '>'};
    QCOMPARE(readers::decodeCodePage1251(QByteArrayView(bytes, 3)),
             QStringLiteral("<") + character + QStringLiteral(">"));
}

// Where Qt's decoder knows the code page (with ICU, as on Linux), the two
// agree on every byte.
void ContentReadersTest::codePage1251AsQtKnowsIt()
{
    QStringDecoder qt("windows-1251", QStringDecoder::Flag::Stateless);
    if (!qt.isValid())
        QSKIP("Qt's decoder does not know code page 1251 here (no ICU)");
    QByteArray all(256, '\0');
    // Each byte stands at the index equal to its value, so a mismatch at an index names the byte,
    // printed in hex: index 152 shows as 98. This relies on one character per byte from both
    // decoders.
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = char(byte);
    const QString expected = qt.decode(all);
    const QString decoded = readers::decodeCodePage1251(all);
    for (int byte = 0; byte < 256; ++byte)
        QVERIFY2(decoded.at(byte) == expected.at(byte), qPrintable(QString::number(byte, 16)));
}

void ContentReadersTest::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("no line end") << QByteArray("a") << QStringList{"a"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
    // CR LF is one line end, but in the reverse order each character ends a line, which leaves an
    // empty line between them.
    QTest::newRow("LF then CR is two") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n\r\nb") << QStringList{"a", "", "", "b"};
    // The length is given so that the bytes after the NUL reach the decoder; without it the
    // literal would be cut there and the row would show nothing.
    QTest::newRow("NUL ends the text") << QByteArray("a\r\nb\0c\r\nd", 10) << QStringList{"a", "b"};
    QTest::newRow("NUL first") << QByteArray("\0abc", 4) << QStringList();
    QTest::newRow("code page 1251") << fixtures::cp1251(QStringLiteral("Веполь «полный» — ё\r\n№1"))
                                    << QStringList{"Веполь «полный» — ё", "№1"};
    // A UTF-8 byte-order mark is three ordinary characters here.
    QTest::newRow("no byte-order mark") << QByteArray("\xEF\xBB\xBFx") << QStringList{"п»їx"};
}

void ContentReadersTest::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QTEST(readers::decodeTextLines(bytes), "lines");
}

void ContentReadersTest::textFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Sixteen bytes, the same as the limit textFailures passes to readTextLines: this fills it
    // exactly, and one more byte exceeds it.
    const QByteArray full(16, 'x');
    QTest::newRow("missing") << "STANDART/none.txt" << QByteArray() << "Cannot open file STANDART/none.txt";
    QTest::newRow("a folder") << "STANDART" << QByteArray() << "Cannot open file STANDART";
    QTest::newRow("one past capacity") << "STANDART/big.txt" << full + 'x' << "Text exceeds memo capacity";
    QTest::newRow("at capacity") << "STANDART/full.txt" << full << "";
    // The file holds 8 + 1 + 16 = 25 bytes, over the limit, but the NUL ends the text after 8, so
    // it is the text that is measured and not the file.
    QTest::newRow("NUL before the excess") << "STANDART/with-nul.txt" << QByteArray(8, 'x') + '\0' + full << "";
}

void ContentReadersTest::textFailures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    fixtures::ContentFolder folder;
    if (!bytes.isEmpty())
        folder.write(path, bytes);
    const auto lines = readers::readTextLines(path, 16);
    QCOMPARE(lines.ok(), error.isEmpty());
    if (!lines.ok())
        QCOMPARE(lines.error(), error);
}

void ContentReadersTest::specialFilesCannotBeOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::newRow("pipe as a text") << "pipe"
                                    << "STANDART/1_1_1.txt";
    QTest::newRow("pipe as a picture") << "pipe"
                                       << "risunok/1_1_1_1.jpg";
    QTest::newRow("device as a text") << "device"
                                      << "STANDART/1_1_2.txt";
    QTest::newRow("device as a picture") << "device"
                                         << "risunok/1_1_2_1.jpg";
}

// A pipe or a device under a content name would block the window or never
// end; it is refused like a missing file.
void ContentReadersTest::specialFilesCannotBeOpened()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(QString, path);
    fixtures::ContentFolder folder;
    int writer = -1;
    if (kind == u"pipe") {
        // The folders STANDART and risunok must already exist in the content folder, since mkfifo
        // and link create only the last part of a path.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // Held open here, so that a reader that wrongly opens the pipe gets
        // an empty read instead of hanging the test.
        writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);
    } else {
        // The path is a symbolic link, so the reader has to judge what it leads to. /dev/zero
        // gives bytes without end, and reading it to the end would not finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    const QString error
        = path.endsWith(u".txt") ? readers::readTextLines(path).error() : readers::loadPictureFile(path).error();
    // Closed before the comparison, because a failing QCOMPARE returns at once and would leave the
    // descriptor open.
    if (writer >= 0)
        ::close(writer);
    QCOMPARE(error, QStringLiteral("Cannot open file ") + path);
#else
    QSKIP("pipes and devices in the file system are a Unix matter");
#endif
}

void ContentReadersTest::memoKeepsTextOnFailure()
{
    fixtures::ContentFolder folder;
    QWidget window;
    tk::TMemo memo(&window);
    folder.write(QStringLiteral("STANDART/a.txt"), "first\r\nsecond");
    memo.LoadFromFile(QStringLiteral("STANDART/a.txt"));
    QCOMPARE(memo.Lines(), QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    // b.txt was never written, so the load throws. The old text may be replaced only after a
    // successful read, which is why the lines of a.txt must still be there.
    QVERIFY_THROWS_EXCEPTION(tk::Error, memo.LoadFromFile(QStringLiteral("STANDART/b.txt")));
    QCOMPARE(memo.Lines(), QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    folder.write(QStringLiteral("STANDART/empty.txt"), QByteArray());
    memo.LoadFromFile(QStringLiteral("STANDART/empty.txt"));
    QCOMPARE(memo.Text(), QString());
}

void ContentReadersTest::fileChangedOnDisk()
{
    fixtures::ContentFolder folder;
    QWidget window;
    tk::TMemo memo(&window);
    folder.write(QStringLiteral("STANDART/a.txt"), "old");
    memo.LoadFromFile(QStringLiteral("STANDART/a.txt"));
    // The second load uses the same name with new bytes on disk, so a result remembered by path
    // would still show the old text.
    folder.write(QStringLiteral("STANDART/a.txt"), "new");
    memo.LoadFromFile(QStringLiteral("STANDART/a.txt"));
    QCOMPARE(memo.Text(), QStringLiteral("new"));
}

void ContentReadersTest::headerErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The error expected from fromBytes; atDrawing holds the one from decodeTopLeft. An empty
    // string stands for success, and where loading fails atDrawing is not looked at.
    QTest::addColumn<QString>("atLoad");
    QTest::addColumn<QString>("atDrawing");

    const QByteArray good = fixtures::solidJpeg(16, 16, Qt::red);
    QTest::newRow("not a JPEG") << QByteArray("GIF89a....") << "JPEG error #53"
                                << "";
    QTest::newRow("empty: accepted, fails when drawn") << QByteArray() << ""
                                                       << "JPEG error #42";
    QTest::newRow("no image after the header") << good.left(20) << "JPEG error #51"
                                               << "";
    QTest::newRow("good") << good << ""
                          << "";
}

void ContentReadersTest::headerErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, atLoad);
    QFETCH(QString, atDrawing);
    auto picture = readers::JpegPicture::fromBytes(bytes);
    QCOMPARE(picture.ok(), atLoad.isEmpty());
    if (!picture.ok()) {
        QCOMPARE(picture.error(), atLoad);
        return;
    }
    const auto image = picture.value().decodeTopLeft(QSize(316, 120));
    QCOMPARE(image.ok(), atDrawing.isEmpty());
    if (!image.ok())
        QCOMPARE(image.error(), atDrawing);
}

void ContentReadersTest::colourSpaces_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("RGB") << int(JpegKind::Rgb) << QColor(200, 40, 90);
    QTest::newRow("progressive") << int(JpegKind::Progressive) << QColor(30, 160, 220);
    QTest::newRow("grayscale") << int(JpegKind::Gray) << QColor(128, 128, 128);
    QTest::newRow("CMYK") << int(JpegKind::Cmyk) << QColor(200, 40, 90);
    QTest::newRow("Adobe CMYK") << int(JpegKind::AdobeCmyk) << QColor(30, 160, 220);
}

void ContentReadersTest::colourSpaces()
{
    QFETCH(int, kind);
    QFETCH(QColor, colour);
    auto picture = readers::JpegPicture::fromBytes(fixtures::solidJpeg(24, 24, colour, JpegKind(kind)));
    QVERIFY(picture.ok());
    const auto image = picture.value().decodeTopLeft(QSize(316, 120));
    QVERIFY(image.ok());
    const QColor shown = image.value().pixelColor(12, 12);
    // JPEG loses a little colour, so each channel may be off by up to 7. The pixel read lies in
    // the middle of the 24 by 24 picture.
    QVERIFY2(qAbs(shown.red() - colour.red()) < 8 && qAbs(shown.green() - colour.green()) < 8
                 && qAbs(shown.blue() - colour.blue()) < 8,
             qPrintable(shown.name() + QStringLiteral(" for ") + colour.name()));
}

void ContentReadersTest::decodesOnlyThePane_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("decoded");
    // Each side of the result is the smaller of the picture's and the pane's: 50 by 900 against
    // 316 by 120 gives 50 by 120. Nothing is scaled to fit.
    QTest::newRow("smaller than the pane") << QSize(100, 50) << QSize(100, 50);
    QTest::newRow("exactly the pane") << QSize(316, 120) << QSize(316, 120);
    QTest::newRow("wider and taller") << QSize(1000, 700) << QSize(316, 120);
    QTest::newRow("narrow and tall") << QSize(50, 900) << QSize(50, 120);
}

void ContentReadersTest::decodesOnlyThePane()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, decoded);
    QImage source(picture, QImage::Format_RGB32);
    source.fill(Qt::white);
    // A mark at the top-left corner, which the pane must show in place.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            source.setPixelColor(x, y, Qt::black);
    auto jpeg = readers::JpegPicture::fromBytes(fixtures::jpeg(source));
    QVERIFY(jpeg.ok());
    QCOMPARE(jpeg.value().size(), picture);
    const auto image = jpeg.value().decodeTopLeft(QSize(316, 120));
    QVERIFY(image.ok());
    QCOMPARE(image.value().size(), decoded);
    // These two pixels tell cropping from scaling. The mark is 8 pixels wide and high, so (3, 3)
    // is black and (20, 20) white. Were 1000 by 700 squeezed into 316 by 120, the mark would
    // shrink to about 2.5 by 1.4 pixels and (3, 3) would be white.
    QVERIFY(qGray(image.value().pixel(3, 3)) < 40);
    QVERIFY(qGray(image.value().pixel(20, 20)) > 215);
}

void ContentReadersTest::truncatedIsFilledIn()
{
    QImage source(200, 200, QImage::Format_RGB32);
    source.fill(QColor(10, 200, 10));
    const QByteArray whole = fixtures::jpeg(source);
    auto picture = readers::JpegPicture::fromBytes(whole.left(whole.size() / 2));
    QVERIFY(picture.ok());
    const auto image = picture.value().decodeTopLeft(QSize(316, 120));
    QVERIFY(image.ok());
    // The width of 200 fits the pane and the height is cut to 120. Only the size is checked, not
    // what fills the lost rows.
    QCOMPARE(image.value().size(), QSize(200, 120));
}

void ContentReadersTest::hugePictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("atLoad");
    // A small file that claims a huge size. A baseline picture is decoded
    // a row at a time: only the top rows are read, the rest is filled in.
    // One that must be read through to its end (progressive, or turned so
    // that its bottom rows come first) is refused when the file cannot
    // hold the size it claims, before anything is decoded.
    const auto claiming = [](QByteArray bytes, int side) { return fixtures::withClaimedSize(bytes, side, side); };
    // Both sources are really 64 by 64; only the size they claim is altered. At 65000 a side that
    // is 4,225,000,000 pixels, about 17 GB at four bytes each, so holding the whole picture is out
    // of the question.
    const QByteArray baseline = fixtures::solidJpeg(64, 64, Qt::blue);
    const QByteArray progressive = fixtures::solidJpeg(64, 64, Qt::blue, JpegKind::Progressive);
    QTest::newRow("baseline 65000") << claiming(baseline, 65000) << 65000 << "";
    QTest::newRow("progressive 65000") << claiming(progressive, 65000) << 65000 << "JPEG error #43";
    QTest::newRow("progressive 65500") << claiming(progressive, 65500) << 65500 << "JPEG error #43";
    // Even 3000 a side is refused, so it is the amount of data that decides and not a limit on the
    // size.
    QTest::newRow("progressive 3000") << claiming(progressive, 3000) << 3000 << "JPEG error #43";
    QTest::newRow("baseline 65000 turned a quarter")
        << fixtures::withExifOrientation(claiming(baseline, 65000), 6) << 65000 << "JPEG error #43";
    // Mirroring left to right keeps the stored top rows on top, so unlike the quarter turn above
    // it needs no more than those.
    QTest::newRow("baseline 65000 mirrored: top rows only")
        << fixtures::withExifOrientation(claiming(baseline, 65000), 2) << 65000 << "";
    // Arithmetic coding can spend less than a bit on a block; such a file
    // is read within the decoder's memory and filled in.
    fixtures::JpegRecipe arithmetic;
    arithmetic.arithmetic = arithmetic.progressive = true;
    QImage blue(64, 64, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // The same claim that fails for the progressive file above loads here, as the size check
    // cannot assume as many bytes for this coding.
    QTest::newRow("arithmetic progressive 65500")
        << claiming(fixtures::encodeJpeg(blue, arithmetic), 65500) << 65500 << "";
}

void ContentReadersTest::hugePictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, side);
    QFETCH(QString, atLoad);
    auto picture = readers::JpegPicture::fromBytes(bytes);
    QCOMPARE(picture.ok(), atLoad.isEmpty());
    if (!picture.ok()) {
        QCOMPARE(picture.error(), atLoad);
        return;
    }
    QCOMPARE(picture.value().size(), QSize(side, side));
    const auto image = picture.value().decodeTopLeft(QSize(316, 120));
    QVERIFY2(image.ok(), qPrintable(image.error()));
    QCOMPARE(image.value().size(), QSize(316, 120));
}

void ContentReadersTest::extensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("jpg") << "a.jpg"
                         << "";
    QTest::newRow("JPG") << "b.JPG"
                         << "";
    QTest::newRow("jpeg") << "c.jpeg"
                          << "";
    QTest::newRow("Jpeg") << "d.Jpeg"
                          << "";
    QTest::newRow("bmp") << "e.bmp"
                         << "Unknown picture file extension (.bmp)";
}

void ContentReadersTest::extensions()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    fixtures::ContentFolder folder;
    // Every row gets the same valid JPEG, so the name alone decides. The bmp row is refused
    // although its bytes could be decoded.
    folder.write(name, fixtures::solidJpeg(8, 8, Qt::green));
    const auto picture = readers::loadPictureFile(name);
    QCOMPARE(picture.ok(), error.isEmpty());
    if (!picture.ok())
        QCOMPARE(picture.error(), error);
}

void ContentReadersTest::faultInDataReportedOnceAtFirstDrawing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("reports");
    // The second scan's header is read only when the data are decoded.
    QByteArray badScan = fixtures::solidJpeg(64, 64, Qt::red, JpegKind::Progressive);
    // From the start of the second scan's marker, two marker bytes and two length bytes lead to
    // the number of components in the scan. JPEG allows 1 to 4, so 9 makes that header invalid
    // while everything before it stays intact.
    badScan[fixtures::markerOffset(badScan, 0xDA, 2) + 4] = char(9);
    QTest::newRow("empty") << QByteArray() << QStringList{"JPEG error #42."};
    QTest::newRow("good") << fixtures::solidJpeg(16, 16, Qt::red) << QStringList();
    const QByteArray whole = fixtures::solidJpeg(200, 200, Qt::red);
    QTest::newRow("truncated") << whole.left(fixtures::markerOffset(whole, 0xDA, 1) + 30) << QStringList();
    QTest::newRow("bad second scan") << badScan << QStringList{"JPEG error #11."};
}

void ContentReadersTest::faultInDataReportedOnceAtFirstDrawing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, reports);
    fixtures::ContentFolder folder;
    folder.write(QStringLiteral("risunok/p.jpg"), bytes);
    QStringList seen;
    tk::Application().setReportHook([&](const QString &text) { seen.append(text); });

    QWidget window;
    window.resize(400, 200);
    tk::TImage image(&window);
    image.setBounds(0, 0, 316, 120);
    image.LoadFromFile(QStringLiteral("risunok/p.jpg"));
    // Loading must stay silent even for the broken files, as their data have not been decoded yet.
    QCOMPARE(seen, QStringList());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the window draws the image, and each repaint draws it again at once. A fault
    // reported at every drawing would appear several times in seen, but the rows expect one entry
    // at most.
    for (int i = 0; i < 3; ++i) {
        image.widget()->repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(seen, reports);
    // The hook refers to the local list seen, so it is taken out before the list is gone.
    tk::Application().setReportHook({});
}

void ContentReadersTest::imageKeepsPictureOnFailure()
{
    fixtures::ContentFolder folder;
    folder.write(QStringLiteral("risunok/a.jpg"), fixtures::solidJpeg(40, 30, Qt::red));
    folder.write(QStringLiteral("risunok/bad.jpg"), "not a picture");
    QWidget window;
    tk::TImage image(&window);
    image.LoadFromFile(QStringLiteral("risunok/a.jpg"));
    // The macros return from the lambda only, so after a failed check the remaining paths are
    // still tried. Reaching QFAIL means that the load did not throw.
    const auto failsWith = [&](const QString &path, const QString &message) {
        try {
            image.LoadFromFile(path);
        } catch (const tk::Error &error) {
            QCOMPARE(error.message(), message);
            return;
        }
        QFAIL("no error");
    };
    failsWith(QStringLiteral("risunok/none.jpg"), QStringLiteral("Cannot open file risunok/none.jpg"));
    failsWith(QStringLiteral("risunok/bad.jpg"), QStringLiteral("JPEG error #53"));
    QDir().mkpath(QStringLiteral("risunok/folder.jpg"));
    failsWith(QStringLiteral("risunok/folder.jpg"), QStringLiteral("Cannot open file risunok/folder.jpg"));
    QCOMPARE(image.FileName(), QStringLiteral("risunok/a.jpg"));
    QCOMPARE(image.PictureSize(), QSize(40, 30));
}

void ContentReadersTest::rawPictureKeepsEveryPixel()
{
    // Opaque and with alpha, including a pixel whose alpha is neither 0
    // nor 255, and an odd width.
    QImage opaque(5, 3, QImage::Format_RGB32);
    QImage alpha(5, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            opaque.setPixel(x, y, qRgb(x * 50, y * 80, 7));
            // The format stores premultiplied colours, so the pixel is converted first. Alpha runs
            // 0, 60, 120, 180, 240 across a row.
            alpha.setPixel(x, y, qPremultiply(qRgba(x * 50, y * 80, 200, x * 60)));
        }
    }
    for (const QImage &image : {opaque, alpha}) {
        const QByteArray bytes = readers::rawPictureBytes(image);
        // The header is 17 bytes: 8 before the width, 4 for the width, 4 for the height and 1 for
        // the kind. The 15 pixels follow at 4 bytes each without padding, which gives 77 in all.
        QCOMPARE(bytes.size(), 8 + 9 + 5 * 3 * 4);
        const auto read = readers::rawPictureFromBytes(bytes);
        QVERIFY(read);
        QCOMPARE(read->format(), image.format());
        QCOMPARE(*read, image);
    }
}

void ContentReadersTest::rawPictureFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray good = readers::rawPictureBytes(image);
    const auto withByte = [&](int at, char value) {
        QByteArray bytes = good;
        bytes[at] = value;
        return bytes;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(17);
    // Together with the next row this pins the length: it must equal what width and height call
    // for, neither less nor more.
    QTest::newRow("one pixel short") << good.chopped(4);
    QTest::newRow("a byte too many") << good + 'x';
    QTest::newRow("another magic") << withByte(0, 'X');
    QTest::newRow("zero width") << withByte(8, 0);
    QTest::newRow("unknown kind") << withByte(16, 'Q');
    // 65,536 by 2: a side beyond any picture, with as many bytes as it claims.
    QByteArray wide = good.left(17);
    // The width is stored with its lowest byte first, so clearing byte 8 and setting byte 10 turns
    // 2 into 65,536. The pixels appended below, 65536 × 2 × 4 = 524,288 bytes, make the length
    // right, so only a limit on the side can refuse it.
    wide[8] = 0;
    wide[10] = 1;
    QTest::newRow("too wide") << wide + QByteArray(65536 * 2 * 4, '\0');
}

void ContentReadersTest::rawPictureFaults()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!readers::rawPictureFromBytes(bytes));
}

// The memo and image tests create widgets, which need a full application and not a core one.
QTEST_MAIN(ContentReadersTest)
#include "tst_content_readers.moc"
