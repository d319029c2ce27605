// SPDX-License-Identifier: GPL-3.0-or-later
// The picture pane decodes in the background: a picture that takes long
// appears when it is ready while the window goes on answering, a failure
// is reported once, and a decoding overtaken by another choice is neither
// shown nor reported.
#include "fixtures.h"
#include "jpeg_recipes.h"
#include "toolkit/application.h"
#include "toolkit/image.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// A picture whose top-left takes long to decode: progressive, turned half
// round, so that the whole of it is decoded to give its bottom rows.
QByteArray slowPicture()
{
    static const QByteArray bytes = [] {
        const QImage tile = fixtures::photoLike(QSize(700, 400));
        fixtures::JpegRecipe recipe;
        recipe.hSample = recipe.vSample = 2;
        recipe.progressive = true;
        const QByteArray plain = fixtures::encodeJpegRows(4000, 3000, recipe, [&](int y, unsigned char *rgb) {
            const auto *from = reinterpret_cast<const QRgb *>(tile.constScanLine(y % tile.height()));
            for (int x = 0; x < 4000; ++x, rgb += 3) {
                rgb[0] = uchar(qRed(from[x % 700]));
                rgb[1] = uchar(qGreen(from[x % 700]));
                rgb[2] = uchar(qBlue(from[x % 700]));
            }
        });
        return fixtures::withExifOrientation(plain, 3);
    }();
    return bytes;
}

// The same, its last scan's header damaged: it fails near the end.
QByteArray slowFailingPicture()
{
    QByteArray bytes = slowPicture();
    bytes[fixtures::markerOffset(bytes, 0xDA, 10) + 4] = char(9);
    return bytes;
}

struct Pane {
    QWidget window;
    tk::TImage image{&window};
    QStringList reports;

    Pane()
    {
        tk::Application().setReportHook([this](const QString &text) { reports.append(text); });
        window.resize(400, 200);
        image.setBounds(0, 0, 316, 120);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("no window");
    }
    ~Pane() { tk::Application().setReportHook({}); }

    QImage shown() { return image.widget()->grab().toImage(); }
};

} // namespace

class PicturePaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void slowPictureAppearsWhenReady();
    void failureReportedOnceWhenReady();
    void overtakenDecodingNeitherShownNorReported_data();
    void overtakenDecodingNeitherShownNorReported();
    void twinUnreadOnOrdinaryScreen();
};

void PicturePaneTest::slowPictureAppearsWhenReady()
{
    fixtures::ContentFolder folder;
    folder.write(QStringLiteral("risunok/slow.jpg"), slowPicture());
    Pane pane;
    pane.image.LoadFromFile(QStringLiteral("risunok/slow.jpg"));
    pane.shown();
    QVERIFY(pane.image.Decoding());
    // The window goes on answering while the picture decodes.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(!pane.image.Decoding(), 30000);
    QVERIFY(ticks > 0);
    const QImage expected = fixtures::uprightTopLeft(fixtures::wholeDecode(slowPicture()), 3, QSize(316, 120));
    const QString difference = fixtures::firstDifference(pane.shown(), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(pane.reports, QStringList());
}

void PicturePaneTest::failureReportedOnceWhenReady()
{
    fixtures::ContentFolder folder;
    folder.write(QStringLiteral("risunok/bad.jpg"), slowFailingPicture());
    Pane pane;
    pane.image.LoadFromFile(QStringLiteral("risunok/bad.jpg"));
    pane.shown();
    QVERIFY(pane.image.Decoding());
    QTRY_VERIFY_WITH_TIMEOUT(!pane.image.Decoding(), 30000);
    for (int i = 0; i < 3; ++i) {
        pane.image.widget()->repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(pane.reports, QStringList{"JPEG error #11."});
}

void PicturePaneTest::overtakenDecodingNeitherShownNorReported_data()
{
    QTest::addColumn<QByteArray>("overtaken");
    QTest::newRow("would show") << slowPicture();
    QTest::newRow("would fail") << slowFailingPicture();
}

void PicturePaneTest::overtakenDecodingNeitherShownNorReported()
{
    QFETCH(QByteArray, overtaken);
    fixtures::ContentFolder folder;
    folder.write(QStringLiteral("risunok/first.jpg"), overtaken);
    folder.write(QStringLiteral("risunok/second.jpg"), fixtures::solidJpeg(316, 120, QColor(0, 200, 0)));
    Pane pane;
    pane.image.LoadFromFile(QStringLiteral("risunok/first.jpg"));
    pane.shown();
    QVERIFY(pane.image.Decoding());
    pane.image.LoadFromFile(QStringLiteral("risunok/second.jpg"));
    QVERIFY(!pane.image.Decoding());
    QCOMPARE(pane.shown().pixelColor(100, 60).green() > 180, true);
    // Long enough for the first decoding to have ended, had it gone on.
    QTest::qWait(1500);
    QCOMPARE(pane.reports, QStringList());
    QCOMPARE(pane.shown().pixelColor(100, 60).green() > 180, true);
}

void PicturePaneTest::twinUnreadOnOrdinaryScreen()
{
    fixtures::ContentFolder folder;
    folder.write(QStringLiteral("risunok/a.jpg"), fixtures::solidJpeg(316, 120, QColor(200, 30, 30)));
    folder.write(QStringLiteral("risunok/a@2x.jpg"), fixtures::solidJpeg(632, 240, QColor(30, 30, 200)));
    Pane pane;
    QCOMPARE(pane.image.widget()->devicePixelRatioF(), 1.0);
    pane.image.LoadFromFile(QStringLiteral("risunok/a.jpg"));
    QCOMPARE(pane.shown().pixelColor(100, 60).red() > 150, true);
}

QTEST_MAIN(PicturePaneTest)
#include "tst_picture_pane.moc"
