// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what photos cost the picture pane, against the least the JPEG
// library itself needs for the same pixels:
//  - a choice that shows a 24-megapixel progressive photo (4:2:0 and
//    4:4:4), until the picture is drawn, against the library decoding the
//    pane's pixels the plain way, which reads every scan whole;
//  - a choice that shows a 24-megapixel camera photo turned upright by its
//    EXIF orientation, against the library skipping to the rows that
//    become the upright top and decoding only those columns;
//  - how long the window takes to answer an event while a picture that
//    takes long is decoding.
#include "fixtures.h"
#include "jpeg_recipes.h"
#include "measure.h"
#include "readers/jpeg_picture.h"
#include "toolkit/application.h"
#include "toolkit/image.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Smooth shading with fine noise, made a row at a time.
QByteArray photo(int width, int height, const fixtures::JpegRecipe &recipe)
{
    QRandomGenerator random(7);
    return fixtures::encodeJpegRows(width, height, recipe, [&](int y, unsigned char *rgb) {
        for (int x = 0; x < width; ++x, rgb += 3) {
            const int noise = int(random.bounded(24));
            rgb[0] = uchar((x * 255 / width + noise) & 255);
            rgb[1] = uchar((y * 255 / height + noise) & 255);
            rgb[2] = uchar(((x + y) * 128 / (width + height) + noise) & 255);
        }
    });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tk::Application().setReportHook([](const QString &text) { qFatal("unexpected report: %s", qPrintable(text)); });
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkpath(QStringLiteral("risunok"));

    QWidget window;
    window.resize(400, 200);
    tk::TImage pane(&window);
    pane.setBounds(0, 0, 316, 120);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");

    // Loaded, drawn, and waited for until the picture is there.
    const auto choose = [&](const QString &path) {
        pane.LoadFromFile(path);
        pane.widget()->repaint();
        while (pane.Decoding())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (pane.widget()->grab().toImage().pixel(100, 60) == 0)
            qFatal("%s was not drawn", qPrintable(path));
    };

    std::printf("Preparing 24-megapixel photos...\n");
    std::fflush(stdout);
    fixtures::JpegRecipe progressive420;
    progressive420.hSample = progressive420.vSample = 2;
    progressive420.progressive = true;
    fixtures::JpegRecipe progressive444;
    progressive444.progressive = true;
    fixtures::JpegRecipe camera;
    camera.hSample = camera.vSample = 2;
    fixtures::writeFile(QStringLiteral("risunok/p420.jpg"), photo(6000, 4000, progressive420));
    fixtures::writeFile(QStringLiteral("risunok/p444.jpg"), photo(6000, 4000, progressive444));
    fixtures::writeFile(QStringLiteral("risunok/turned.jpg"),
                        fixtures::withExifOrientation(photo(6000, 4000, camera), 6));
    fixtures::writeFile(QStringLiteral("risunok/slow.jpg"),
                        fixtures::withExifOrientation(photo(6000, 4000, progressive420), 3));

    for (const auto &[name, label] : {std::pair("p420", "4:2:0"), std::pair("p444", "4:4:4")}) {
        const QString path = QStringLiteral("risunok/%1.jpg").arg(QLatin1String(name));
        const QByteArray bytes = bench::readWhole(path);
        const auto [choice, floor] = bench::sideBySide(
            9, [&] { choose(path); }, [&] { bench::libraryDecode(bench::readWhole(path), 0, 0, 316, 120); });
        std::printf("24-megapixel progressive photo at %s (%lld bytes), chosen until drawn: %.1f ms; "
                    "the library reading every scan: %.1f ms; ratio %.2f\n",
                    label, qint64(bytes.size()), choice, floor, choice / floor);
    }
    {
        const QString path = QStringLiteral("risunok/turned.jpg");
        // Turned a quarter clockwise: the upright top-left 316 x 120 is the
        // stored picture's bottom-left 120 x 316.
        const auto [choice, floor] = bench::sideBySide(
            15, [&] { choose(path); }, [&] { bench::libraryDecode(bench::readWhole(path), 0, 4000 - 316, 120, 316); });
        std::printf("24-megapixel camera photo turned by EXIF orientation 6, chosen until drawn: %.1f ms; "
                    "the library skipping to its bottom rows: %.1f ms; ratio %.2f\n",
                    choice, floor, choice / floor);
        const auto [decoder, floor2] = bench::sideBySide(
            15, [&] { readers::JpegPicture::fromBytes(bench::readWhole(path)).value().decodeTopLeft(QSize(316, 120)); },
            [&] { bench::libraryDecode(bench::readWhole(path), 0, 4000 - 316, 120, 316); });
        std::printf("  of which the reading and decoding on their own: %.1f ms; the library %.1f ms\n", decoder,
                    floor2);
    }

    // The window's answer while a picture that takes long decodes: a 24 MP
    // progressive photo turned half round is decoded whole.
    std::vector<double> answers;
    QElapsedTimer decoding;
    QElapsedTimer sinceAsked;
    QTimer asker;
    asker.setInterval(10);
    QObject::connect(&asker, &QTimer::timeout, [&] {
        // An event posted now is answered when the loop next turns.
        sinceAsked.start();
        QMetaObject::invokeMethod(
            &window, [&] { answers.push_back(double(sinceAsked.nsecsElapsed()) / 1e6); }, Qt::QueuedConnection);
    });
    decoding.start();
    pane.LoadFromFile(QStringLiteral("risunok/slow.jpg"));
    pane.widget()->repaint();
    const double firstPaint = double(decoding.nsecsElapsed()) / 1e6;
    asker.start();
    while (pane.Decoding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double decoded = double(decoding.nsecsElapsed()) / 1e6;
    asker.stop();
    QCoreApplication::processEvents();
    std::printf("while a 24-megapixel progressive photo turned half round decodes (%.0f ms, the load and first "
                "paint %.1f ms): %zu events answered, median %.2f ms, slowest %.2f ms (target < 50 ms)\n",
                decoded, firstPaint, answers.size(), answers.empty() ? 0.0 : bench::medianOf(answers),
                answers.empty() ? 0.0 : *std::max_element(answers.begin(), answers.end()));
    return 0;
}
