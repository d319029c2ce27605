// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture is shown exactly as the whole picture decodes: the pane's
// pixels equal the top-left of the whole decoded picture stood upright,
// for real files and for every sampling, coding and orientation.
#include "fixtures.h"
#include "jpeg_recipes.h"
#include "readers/jpeg_picture.h"

#include <QFile>
#include <QTest>

using fixtures::JpegRecipe;

namespace {

// The size asked for in each decode here. The picture sizes in the tables are chosen around it.
const QSize Pane(316, 120);

// A missing corpus file ends the whole program through qFatal, so it can't pass for an empty
// picture or a skipped row. The folder is fixed when the test is built.
QByteArray corpusFile(const QString &name)
{
    QFile file(QStringLiteral(ORVANTA_TEST_CORPUS "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing %s", qPrintable(name));
    return file.readAll();
}

// Where the pane shown from the file differs from the top-left of the
// whole picture decoded and stood upright; empty when they are the same.
QString paneDifference(const QByteArray &bytes, const QImage &whole, int orientation)
{
    // A refusal is returned as text in place of a difference, so callers need only one check and
    // the failure message says at which step it went wrong.
    const auto picture = readers::JpegPicture::fromBytes(bytes);
    if (!picture.ok())
        return QStringLiteral("refused when loaded: ") + picture.error();
    const auto shown = picture.value().decodeTopLeft(Pane);
    if (!shown.ok())
        return QStringLiteral("not shown: ") + shown.error();
    // The whole picture comes in as stored and is turned here, while the pane is expected to come
    // out upright already.
    return fixtures::firstDifference(shown.value(), fixtures::uprightTopLeft(whole, orientation, Pane));
}

// Changes only the sampling factors; everything else stays at the recipe's defaults.
JpegRecipe sampled(int h, int v)
{
    JpegRecipe recipe;
    recipe.hSample = h;
    recipe.vSample = v;
    return recipe;
}

} // namespace

// Each comparison takes two paths from the same bytes. One loads the picture and decodes only its
// top-left pane; the other decodes the whole picture, turns it upright and cuts the same area. The
// results must match pixel for pixel, so a change in how the pane is decoded shows here even where
// the eye would see nothing.
class PictureExactnessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownAsTheWholeDecodes_data();
    void shownAsTheWholeDecodes();
    void refusedAsTheWholeDecodeRefuses();
    void turnedByExif_data();
    void turnedByExif();
    void unreadableOrientationShowsAsStored_data();
    void unreadableOrientationShowsAsStored();
    void progressiveBeyondTheDecoderMemory();
};

void PictureExactnessTest::shownAsTheWholeDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("orientation");

    // Ready-made files from the corpus, stored upright; the other rows are encoded on the spot.
    for (const char *name : {"testorig.jpg", "testimgint.jpg", "testimgari.jpg"})
        QTest::newRow(name) << corpusFile(QString::fromLatin1(name)) << 1;

    // Larger than the pane both ways, so the decoder has to stop partway through the rows and the
    // columns.
    const QImage wide = fixtures::photoLike(QSize(700, 400));
    // The two numbers are the horizontal and vertical sampling factors: 4:2:0 is 2 and 2, 4:2:2 is
    // halved only across, and 4:4:0 only down.
    const struct {
        const char *name;
        int h, v;
    } samplings[] = {{"4:4:4", 1, 1}, {"4:2:0", 2, 2}, {"4:2:2", 2, 1}, {"4:4:0", 1, 2}, {"4:1:1", 4, 1}};
    const struct {
        const char *name;
        // A function that edits a recipe, so each coding can be laid over each sampling: 5
        // samplings by 6 codings make 30 rows.
        std::function<void(JpegRecipe &)> set;
    } codings[] = {
        {"baseline", [](JpegRecipe &) {}},
        {"progressive", [](JpegRecipe &r) { r.progressive = true; }},
        {"scan per component", [](JpegRecipe &r) { r.scanPerComponent = true; }},
        {"arithmetic", [](JpegRecipe &r) { r.arithmetic = true; }},
        {"arithmetic progressive", [](JpegRecipe &r) { r.arithmetic = r.progressive = true; }},
        {"restart markers", [](JpegRecipe &r) { r.restartRows = 1; }},
    };
    for (const auto &sampling : samplings) {
        for (const auto &coding : codings) {
            // A new recipe for each pair, so that a flag set by one coding doesn't carry over into
            // the next.
            JpegRecipe recipe = sampled(sampling.h, sampling.v);
            coding.set(recipe);
            QTest::addRow("%s %s", sampling.name, coding.name) << fixtures::encodeJpeg(wide, recipe) << 1;
        }
    }
    JpegRecipe gray;
    gray.gray = true;
    QTest::newRow("grayscale") << fixtures::encodeJpeg(wide, gray) << 1;
    // The same recipe goes on to the second row with progressive coding added.
    gray.progressive = true;
    QTest::newRow("grayscale progressive") << fixtures::encodeJpeg(wide, gray) << 1;
    QTest::newRow("CMYK") << fixtures::jpeg(wide, fixtures::JpegKind::Cmyk) << 1;
    QTest::newRow("Adobe CMYK") << fixtures::jpeg(wide, fixtures::JpegKind::AdobeCmyk) << 1;

    // Files cut short: what there is, as the whole decode gives it, the
    // rest filled in as the decoder fills it.
    for (const bool progressive : {false, true}) {
        JpegRecipe recipe = sampled(2, 2);
        recipe.progressive = progressive;
        // Encoded once for each coding and then cut at five places, so the rows differ only in
        // where the data ends.
        const QByteArray whole = fixtures::encodeJpeg(fixtures::photoLike(QSize(700, 400)), recipe);
        for (const int percent : {30, 45, 60, 75, 90}) {
            // Multiplying before dividing keeps the cut exact to the byte. It falls wherever it
            // may, also in the middle of a scan, and the picture must still load and show.
            QTest::addRow("%s, cut short at %d%%", progressive ? "progressive" : "baseline", percent)
                << whole.left(whole.size() * percent / 100) << 1;
        }
    }

    // Sizes about the pane's and the units' edges.
    for (const QSize size : {QSize(317, 121), QSize(331, 135), QSize(200, 700), QSize(2000, 130), QSize(100, 50)}) {
        // 317 x 121 is one pixel more than the pane each way. At 4:2:0 a unit is 16 pixels square,
        // so 331 x 135 needs 21 by 9 units where the pane touches 20 by 8. The others are narrower
        // than the pane, much wider than it, and smaller both ways.
        for (const bool progressive : {false, true}) {
            JpegRecipe recipe = sampled(2, 2);
            recipe.progressive = progressive;
            QTest::addRow("%d x %d 4:2:0%s", size.width(), size.height(), progressive ? " progressive" : "")
                << fixtures::encodeJpeg(fixtures::photoLike(size), recipe) << 1;
        }
    }
}

void PictureExactnessTest::shownAsTheWholeDecodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, orientation);
    const QImage whole = fixtures::wholeDecode(bytes);
    // A null picture would leave nothing to compare with, so a row that the whole decode refuses
    // is a mistake in the table.
    QVERIFY(!whole.isNull());
    const QString difference = paneDifference(bytes, whole, orientation);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void PictureExactnessTest::refusedAsTheWholeDecodeRefuses()
{
    // 12 bits a sample: beyond an 8-bit decoder, in the header already.
    const QByteArray bytes = corpusFile(QStringLiteral("testorig12.jpg"));
    // First shows that the whole decode refuses the file too; the refusal expected below is then
    // the same behaviour and not a limit of the pane's reader.
    QVERIFY(fixtures::wholeDecode(bytes).isNull());
    const auto picture = readers::JpegPicture::fromBytes(bytes);
    // The refusal has to come when the file is loaded, before any pixels are asked for.
    QVERIFY(!picture.ok());
    QVERIFY(picture.error().startsWith(QStringLiteral("JPEG error #")));
}

void PictureExactnessTest::turnedByExif_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("orientation");
    const QImage photo = fixtures::photoLike(QSize(700, 400));
    const QImage narrow = fixtures::photoLike(QSize(90, 200));
    // Goes through all eight EXIF orientations, mirrored ones included, with five rows for each.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        for (const bool progressive : {false, true}) {
            JpegRecipe recipe = sampled(2, 2);
            recipe.progressive = progressive;
            const char *coding = progressive ? "progressive" : "baseline";
            // The tag says how to turn the picture, and the stored pixels stay as they were. The
            // same number goes into the row for turning the whole decode.
            QTest::addRow("%d, %s, Intel order", orientation, coding)
                << fixtures::withExifOrientation(fixtures::encodeJpeg(photo, recipe), orientation) << orientation;
            // The last argument selects Motorola byte order. The photo is 90 x 200, so on its side
            // it is 200 x 90 and the pane's area covers all of it.
            QTest::addRow("%d, %s, Motorola order, smaller than the pane", orientation, coding)
                << fixtures::withExifOrientation(fixtures::encodeJpeg(narrow, recipe), orientation, true)
                << orientation;
        }
        // Here colour is halved in one direction only, so a quarter turn changes which side is
        // halved. 4:2:0, halved both ways, can't show a mix-up of the two.
        QTest::addRow("%d, 4:2:2", orientation)
            << fixtures::withExifOrientation(fixtures::encodeJpeg(photo, sampled(2, 1)), orientation) << orientation;
    }
}

void PictureExactnessTest::turnedByExif()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, orientation);
    const QImage whole = fixtures::wholeDecode(bytes);
    const auto picture = readers::JpegPicture::fromBytes(bytes);
    QVERIFY2(picture.ok(), qPrintable(picture.error()));
    // Orientations 5 to 8 lay the picture on its side, so 700 x 400 must be reported as 400 x 700.
    // The size is checked apart from the pixels.
    QCOMPARE(picture.value().size(), orientation >= 5 ? whole.size().transposed() : whole.size());
    const QString difference = paneDifference(bytes, whole, orientation);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The rows start from one good file and most of them damage a single byte of its EXIF data. Where
// the orientation can't be read, the picture is shown as stored, and it is not refused.
void PictureExactnessTest::unreadableOrientationShowsAsStored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray plain = fixtures::encodeJpeg(fixtures::photoLike(QSize(400, 200)), sampled(2, 2));
    const QByteArray turned = fixtures::withExifOrientation(plain, 6);
    // The length is given because the marker holds zero bytes, at which a plain literal would end.
    // Six bytes further the TIFF header begins, and the offsets below count from there.
    const qsizetype tiff = turned.indexOf(QByteArray("Exif\0\0", 6)) + 6;
    QTest::newRow("no EXIF") << plain;
    // Valid orientations run from 1 to 8, so 0 and 9 lie just outside on either side.
    QTest::newRow("orientation 0") << fixtures::withExifOrientation(plain, 0);
    QTest::newRow("orientation 9") << fixtures::withExifOrientation(plain, 9);
    QByteArray badOrder = turned;
    // Writing into the copy detaches it, so the other rows still start from an undamaged file.
    badOrder[tiff] = 'X';
    QTest::newRow("unknown byte order") << badOrder;
    QByteArray farDirectory = turned;
    // The directory's offset is four bytes at 4, lowest byte first. Changing its second byte adds
    // 0x7F00, or 32512, and points far past the data.
    farDirectory[tiff + 5] = char(0x7F);
    QTest::newRow("directory beyond the segment") << farDirectory;
    QByteArray manyEntries = turned;
    // The number of entries is two bytes at 8, lowest first, so this adds 32512 entries. The real
    // ones still come first, and the orientation is found before the data runs out.
    manyEntries[tiff + 9] = char(0x7F);
    QTest::newRow("more entries than the segment holds, orientation still found") << manyEntries;
    // The orientation entry is the second, 12 bytes after the first at 10;
    // its type (SHORT, 3) at 24 and its count (1) at 26.
    QByteArray typedLong = turned;
    typedLong[tiff + 24] = char(4);
    QTest::newRow("orientation typed LONG") << typedLong;
    QByteArray twoValues = turned;
    twoValues[tiff + 26] = char(2);
    QTest::newRow("orientation with two values") << twoValues;
}

void PictureExactnessTest::unreadableOrientationShowsAsStored()
{
    QFETCH(QByteArray, bytes);
    // The expectation hangs on the row's name: the one containing «still found» is turned by 6 and
    // the others stay as stored. Renaming that row would change what is checked.
    const bool turned = QByteArray(QTest::currentDataTag()).contains("still found");
    const QString difference = paneDifference(bytes, fixtures::wholeDecode(bytes), turned ? 6 : 1);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void PictureExactnessTest::progressiveBeyondTheDecoderMemory()
{
    // 24 megapixels at 4:4:4: the whole picture's coefficients, 6 bytes a
    // pixel, are more than the decoder holds for a picture shown from its
    // top. Turned by its orientation, the photo's bottom rows come first and
    // the whole picture is held after all.
    const QImage tile = fixtures::photoLike(QSize(700, 400));
    JpegRecipe recipe;
    recipe.progressive = true;
    recipe.quality = 75;
    // The rows are asked for one at a time, so the 6000 x 4000 source is never held as one image.
    // The small photo is repeated across and down by taking the coordinates modulo its size.
    const QByteArray bytes = fixtures::encodeJpegRows(6000, 4000, recipe, [&](int y, unsigned char *rgb) {
        // Reading a line as QRgb needs an image with 32 bits a pixel.
        const QRgb *from = reinterpret_cast<const QRgb *>(tile.constScanLine(y % tile.height()));
        for (int x = 0; x < 6000; ++x, rgb += 3) {
            const QRgb pixel = from[x % tile.width()];
            rgb[0] = uchar(qRed(pixel));
            rgb[1] = uchar(qGreen(pixel));
            rgb[2] = uchar(qBlue(pixel));
        }
    });
    // 6000 * 4000 * 6 is 144,000,000 bytes. If the limit is ever raised to that or above, this
    // fails and asks for a larger picture, where the test would otherwise pass without reaching
    // the case it is for.
    QVERIFY(std::size_t(6000) * 4000 * 6 > readers::DecoderMemoryLimit);
    // Decoded once for all three orientations, since the EXIF tag leaves the stored pixels alone.
    const QImage whole = fixtures::wholeDecode(bytes);
    // Upright shows the first rows stored; 3 is a half turn and 6 a quarter turn, and both begin
    // at the photo's bottom edge.
    for (const int orientation : {1, 3, 6}) {
        const QByteArray file = orientation == 1 ? bytes : fixtures::withExifOrientation(bytes, orientation);
        const QString difference = paneDifference(file, whole, orientation);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("orientation %1: %2").arg(orientation).arg(difference)));
    }
}

QTEST_MAIN(PictureExactnessTest)
#include "tst_picture_exactness.moc"
