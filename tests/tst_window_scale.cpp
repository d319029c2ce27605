// SPDX-License-Identifier: GPL-3.0-or-later
// «Масштаб»: the designed window drawn at 125 %, 150 % and 200 %. Every
// control in its place times the scale, its text in a font as much larger,
// the pictures from their twins where they have them, what the window shows
// unchanged; the scale chosen from the menu or the keys, and kept.
#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/named_entries.h"
#include "fixtures.h"
#include "gui/companions.h"
#include "gui/saving.h"
#include "gui/scale_menu.h"
#include "gui/walk_window.h"
#include "jpeg_recipes.h"
#include "questionnaire/question_tree.h"
#include "readers/jpeg_picture.h"
#include "readers/picture_twin.h"
#include "readers/raw_picture.h"
#include "toolkit/application.h"
#include "toolkit/scale_steps.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMetaEnum>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

namespace {

const QList<qreal> Scales{1.25, 1.5, 2.0};

QList<tk::TControl *> controlsOf(TForm12 &form)
{
    return {&form.Memo1,  &form.Label1,     &form.Label2, &form.Label3,  &form.Label4,  &form.Button1, &form.Button2,
            &form.Bevel3, &form.StatusBar1, &form.Label5, &form.Button3, &form.Button4, &form.Button5, &form.ComboBox1,
            &form.Memo2,  &form.Bevel4,     &form.Image1, &form.Button6, &form.Image2};
}

// The same label or button of a window at the designed size and of one
// scaled.
template<typename Control>
using Pairs = QList<std::pair<const Control *, const Control *>>;

Pairs<tk::TLabel> labelPairs(const TForm12 &designed, const TForm12 &scaled)
{
    return {{&designed.Label1, &scaled.Label1},
            {&designed.Label2, &scaled.Label2},
            {&designed.Label3, &scaled.Label3},
            {&designed.Label4, &scaled.Label4},
            {&designed.Label5, &scaled.Label5}};
}

Pairs<tk::TButton> buttonPairs(const TForm12 &designed, const TForm12 &scaled)
{
    return {{&designed.Button1, &scaled.Button1}, {&designed.Button2, &scaled.Button2},
            {&designed.Button3, &scaled.Button3}, {&designed.Button4, &scaled.Button4},
            {&designed.Button5, &scaled.Button5}, {&designed.Button6, &scaled.Button6}};
}

// The height of a widget's characters in pixels, whether its font was
// given in pixels or in points.
qreal fontPixels(const QWidget *widget)
{
    const QFont font = widget->font();
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * widget->logicalDpiY() / 72.0;
}

// A designed rectangle times the scale, each edge on the nearest pixel.
QRect times(const QRect &designed, qreal scale)
{
    const int left = qRound(designed.left() * scale);
    const int top = qRound(designed.top() * scale);
    return QRect(left, top, qRound((designed.left() + designed.width()) * scale) - left,
                 qRound((designed.top() + designed.height()) * scale) - top);
}

// Where the window can be: the first answers that reach each kind of
// question, a recommendation, a standard chosen in the catalogue, Info.
struct Place {
    QString name;
    QList<bool> answers;
    bool info = false;
    bool choose = false;
};

QList<Place> places()
{
    QList<Place> found;
    QList<Screen> seen;
    QList<QList<bool>> open{{}};
    fixtures::ContentFolder folder;
    folder.fillComplete();
    TForm12 probe;
    while (!open.isEmpty()) {
        const QList<bool> answers = open.takeFirst();
        probe.replay(answers);
        probe.ComboBox1.CloseUp();
        const Screen screen = probe.view().screen;
        if (!seen.contains(screen)) {
            seen << screen;
            found << Place{QStringLiteral("screen %1").arg(int(screen)), answers};
            if (screen == Screen::Recommendation) {
                found << Place{QStringLiteral("a standard chosen"), answers, false, true};
                found << Place{QStringLiteral("Info"), answers, true};
            }
        }
        for (bool yes : {true, false}) {
            const QList<bool> next = answers + QList<bool>{yes};
            if (followAnswers(next))
                open << next;
        }
    }
    return found;
}

void goTo(TForm12 &form, const Place &place)
{
    form.replay(place.answers);
    form.ComboBox1.CloseUp();
    if (place.choose) {
        form.chooseEntry(catalogueEntries().at(1));
        QCoreApplication::processEvents();
    }
    if (place.info)
        form.Button4.Click();
}

// Every reachable screen once: each prefix of each walk.
QList<QList<bool>> everyPrefix()
{
    QList<QList<bool>> all, open{{}};
    while (!open.isEmpty()) {
        const QList<bool> answers = open.takeFirst();
        all << answers;
        for (bool yes : {true, false}) {
            const QList<bool> next = answers + QList<bool>{yes};
            if (followAnswers(next))
                open << next;
        }
    }
    return all;
}

// The columns of `image` that hold ink darker than the background.
std::pair<int, int> inkedColumns(const QImage &image)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 96) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// How many rows thick the top edge the style draws round `button` is: the
// rows at its middle column darker than the window around it.
int topEdgeRows(QWidget *button)
{
    const QImage image = button->grab().toImage();
    const int around = qGray(button->palette().color(QPalette::Window).rgb());
    int rows = 0;
    while (rows < image.height() && qGray(image.pixel(image.width() / 2, rows)) < around - 24)
        ++rows;
    return rows;
}

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void steps_data();
    void steps();
    void everyControlScaled_data();
    void everyControlScaled();
    void captionsAsWideAsDesigned();
    void styleParts_data();
    void styleParts();
    void screenshot_data();
    void screenshot();
    void menuKeysAndKept();
};

void WindowScaleTest::steps_data()
{
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<QString>("step"); // "", "larger", "smaller"
    QTest::addColumn<tk::ScaleView>("expected");
    QTest::newRow("nothing kept") << QVariant() << "" << tk::ScaleView{100, true, false};
    QTest::newRow("150 kept") << QVariant(150) << "" << tk::ScaleView{150, true, true};
    QTest::newRow("200 kept, as the settings file's text")
        << QVariant(QStringLiteral("200")) << "" << tk::ScaleView{200, false, true};
    QTest::newRow("a step the menu does not have") << QVariant(130) << "" << tk::ScaleView{100, true, false};
    QTest::newRow("not a number") << QVariant(QStringLiteral("крупно")) << "" << tk::ScaleView{100, true, false};
    QTest::newRow("larger from 100") << QVariant(100) << "larger" << tk::ScaleView{125, true, true};
    QTest::newRow("larger from 150") << QVariant(150) << "larger" << tk::ScaleView{200, false, true};
    QTest::newRow("larger from 200 stays") << QVariant(200) << "larger" << tk::ScaleView{200, false, true};
    QTest::newRow("smaller from 125") << QVariant(125) << "smaller" << tk::ScaleView{100, true, false};
    QTest::newRow("smaller from 100 stays") << QVariant(100) << "smaller" << tk::ScaleView{100, true, false};
}

void WindowScaleTest::steps()
{
    QFETCH(QVariant, kept);
    QFETCH(QString, step);
    QFETCH(tk::ScaleView, expected);
    tk::ScaleSteps steps = tk::ScaleSteps::fromKept(kept);
    if (step == u"larger")
        steps = steps.larger();
    else if (step == u"smaller")
        steps = steps.smaller();
    QCOMPARE(steps.view(), expected);
    QCOMPARE(steps.factor(), expected.percent / 100.0);
}

void WindowScaleTest::everyControlScaled_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<Place>("place");
    const QList<Place> all = places();
    // Both kinds of question, a recommendation, a standard chosen, Info.
    QVERIFY(all.size() >= 5);
    for (const qreal scale : Scales) {
        for (const Place &place : all)
            QTest::addRow("%d %%, %s", qRound(scale * 100), qPrintable(place.name)) << scale << place;
    }
}

// Against a window at the designed size in the same place: every control
// where it was times the scale, as large, as visible, its text as much
// larger; the window as much larger; and the same view, as the windows
// beside it and a screen reader read the window by it.
void WindowScaleTest::everyControlScaled()
{
    QFETCH(qreal, scale);
    QFETCH(Place, place);
    fixtures::ContentFolder folder;
    folder.fillComplete();
    TForm12 designed, scaled;
    scaled.setScale(scale);
    goTo(designed, place);
    goTo(scaled, place);
    QCOMPARE(scaled.view(), designed.view());
    const QList<tk::TControl *> designedControls = controlsOf(designed), scaledControls = controlsOf(scaled);
    for (int i = 0; i < designedControls.size(); ++i) {
        const tk::TControl &was = *designedControls.at(i), &is = *scaledControls.at(i);
        const QString name = was.Name();
        QCOMPARE(QRect(is.Left(), is.Top(), is.Width(), is.Height()),
                 QRect(was.Left(), was.Top(), was.Width(), was.Height()));
        QCOMPARE(QRect(was.Left(), was.Top(), was.Width(), was.Height()), was.widget()->geometry());
        QVERIFY2(is.widget()->geometry() == times(was.widget()->geometry(), scale),
                 qPrintable(QStringLiteral("%1 at %2, designed at %3")
                                .arg(name, QVariant(is.widget()->geometry()).toString(),
                                     QVariant(was.widget()->geometry()).toString())));
        QCOMPARE(is.Visible(), was.Visible());
        if (name.startsWith(u"Bevel") || name.startsWith(u"Image"))
            continue;
        // Every text exactly larger, none drawn smaller to fit.
        QVERIFY2(qAbs(fontPixels(is.widget()) - fontPixels(was.widget()) * scale) < 0.01,
                 qPrintable(QStringLiteral("%1: font of %2 pixels, designed %3")
                                .arg(name)
                                .arg(fontPixels(is.widget()))
                                .arg(fontPixels(was.widget()))));
    }
    QCOMPARE(scaled.widget()->size(),
             QSize(qRound(designed.widget()->width() * scale), qRound(designed.widget()->height() * scale)));
    // The catalogue's rows, dropped down, as much higher.
    auto *list = qobject_cast<QAbstractItemView *>(scaled.ComboBox1.ListWidget());
    auto *designedList = qobject_cast<QAbstractItemView *>(designed.ComboBox1.ListWidget());
    QCOMPARE(list->sizeHintForRow(0), qRound(designedList->sizeHintForRow(0) * scale));
    QVERIFY(qAbs(fontPixels(list) - fontPixels(designedList) * scale) < 0.01);
}

// Every question, hint line, recommendation and button caption is whole at
// every scale and drawn in letters exactly the scale larger: the dense
// screen's font, of other widths than the designed one, is widened or
// narrowed until the caption runs as wide as the designed one, times the
// scale.
void WindowScaleTest::captionsAsWideAsDesigned()
{
    fixtures::ContentFolder folder;
    folder.fillComplete();
    const QList<QList<bool>> prefixes = everyPrefix();
    for (const qreal scale : Scales) {
        TForm12 designed, form;
        form.setScale(scale);
        for (const QList<bool> &answers : prefixes) {
            designed.replay(answers);
            form.replay(answers);
            QList<std::tuple<const tk::TControl *, const tk::TControl *, QString>> captions;
            for (const auto &[was, is] : labelPairs(designed, form))
                captions.append({was, is, is->Caption()});
            for (const auto &[was, is] : buttonPairs(designed, form))
                captions.append({was, is, is->Caption()});
            for (const auto &[was, is, caption] : captions) {
                if (!is->Visible() || caption.isEmpty())
                    continue;
                const QWidget *widget = is->widget();
                const qreal wide = QFontMetricsF(widget->font(), widget).horizontalAdvance(caption);
                const qreal wanted = QFontMetricsF(was->widget()->font()).horizontalAdvance(caption) * scale;
                const QString where = QStringLiteral("%1 %, %2 «%3»: %4 wide, designed %5 times the scale, in %6")
                                          .arg(scale * 100)
                                          .arg(is->Name(), caption)
                                          .arg(wide)
                                          .arg(wanted)
                                          .arg(widget->width());
                QVERIFY2(qAbs(wide - wanted) <= 1.5, qPrintable(where));
                QVERIFY2(qAbs(fontPixels(widget) - fontPixels(was->widget()) * scale) < 0.01, qPrintable(where));
                // The advance holds the last letter's bearing: within a
                // pixel of the edge its ink is still whole (the screenshot
                // below looks at the ink).
                QVERIFY2(wide <= widget->width() + 1, qPrintable(where));
            }
        }
    }
}

void WindowScaleTest::styleParts_data()
{
    QTest::addColumn<QList<qreal>>("chosen");
    QTest::newRow("100 %, as designed") << QList<qreal>{};
    QTest::newRow("125 %") << QList<qreal>{1.25};
    QTest::newRow("150 %") << QList<qreal>{1.5};
    QTest::newRow("200 %") << QList<qreal>{2.0};
    QTest::newRow("200 %, then 125 %") << QList<qreal>{2.0, 1.25};
    QTest::newRow("200 %, then back to 100 %") << QList<qreal>{2.0, 1.0};
}

// The style's own parts (a scroll bar's width, frames, a button's margin,
// the focus mark's margins) as much larger as the rest, in every widget of
// the designed window and in none beside it; at 100 % the very style the
// window is drawn in as designed.
void WindowScaleTest::styleParts()
{
    QFETCH(QList<qreal>, chosen);
    fixtures::ContentFolder folder;
    folder.fillComplete();
    TForm12 designed, form;
    Companions companions(form);
    companions.walkWindowAction()->trigger();
    for (const qreal scale : chosen)
        form.setScale(scale);
    const qreal scale = form.Scale();
    const QList<QStyle::PixelMetric> metrics{QStyle::PM_ScrollBarExtent,    QStyle::PM_DefaultFrameWidth,
                                             QStyle::PM_ComboBoxFrameWidth, QStyle::PM_ButtonMargin,
                                             QStyle::PM_FocusFrameHMargin,  QStyle::PM_FocusFrameVMargin};
    const QList<tk::TControl *> designedControls = controlsOf(designed), scaledControls = controlsOf(form);
    for (int i = 0; i < designedControls.size(); ++i) {
        const QList<QWidget *> was = QList<QWidget *>{designedControls.at(i)->widget()}
            + designedControls.at(i)->widget()->findChildren<QWidget *>();
        const QList<QWidget *> is = QList<QWidget *>{scaledControls.at(i)->widget()}
            + scaledControls.at(i)->widget()->findChildren<QWidget *>();
        QCOMPARE(is.size(), was.size());
        for (int w = 0; w < was.size(); ++w) {
            const QString name
                = scaledControls.at(i)->Name() + u'/' + QString::fromLatin1(is.at(w)->metaObject()->className());
            if (scale == 1.0)
                QVERIFY2((is.at(w)->style() == QApplication::style()) == (was.at(w)->style() == QApplication::style()),
                         qPrintable(name));
            for (const QStyle::PixelMetric metric : metrics) {
                const int designedLength = was.at(w)->style()->pixelMetric(metric, nullptr, was.at(w));
                const int length = is.at(w)->style()->pixelMetric(metric, nullptr, is.at(w));
                QVERIFY2(length == (designedLength > 0 ? qRound(designedLength * scale) : designedLength),
                         qPrintable(QStringLiteral("%1, %2: %3, designed %4")
                                        .arg(name)
                                        .arg(QString::fromLatin1(
                                            QMetaEnum::fromType<QStyle::PixelMetric>().valueToKey(metric)))
                                        .arg(length)
                                        .arg(designedLength)));
            }
        }
    }
    // What the user sees of it: the description's scroll bar as much wider.
    designed.Show();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()) && QTest::qWaitForWindowExposed(designed.widget()));
    const QScrollBar *bar = static_cast<QAbstractScrollArea *>(form.Memo2.widget())->verticalScrollBar();
    const QScrollBar *designedBar = static_cast<QAbstractScrollArea *>(designed.Memo2.widget())->verticalScrollBar();
    QCOMPARE(bar->width(), qRound(designedBar->width() * scale));
    // And a button's edge as many pixels thick, where the scale is whole.
    QVERIFY(topEdgeRows(designed.Button4.widget()) > 0);
    if (scale == qRound(scale))
        QCOMPARE(topEdgeRows(form.Button4.widget()), topEdgeRows(designed.Button4.widget()) * qRound(scale));
    // The window beside it keeps the application's style.
    QWidget *walk = companions.walkWindow();
    QVERIFY(walk);
    for (const QWidget *widget : QList<QWidget *>{walk} + walk->findChildren<QWidget *>())
        QCOMPARE(widget->style(), QApplication::style());
}

void WindowScaleTest::screenshot_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

// What the user sees: the illustration drawn from its twin (at 200 % pixel
// for pixel), the legend from its own 2x pixels, the question whole. With
// ORVANTA_SHOTS set, the screenshots are kept there to be looked at.
void WindowScaleTest::screenshot()
{
    QFETCH(qreal, scale);
    fixtures::ContentFolder folder;
    folder.fillComplete();
    const QString row = catalogueEntries().at(1);
    const QString picture = QStringLiteral("risunok/%1_1.jpg").arg(row.left(5).replace(u'.', u'_'));
    folder.write(picture, fixtures::solidJpeg(316, 120, QColor(200, 30, 30)));
    // The twin: blue, with fine lines that a picture drawn larger would blur.
    QImage drawn(632, 240, QImage::Format_RGB32);
    drawn.fill(QColor(30, 30, 200));
    QPainter painter(&drawn);
    for (int x = 20; x < 600; x += 40)
        painter.fillRect(x, 20, 2, 200, Qt::white);
    painter.end();
    const QByteArray twinBytes = fixtures::jpeg(drawn, fixtures::JpegKind::Rgb, 100);
    folder.write(readers::twinPath(picture), twinBytes);

    TForm12 form;
    form.setScale(scale);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    form.replay(answersFromWords(QStringLiteral("Нет Да Нет Нет Да")).value());
    form.ComboBox1.CloseUp();
    QVERIFY(form.chooseEntry(row));
    QCoreApplication::processEvents();
    QCOMPARE(form.Image1.FileName(), picture);
    form.widget()->grab();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Image1.Decoding(), 30000);
    const QImage shot = form.widget()->grab().toImage();
    QCOMPARE(shot.size(), form.widget()->size());
    if (const QByteArray keep = qgetenv("ORVANTA_SHOTS"); !keep.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(keep)).filePath(QStringLiteral("scale-%1.png").arg(qRound(scale * 100))));

    const QRect pane = form.Image1.widget()->geometry();
    QCOMPARE(pane, times(QRect(235, 305, 316, 120), scale));
    const QImage shownPicture = shot.copy(pane);
    QVERIFY2(shownPicture.pixelColor(pane.width() / 2, 10).blue() > 150, "the twin, not the picture drawn larger");
    const QImage shownLegend = shot.copy(form.Image2.widget()->geometry());
    if (scale == 2.0) {
        const auto twin = readers::JpegPicture::fromBytes(twinBytes);
        QVERIFY(twin.ok());
        const auto decoded = twin.value().decodeTopLeft(QSize(632, 240));
        QVERIFY(decoded.ok());
        QString difference = fixtures::firstDifference(shownPicture, decoded.value());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QImage legend = readers::readRawPicture(QStringLiteral(":/orvanta/legend@2x.raw"));
        QVERIFY(!legend.isNull());
        legend = legend.copy(QRect(QPoint(0, 0), shownLegend.size()));
        difference = fixtures::firstDifference(shownLegend, legend);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    } else {
        // Made smaller from the twin, a 2-pixel line stays a line with
        // sharp sides: a dark-to-white step within two pixels.
        const QImage line = shownPicture.copy(0, pane.height() / 2, pane.width(), 1);
        int steepest = 0;
        for (int x = 1; x < line.width(); ++x)
            steepest = std::max(steepest, qGray(line.pixel(x, 0)) - qGray(line.pixel(x - 1, 0)));
        QVERIFY2(steepest > 100, qPrintable(QString::number(steepest)));
    }

    // The question is there whole: its ink inside its label, ending short
    // of the label's right edge, and drawn at the scale (at 1x it would end
    // before the middle; fonts differ from system to system).
    form.Button3.Click();
    const QImage asked = form.widget()->grab().toImage();
    if (const QByteArray keep = qgetenv("ORVANTA_SHOTS"); !keep.isEmpty())
        asked.save(QDir(QString::fromLocal8Bit(keep))
                       .filePath(QStringLiteral("scale-%1-question.png").arg(qRound(scale * 100))));
    const QImage question = asked.copy(form.Label1.widget()->geometry());
    const auto [first, last] = inkedColumns(question);
    QVERIFY(first >= 0 && first <= qRound(2 * scale));
    QVERIFY2(last < question.width() - 1 && last >= question.width() * 0.6,
             qPrintable(QStringLiteral("ink to %1 in %2").arg(last).arg(question.width())));
}

// The menu offers «Масштаб» with its steps; Ctrl+= and Ctrl+- go a step
// up and down and Ctrl+0 back to the designed size, in the designed window;
// a window beside it moves out of its way; the scale is there again in the
// next run.
void WindowScaleTest::menuKeysAndKept()
{
    QFile::remove(settingsPath());
    fixtures::ContentFolder folder;
    folder.fillComplete();
    {
        TForm12 form;
        Companions companions(form);
        ScaleMenu &scale = companions.scaleMenu();
        QCOMPARE(form.Scale(), 1.0);
        QMenu *menu = companions.menuFor(form.Button1.widget());
        QAction *entry = menu->actions().constLast();
        QCOMPARE(entry->text(), QStringLiteral("Масштаб"));
        QStringList entries;
        for (const QAction *action : entry->menu()->actions())
            entries << action->text() + u'\t' + action->shortcut().toString()
                    + (action->isChecked() ? QStringLiteral(" (chosen)") : QString())
                    + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        QCOMPARE(entries,
                 QStringList({QStringLiteral("100 %\tCtrl+0 (chosen)"), QStringLiteral("125 %\t"),
                              QStringLiteral("150 %\t"), QStringLiteral("200 %\t"), QStringLiteral("\t"),
                              QStringLiteral("Увеличить\tCtrl+="), QStringLiteral("Уменьшить\tCtrl+- (off)")}));
        delete menu;

        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(form.widget()));
        companions.walkWindowAction()->trigger();
        QWidget *walk = companions.walkWindow();
        QVERIFY(QTest::qWaitForWindowExposed(walk));
        form.widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.widget()));
        const WindowView before = form.view();
        const QList<std::pair<const char *, int>> presses{
            {"Ctrl+=", 125}, {"Ctrl+=", 150}, {"Ctrl+=", 200}, {"Ctrl+=", 200}, {"Ctrl+-", 150},
            {"Ctrl+0", 100}, {"Ctrl++", 125}, {"Ctrl+-", 100}, {"Ctrl+-", 100},
        };
        for (const auto &[keys, percent] : presses) {
            QTest::keySequence(form.widget()->focusWidget(), QKeySequence(QString::fromLatin1(keys)));
            QCOMPARE(scale.view().percent, percent);
            QCOMPARE(form.Scale(), percent / 100.0);
            QCOMPARE(form.widget()->width(), qRound(632 * percent / 100.0));
            QCOMPARE(form.view(), before);
        }
        // Chosen from the menu: the window grows over the walk window's
        // place, and the walk window moves aside.
        scale.stepActions().at(3)->trigger();
        QCOMPARE(form.widget()->size(), QSize(1264, 904));
        QTRY_VERIFY(!walk->frameGeometry().intersects(form.widget()->frameGeometry()));
        QCOMPARE(form.view(), before);
    }
    TForm12 form;
    Companions companions(form);
    QCOMPARE(companions.scaleMenu().view(), (tk::ScaleView{200, false, true}));
    QCOMPARE(form.Scale(), 2.0);
    QVERIFY(companions.scaleMenu().stepActions().at(3)->isChecked());
    QFile::remove(settingsPath());
}

int main(int argc, char *argv[])
{
    // A screen wide enough for the window at 200 % and a window beside it.
    fixtures::OffscreenScreen screen(argc, argv, QRect(0, 0, 2560, 1200));
    QApplication application(screen.argc(), screen.argv());
    WindowScaleTest test;
    return QTest::qExec(&test, screen.argc(), screen.argv());
}

#include "tst_window_scale.moc"
