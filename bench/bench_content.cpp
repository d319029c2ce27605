// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how the program's reading of content compares with the least the
// same work can cost, measured side by side in one run:
//  - a catalogue choice (a 4 KB description and a 316 x 120 first picture,
//    drawn) against reading both files and decoding the same pixels with
//    libjpeg-turbo directly;
//  - a 24-megapixel picture loaded and drawn, against reading the file and
//    decoding only the rows the pane shows, and against QImageReader;
//  - memory after 1,000 choices and 1,000 Info round trips.
#include "app/form12.h"
#include "app/start_up.h"
#include "fixtures.h"
#include "heap_use.h"
#include "measure.h"
#include "readers/code_page_1251.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace orvanta;

namespace {

// Something like a photograph: smooth shading with fine noise.
QImage photograph(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = int(random.bounded(24));
            line[x] = qRgb((x * 255 / width + noise) & 255, (y * 255 / height + noise) & 255,
                           ((x + y) * 128 / (width + height) + noise) & 255);
        }
    }
    return image;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double heapInUseKiB() { return fixtures::heapInUseKiB().value_or(0); }

// Counts the pane's paints, to be sure that every round drew the picture.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The rounds that `bench/run instructions` counts under callgrind, one
// function each so that its --toggle-collect can name them.
[[gnu::noipa]] void countedChoices(int rounds, const std::function<void()> &choose)
{
    for (int i = 0; i < rounds; ++i)
        choose();
}

[[gnu::noipa]] void countedFloor(int rounds, const std::function<void()> &floor)
{
    for (int i = 0; i < rounds; ++i)
        floor();
}

[[gnu::noipa]] void countedTextFloor(int rounds, const std::function<void()> &floor)
{
    for (int i = 0; i < rounds; ++i)
        floor();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every list dropped down are noise here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication application(argc, argv);
    prepareApplication();
    // `--count N`: only the catalogue choice and its two floors, N rounds
    // each, for an instruction counter; no figures are printed.
    const QStringList arguments = QCoreApplication::arguments();
    const int counted = arguments.size() == 3 && arguments[1] == u"--count" ? arguments[2].toInt() : 0;
    tk::Application().setReportHook([](const QString &text) { qFatal("unexpected report: %s", qPrintable(text)); });

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkpath(QStringLiteral("STANDART"));
    QDir().mkpath(QStringLiteral("risunok"));
    QString text;
    while (text.size() < 4096)
        text += QStringLiteral("Веполь — минимальная работоспособная техническая система из двух веществ и поля.\r\n");
    fixtures::writeFile(QStringLiteral("STANDART/1_1_2.txt"), fixtures::cp1251(text.left(4096)));
    fixtures::writeFile(QStringLiteral("STANDART/введение.txt"), fixtures::cp1251(text.left(4096)));
    fixtures::writeFile(QStringLiteral("risunok/1_1_2_1.jpg"), fixtures::jpeg(photograph(316, 120)));
    fixtures::writeFile(QStringLiteral("risunok/0_0_0_0.jpg"), fixtures::jpeg(photograph(316, 120)));
    if (!counted) {
        std::fprintf(stdout, "Preparing a 6000 x 4000 picture...\n");
        std::fflush(stdout);
        fixtures::writeFile(QStringLiteral("risunok/big.jpg"), fixtures::jpeg(photograph(6000, 4000)));
    }

    TForm12 form;
    form.Show();
    form.Button1Click();
    form.Button1Click(); // a recommendation: the catalogue is shown
    form.ComboBox1.setItemIndex(1); // 1.1.2., one illustration
    QWidget *pane = form.Image1.widget();
    PaintCounter counter;
    pane->installEventFilter(&counter);
    const auto choose = [&] {
        tk::Application().Dispatch([&] { form.ComboBox1Change(); });
        pane->grab();
    };
    const auto floorOfChoice = [&] {
        const QByteArray description = bench::readWhole(QStringLiteral("STANDART/1_1_2.txt"));
        const QByteArray picture = bench::readWhole(QStringLiteral("risunok/1_1_2_1.jpg"));
        bench::libraryDecode(picture, 0, 0, 316, 120);
        if (description.isEmpty())
            qFatal("no description");
    };
    QPlainTextEdit bare;
    bare.resize(631, 226);
    bare.show();
    // Most of a choice is laying out the text in its pane, which the floor
    // above leaves out: the same floor with a bare text pane of the same size.
    const auto floorWithText = [&] {
        floorOfChoice();
        const QByteArray description = bench::readWhole(QStringLiteral("STANDART/1_1_2.txt"));
        bare.setPlainText(readers::decodeCodePage1251(description));
    };
    if (counted) {
        // Once each first, so that what is done once per run is not counted.
        choose();
        floorOfChoice();
        floorWithText();
        countedChoices(counted, choose);
        countedFloor(counted, floorOfChoice);
        countedTextFloor(counted, floorWithText);
        return 0;
    }

    const auto [choice, choiceFloor] = bench::sideBySide(400, choose, floorOfChoice);
    if (counter.paints < 400)
        qFatal("the picture was not drawn in every round");
    std::printf(
        "catalogue choice (4 KB text, 316 x 120 picture drawn): %.3f ms; floor %.3f ms; ratio %.2f (target <= 2.50)\n",
        choice, choiceFloor, choice / choiceFloor);
    const auto [choice2, textFloor] = bench::sideBySide(400, choose, floorWithText);
    std::printf("  against the floor with the text laid out in a bare pane: %.3f ms; floor %.3f ms; ratio %.2f "
                "(target <= 1.15)\n",
                choice2, textFloor, choice2 / textFloor);

    const auto loadBig = [&] {
        form.Image1.LoadFromFile(QStringLiteral("risunok/big.jpg"));
        pane->grab();
        while (form.Image1.Decoding())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    const auto floorOfBig
        = [&] { bench::libraryDecode(bench::readWhole(QStringLiteral("risunok/big.jpg")), 0, 0, 316, 120); };
    loadBig();
    if (form.Image1.PictureSize() != QSize(6000, 4000) || pane->grab().toImage().pixel(100, 60) == 0)
        qFatal("the big picture was not shown");
    std::printf("  (the 24-megapixel file is %lld bytes)\n", QFile(QStringLiteral("risunok/big.jpg")).size());
    const auto [big, bigFloor] = bench::sideBySide(40, loadBig, floorOfBig);
    const auto [big2, whole] = bench::sideBySide(5, loadBig, [&] {
        QImageReader reader(QStringLiteral("risunok/big.jpg"));
        reader.setAllocationLimit(0);
        if (reader.read().isNull())
            qFatal("QImageReader failed");
    });
    if (counter.paints < 400 + 45)
        qFatal("the big picture was not drawn in every round");
    std::printf("24-megapixel picture loaded and drawn: %.3f ms; floor %.3f ms; ratio %.2f (target <= 1.30)\n", big,
                bigFloor, big / bigFloor);
    std::printf("  QImageReader reading it whole: %.1f ms; %.0fx slower than the program (target >= 20)\n", whole,
                whole / big2);

    // Memory: one round of each first, then a thousand.
    const auto infoRoundTrip = [&] {
        tk::Application().Dispatch([&] { form.Button4Click(); });
        tk::Application().Dispatch([&] { form.Button4Click(); });
        form.Button1Click();
        form.Button1Click();
    };
    const auto round = [&] {
        form.ComboBox1.setItemIndex(1);
        choose();
        infoRoundTrip();
        QCoreApplication::processEvents();
    };
    round();
    // Reading the heap first gives back what can be given, as before any reading of the resident size.
    const double heapBefore = heapInUseKiB();
    const long rssBefore = residentKiB();
    for (int i = 1; i <= 1000; ++i) {
        round();
        if (qEnvironmentVariableIsSet("BENCH_TRACE") && i % 100 == 0)
            std::printf("  %d: heap %+.0f KiB\n", i, heapInUseKiB() - heapBefore);
    }
    const double heapAfter = heapInUseKiB();
    const long rssAfter = residentKiB();
    std::printf("memory after 1,000 choices and 1,000 Info round trips: resident %+ld KiB (%ld -> %ld), "
                "heap in use %+.0f KiB (target < 1024 KiB more)\n",
                rssAfter - rssBefore, rssBefore, rssAfter, heapAfter - heapBefore);
    return 0;
}
