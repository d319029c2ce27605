// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of twice the density a picture file's twin drawn at 2x is
// shown, when it belongs to the picture; otherwise the picture is scaled.
#include "fixtures.h"
#include "jpeg_recipes.h"
#include "readers/jpeg_picture.h"
#include "readers/picture_twin.h"
#include "toolkit/image.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QWidget>

class PictureTwinsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twinShownWhenItBelongs_data();
    void twinShownWhenItBelongs();
};

void PictureTwinsTest::twinShownWhenItBelongs_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("twinSize");
    QTest::addColumn<int>("twinAgeSeconds");
    QTest::addColumn<bool>("twinShown");
    const QString illustration = QStringLiteral("risunok/1_1_1_1.jpg");
    QTest::newRow("twin") << illustration << QSize(632, 240) << 0 << true;
    QTest::newRow("upper-case extension") << QStringLiteral("risunok/a.JPG") << QSize(632, 240) << 0 << true;
    QTest::newRow("twin of another size") << illustration << QSize(600, 240) << 0 << false;
    QTest::newRow("twin drawn seconds before") << illustration << QSize(632, 240) << 30 << true;
    QTest::newRow("picture replaced after its twin") << illustration << QSize(632, 240) << 3600 << false;
    QTest::newRow("no twin: the picture scaled") << illustration << QSize() << 0 << false;
}

void PictureTwinsTest::twinShownWhenItBelongs()
{
    QFETCH(QString, picture);
    QFETCH(QSize, twinSize);
    QFETCH(int, twinAgeSeconds);
    QFETCH(bool, twinShown);
    fixtures::ContentFolder folder;
    folder.write(picture, fixtures::solidJpeg(316, 120, QColor(200, 30, 30)));
    // The twin is blue with a mark in each corner, so that a twin drawn at
    // any size but its own, or moved, shows.
    QByteArray twinBytes;
    if (twinSize.isValid()) {
        QImage drawn(twinSize, QImage::Format_RGB32);
        drawn.fill(QColor(30, 30, 200));
        QPainter painter(&drawn);
        painter.fillRect(0, 0, 24, 24, QColor(30, 200, 30));
        painter.fillRect(twinSize.width() - 24, twinSize.height() - 24, 24, 24, QColor(240, 240, 40));
        painter.end();
        twinBytes = fixtures::jpeg(drawn);
        const QString twin = readers::twinPath(picture);
        QVERIFY(twin.endsWith(QStringLiteral("@2x.") + picture.section(u'.', -1)));
        folder.write(twin, twinBytes);
        QFile file(folder.path(twin));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-twinAgeSeconds), QFileDevice::FileModificationTime));
    }
    QWidget window;
    window.resize(400, 200);
    tk::TImage image(&window);
    image.setBounds(0, 0, 316, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(image.widget()->devicePixelRatioF(), 2.0);
    image.LoadFromFile(picture);
    QCOMPARE(image.PictureSize(), QSize(316, 120));
    // The first drawing starts the decoding; a busy machine may not finish
    // it within that drawing.
    image.widget()->grab();
    QTRY_VERIFY_WITH_TIMEOUT(!image.Decoding(), 30000);
    const QImage shown = image.widget()->grab().toImage();
    QCOMPARE(shown.size(), QSize(632, 240));
    const QColor middle = shown.pixelColor(316, 120);
    QCOMPARE(middle.blue() > 150, twinShown);
    QCOMPARE(middle.red() > 150, !twinShown);
    if (twinShown) {
        const auto twin = readers::JpegPicture::fromBytes(twinBytes);
        QVERIFY(twin.ok());
        const auto decoded = twin.value().decodeTopLeft(QSize(632, 240));
        QVERIFY(decoded.ok());
        const QString difference = fixtures::firstDifference(shown, decoded.value());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

int main(int argc, char *argv[])
{
    // The density a dense screen has; Qt reads it once, at start.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    PictureTwinsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture_twins.moc"
