// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own promises, checked on what the screen shows.
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/label.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <new>

namespace {

// The columns of a grabbed control that hold any pixel of the text's
// colour: where the text was painted.
std::pair<int, int> inkedColumns(const QImage &image, QColor ink)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Anti-aliased edges blend toward the background; a pixel is ink
            // when it is nearer the ink than a third of the way.
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue())
                < 256) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void labelFitsItsCaption_data();
    void labelFitsItsCaption();
    void leftKeepsTheTop();
    void handlerErrorEndsTheHandler();
};

void ToolkitTest::labelFitsItsCaption_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("a question") << QStringList{QStringLiteral("Относится ли задача к задачам на измерение?")};
    QTest::newRow("long, then short") << QStringList{
        QStringLiteral("Применить стандарты 2.4.2.-2.4.4., 2.4.7., 2.4.8., 4.4.2."),
        QStringLiteral("Применить стандарт 2.2.1.")};
    QTest::newRow("short, then long") << QStringList{QStringLiteral("Да"),
                                                     QStringLiteral("Допустимо ли введение магнитного поля?")};
    QTest::newRow("empty, then text") << QStringList{QString(), QStringLiteral("Проверьте полноту веполя.")};
}

// A label is as wide as its caption is painted: a label that kept an old
// width would cut a new, longer caption off (or show nothing at all when it
// started empty), and one that is too wide would cover its neighbours.
void ToolkitTest::labelFitsItsCaption()
{
    QFETCH(QStringList, captions);
    QWidget window;
    window.resize(640, 60);
    tk::TLabel label(&window);
    label.setBounds(10, 10, 3, 16);
    label.setColor(Qt::black);
    // The same caption in a label with room to spare: the fitted label
    // must show all of its ink, not a pixel column less.
    QWidget referenceWindow;
    referenceWindow.resize(900, 60);
    tk::TLabel reference(&referenceWindow);
    reference.setBounds(10, 10, 3, 16);
    reference.setColor(Qt::black);
    window.show();
    referenceWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&referenceWindow));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &caption : captions) {
        label.setCaption(caption);
        QCOMPARE(label.Caption(), caption);
        const QImage shown = window.grab(QRect(0, 0, 640, 60)).toImage();
        const auto [first, last] = inkedColumns(shown, Qt::black);
        if (caption.isEmpty()) {
            QCOMPARE(first, -1);
            continue;
        }
        QVERIFY2(first >= label.Left() && first <= label.Left() + 2, qPrintable(caption));
        reference.setCaption(caption);
        reference.widget()->resize(reference.Width() + 200, reference.Height());
        const auto [referenceFirst, referenceLast] = inkedColumns(referenceWindow.grab().toImage(), Qt::black);
        QCOMPARE(last - first, referenceLast - referenceFirst);
        // The ink spans the whole caption (at least 3 pixels a character in
        // an 11-pixel font), and ends within a pixel or two of the edge.
        QVERIFY2(last - first >= 3 * caption.size() && last < label.Left() + label.Width()
                     && last >= label.Left() + label.Width() - 3,
                 qPrintable(QStringLiteral("%1: ink to %2, label %3 + %4")
                                .arg(caption)
                                .arg(last)
                                .arg(label.Left())
                                .arg(label.Width())));
    }
}

void ToolkitTest::leftKeepsTheTop()
{
    QWidget window;
    tk::TLabel label(&window);
    label.setBounds(180, 5, 242, 13);
    label.setLeft(40);
    QCOMPARE(QRect(label.Left(), label.Top(), label.Width(), label.Height()), QRect(40, 5, 242, 13));
}

// An error raised in a handler ends it there: what it did before stays,
// the rest is not done, the report shows the message with its full stop,
// and the next handler runs as usual.
void ToolkitTest::handlerErrorEndsTheHandler()
{
    QStringList reports;
    tk::Application().setReportHook([&](const QString &text) { reports.append(text); });
    QStringList steps;
    tk::Application().Dispatch([&] {
        steps.append(QStringLiteral("before"));
        throw tk::Error(QStringLiteral("Cannot open file STANDART/1_1_1.txt"));
        steps.append(QStringLiteral("after"));
    });
    tk::Application().Dispatch([&] { throw std::bad_alloc(); });
    tk::Application().Dispatch([&] { steps.append(QStringLiteral("next")); });
    tk::Application().setReportHook({});
    QCOMPARE(steps, QStringList({QStringLiteral("before"), QStringLiteral("next")}));
    QCOMPARE(reports,
             QStringList({QStringLiteral("Cannot open file STANDART/1_1_1.txt."), QStringLiteral("Out of memory.")}));
}

QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
