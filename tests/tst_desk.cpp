// SPDX-License-Identifier: GPL-3.0-or-later
// The designed window and the windows beside it on one screen: placed side
// by side where their least sizes fit, kept places corrected when they
// would cover the designed window, and F6 from window to window.
#include "app/form12.h"
#include "desk/desk_plan.h"
#include "fixtures.h"
#include "gui/companions.h"
#include "gui/desk.h"
#include "gui/model_window.h"
#include "gui/reference_window.h"
#include "gui/saving.h"
#include "gui/trainer_window.h"
#include "gui/walk_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;
using desk::Companion;
using desk::DeskPlan;
using desk::planDesk;

Q_DECLARE_METATYPE(orvanta::desk::Companion)

namespace {

// A window manager's frame: borders and a title bar.
const QSize Frame(10, 31);
const QSize MainFrame = QSize(632, 452) + Frame;
// The windows of windows_ below, by name.
const QStringList Names{QStringLiteral("walk"), QStringLiteral("reference"), QStringLiteral("trainer"),
                        QStringLiteral("model")};
// The windows beside the designed one as their layouts measure with the
// Linux desktop's fonts: walk window, reference, trainer (below 730 pixels
// its list goes above its page), model window; frames included. Another
// platform's fonts make them differ by a few pixels, which is enough to
// change which windows overlap where a screen is only just too small, so
// the table of overlaps below is planned with these; windowsAsBuilt()
// plans with the windows as they measure here.
const QList<Companion> Windows{
    {QSize(341, 330), QSize(570, 671), std::nullopt},
    {QSize(420, 324), QSize(1070, 751), std::nullopt},
    {QSize(567, 332), QSize(850, 591), std::nullopt, desk::NarrowForm{730, QSize(315, 422)}},
    {QSize(618, 507), QSize(770, 671), std::nullopt},
};
// Debian's desktops keep a panel; Windows a taskbar.
constexpr int Taskbar = 40;
// The offscreen screen of the window tests below.
const QRect TestScreen(0, 0, 1366, 768);

QString shown(const QRect &rect)
{
    return QStringLiteral("%1×%2 at (%3, %4)").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

QString describe(const DeskPlan &plan, const QList<Companion> &companions)
{
    QStringList least;
    for (const Companion &one : companions)
        least << QStringLiteral("%1×%2").arg(one.least.width()).arg(one.least.height());
    return plan.toString() + QStringLiteral(" (least ") + least.join(QStringLiteral(", ")) + u')';
}

// The windows of a plan that cover or are covered by another, by name.
QStringList overlapping(const DeskPlan &plan)
{
    QStringList names;
    for (int i = 0; i < plan.companions.size(); ++i) {
        for (int j = 0; j < plan.companions.size(); ++j) {
            if (i != j && plan.companions[i].intersects(plan.companions[j])) {
                names << Names[i];
                break;
            }
        }
    }
    return names;
}

} // namespace

class DeskTest : public QObject {
    Q_OBJECT

    // The windows beside the designed one as they are built: walk window,
    // reference, trainer, model window; their frames' least sizes from
    // their layouts, their preferred ones those they open at.
    QList<Companion> windows_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR)));
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(settingsPath());
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), TestScreen);
        TForm12 form;
        Companions companions(form);
        for (QAction *open : {companions.walkWindowAction(), companions.referenceAction(), companions.trainerAction(),
                              companions.modelAction()})
            open->trigger();
        const QList<QPair<QWidget *, QSize>> built{{companions.walkWindow(), QSize(560, 640)},
                                                   {companions.referenceWindow(), QSize(1060, 720)},
                                                   {companions.trainerWindow(), QSize(840, 560)},
                                                   {companions.modelWindow(), QSize(760, 640)}};
        for (const auto &[window, preferred] : built) {
            QVERIFY(window);
            windows_ << Companion{window->minimumSizeHint().expandedTo(window->minimumSize()) + Frame,
                                  preferred + Frame, std::nullopt};
        }
        // The trainer, narrow, puts its list above its page.
        TrainerWindow &trainer = *companions.trainerWindow();
        windows_[2].least = trainer.leastSize(false) + Frame;
        windows_[2].narrow = desk::NarrowForm{trainer.narrowBelow() + Frame.width(), trainer.leastSize(true) + Frame};
        QVERIFY(windows_[2].narrow->least.height() > windows_[2].least.height());
#ifdef Q_OS_LINUX
        // The figures the table of overlaps is planned with are this
        // program's own: a layout that changes them changes them there too.
        QCOMPARE(windows_, Windows);
#endif
    }

    void besideTheDesignedWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("percent"); // «Масштаб»
        QTest::addColumn<int>("open"); // the first of the windows, in the order above
        QTest::addColumn<QStringList>("overlapping"); // the windows that cover or are covered by another
        QTest::addColumn<bool>("beside"); // none covers the designed window
        struct Screen {
            QSize size;
            int percent;
            // For one to four windows open, those that overlap.
            QList<QStringList> overlapping;
            // Up to this many open, none covers the designed window.
            int besideUpTo;
        };
        const QStringList none;
        const QStringList allButWalk{QStringLiteral("reference"), QStringLiteral("trainer"), QStringLiteral("model")};
        const QStringList allButReference{QStringLiteral("walk"), QStringLiteral("trainer"), QStringLiteral("model")};
        const QStringList three = Names.mid(0, 3);
        // Beside the designed window at 100 %, one window needs 341 pixels
        // and four need two columns (the model window's 618 pixels beside
        // the reference's 420): from 1920 pixels up. Below that the walk
        // window goes under the designed window where its 330 pixels of
        // height fit, and the other three overlap beside it; on 1366 × 768
        // the room under it is 241 pixels high, too low for any of them.
        // At 150 % the designed window is 968 pixels wide: on the smaller
        // screens the reference or the model window cannot be beside it
        // at its least width and the windows go over it; on 1920 × 1080
        // the reference goes under it.
        const QList<Screen> screens{
            {{1280, 1024}, 100, {none, none, none, allButWalk}, 4},
            {{1366, 768}, 100, {none, none, three, Names}, 4},
            {{1440, 900}, 100, {none, none, none, allButWalk}, 4},
            {{1600, 900}, 100, {none, none, none, allButWalk}, 4},
            {{1920, 1080}, 100, {none, none, none, none}, 4},
            {{2560, 1440}, 100, {none, none, none, none}, 4},
            {{1280, 1024}, 150, {none, Names.mid(0, 2), three, Names}, 0},
            {{1366, 768}, 150, {none, Names.mid(0, 2), three, Names}, 1},
            {{1440, 900}, 150, {none, none, three, Names}, 3},
            {{1600, 900}, 150, {none, none, three, Names}, 4},
            {{1920, 1080}, 150, {none, none, none, allButReference}, 4},
            {{2560, 1440}, 150, {none, none, none, none}, 4},
        };
        for (const Screen &screen : screens) {
            for (int open = 1; open <= 4; ++open) {
                QTest::addRow("%dx%d at %d %%, %d open", screen.size.width(), screen.size.height(), screen.percent,
                              open)
                    << screen.size << screen.percent << open << screen.overlapping[open - 1]
                    << (open <= screen.besideUpTo);
            }
        }
    }

    // Wherever the least sizes fit, nothing covers the designed window,
    // which keeps its size at the top left; every window is on the screen
    // at no less than its least size at the width it is given, and as few
    // as the screen allows overlap.
    void besideTheDesignedWindow()
    {
        QFETCH(QSize, screen);
        QFETCH(int, percent);
        QFETCH(int, open);
        QFETCH(QStringList, overlapping);
        QFETCH(bool, beside);
        const QRect available(0, 0, screen.width(), screen.height() - Taskbar);
        const QSize mainFrame = QSize(632 * percent / 100, 452 * percent / 100) + Frame;
        const QList<Companion> companions = Windows.mid(0, open);
        const DeskPlan plan = planDesk(available, mainFrame, companions);
        const QString seen = describe(plan, companions);
        QCOMPARE(plan.main, QRect(available.topLeft(), mainFrame));
        QCOMPARE(plan.companions.size(), open);
        for (int i = 0; i < open; ++i) {
            const QRect place = plan.companions[i];
            const QSize least = companions[i].leastAt(place.width());
            QVERIFY2(available.contains(place), qPrintable(seen));
            QVERIFY2(!beside || !place.intersects(plan.main), qPrintable(seen));
            QVERIFY2(place.width() >= least.width() && place.height() >= least.height(), qPrintable(seen));
            QVERIFY2(place.width() <= companions[i].preferred.width(), qPrintable(seen));
        }
        QCOMPARE(::overlapping(plan), overlapping);
        QVERIFY2(plan.crowded == (!overlapping.isEmpty() || !beside), qPrintable(seen));
    }

    // The windows as built here: on every screen at 100 % none covers the
    // designed window, and each is on the screen at no less than its least
    // size at the width it is given.
    void windowsAsBuilt()
    {
        for (const QSize screen : {QSize(1280, 1024), QSize(1366, 768), QSize(1440, 900), QSize(1600, 900),
                                   QSize(1920, 1080), QSize(2560, 1440)}) {
            const QRect available(0, 0, screen.width(), screen.height() - Taskbar);
            for (int open = 1; open <= windows_.size(); ++open) {
                const QList<Companion> companions = windows_.mid(0, open);
                const DeskPlan plan = planDesk(available, MainFrame, companions);
                const QString seen = shown(available) + QStringLiteral(": ") + describe(plan, companions);
                QCOMPARE(plan.main, QRect(available.topLeft(), MainFrame));
                for (int i = 0; i < open; ++i) {
                    const QRect place = plan.companions[i];
                    const QSize least = companions[i].leastAt(place.width());
                    QVERIFY2(available.contains(place), qPrintable(seen));
                    QVERIFY2(!place.intersects(plan.main), qPrintable(seen));
                    QVERIFY2(place.width() >= least.width() && place.height() >= least.height(), qPrintable(seen));
                }
            }
        }
    }

    void narrowForm_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<Companion>("companion");
        QTest::addColumn<QRect>("expected");
        // Side by side from 600 pixels, at least 200 high; narrower, one
        // part above the other, at least 400 high.
        const Companion twoForms{{500, 200}, {700, 300}, std::nullopt, desk::NarrowForm{600, {300, 400}}};
        QTest::newRow("room for its preferred width: side by side")
            << QRect(0, 0, 1400, 860) << twoForms << QRect(646, 0, 700, 300);
        QTest::newRow("narrower: its parts one above the other")
            << QRect(0, 0, 1200, 860) << twoForms << QRect(646, 0, 554, 400);
        QTest::newRow("narrower than its least width side by side")
            << QRect(0, 0, 1000, 860) << twoForms << QRect(646, 0, 354, 400);
        Companion kept = twoForms;
        kept.kept = QRect(700, 100, 550, 300);
        QTest::newRow("a place kept too low for the narrow form: placed afresh")
            << QRect(0, 0, 1300, 860) << kept << QRect(646, 0, 654, 300);
        kept.kept = QRect(700, 100, 650, 250);
        QTest::newRow("a place kept wide enough for side by side stays")
            << QRect(0, 0, 1400, 860) << kept << *kept.kept;
    }

    // A window that lays its parts one above another when narrow is given
    // the height that form needs at the width it gets.
    void narrowForm()
    {
        QFETCH(QRect, available);
        QFETCH(Companion, companion);
        QFETCH(QRect, expected);
        const DeskPlan plan = planDesk(available, MainFrame, {companion});
        QCOMPARE(plan.companions, QList<QRect>{expected});
    }

    void keptPlaces_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QList<Companion>>("companions");
        QTest::addColumn<QList<QRect>>("expected");
        const QSize least(300, 250);
        const QSize preferred(500, 400);
        const QRect screen(0, 0, 1600, 860);
        const QRect rightHalf(1000, 100, 500, 400);
        QTest::newRow("a place clear of the designed window stays")
            << screen << QList<Companion>{{least, preferred, rightHalf}} << QList<QRect>{rightHalf};
        QTest::newRow("a place over the designed window goes beside it")
            << screen << QList<Companion>{{least, preferred, QRect(300, 100, 500, 400)}}
            << QList<QRect>{QRect(646, 0, 500, 400)};
        QTest::newRow("a place off a smaller screen comes back")
            << QRect(0, 0, 1280, 984) << QList<Companion>{{least, preferred, QRect(1500, 600, 500, 400)}}
            << QList<QRect>{QRect(646, 0, 500, 400)};
        QTest::newRow("a place smaller than the least size grows")
            << screen << QList<Companion>{{least, preferred, QRect(1000, 100, 200, 400)}}
            << QList<QRect>{QRect(646, 0, 500, 400)};
        QTest::newRow("a place kept where a new window goes: tiled afresh")
            << screen << QList<Companion>{{least, preferred, QRect(646, 0, 900, 800)}, {least, preferred, {}}}
            << QList<QRect>{QRect(646, 0, 500, 400), QRect(646, 404, 500, 400)};
        QTest::newRow("two places kept apart both stay")
            << screen << QList<Companion>{{least, preferred, rightHalf}, {least, preferred, QRect(1000, 510, 500, 340)}}
            << QList<QRect>{rightHalf, QRect(1000, 510, 500, 340)};
    }

    // A place kept from before stays as long as it covers neither the
    // designed window nor another window; else the desk is tiled again.
    void keptPlaces()
    {
        QFETCH(QRect, available);
        QFETCH(QList<Companion>, companions);
        QFETCH(QList<QRect>, expected);
        const DeskPlan plan = planDesk(available, MainFrame, companions);
        QCOMPARE(plan.companions, expected);
        QVERIFY2(!plan.crowded, qPrintable(plan.toString()));
    }

    // A screen narrower than the designed window and one window beside it:
    // the windows go over the designed one from the screen's right edge,
    // and stay on the screen.
    void narrowScreen()
    {
        const QRect available(0, 0, 1024, 728);
        const DeskPlan plan = planDesk(available, MainFrame, windows_.mid(0, 2));
        QVERIFY2(plan.crowded, qPrintable(plan.toString()));
        for (const QRect &place : plan.companions) {
            QVERIFY2(available.contains(place), qPrintable(plan.toString()));
            QCOMPARE(place.right(), available.right());
        }
    }

    // The program's windows on the offscreen screen of 1366 × 768: the
    // designed window moves to the corner at its own size, and the walk
    // window and the trainer share the rest without covering it.
    void windowsOpenBesideIt()
    {
        TForm12 form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
        const QSize size = form.widget()->size();
        Companions companions(form);
        companions.walkWindowAction()->trigger();
        companions.trainerAction()->trigger();
        QCOMPARE(form.widget()->size(), size);
        QCOMPARE(form.widget()->frameGeometry().topLeft(), TestScreen.topLeft());
        const QRect main = form.widget()->frameGeometry();
        const QRect walk = companions.walkWindow()->frameGeometry();
        const QRect trainer = companions.trainerWindow()->frameGeometry();
        const QString seen
            = QStringLiteral("main %1, walk %2, trainer %3").arg(shown(main), shown(walk), shown(trainer));
        QVERIFY2(!walk.intersects(main) && !trainer.intersects(main) && !walk.intersects(trainer), qPrintable(seen));
        QVERIFY2(TestScreen.contains(walk) && TestScreen.contains(trainer), qPrintable(seen));
    }

    // The trainer narrower than its list and page side by side puts one
    // above the other and needs more height: it is planned so, and its
    // frame stays as placed once its layout has settled at that width.
    void trainerStaysAsPlaced()
    {
        TForm12 form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
        Companions companions(form);
        form.setScale(1.25);
        companions.walkWindowAction()->trigger();
        companions.referenceAction()->trigger();
        companions.trainerAction()->trigger();
        TrainerWindow *trainer = companions.trainerWindow();
        const QRect placed = trainer->frameGeometry();
        QVERIFY2(trainer->width() < trainer->narrowBelow(), qPrintable(shown(placed)));
        QVERIFY(QTest::qWaitForWindowExposed(trainer));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(trainer->frameGeometry(), placed);
        QVERIFY2(TestScreen.contains(placed), qPrintable(shown(placed)));
    }

    // F6 goes from the designed window through the windows beside it, in
    // the order they were opened, and back; Shift+F6 the other way.
    void f6GoesFromWindowToWindow()
    {
        TForm12 form;
        form.Show();
        Companions companions(form);
        companions.walkWindowAction()->trigger();
        companions.referenceAction()->trigger();
        QWidget *main = form.widget();
        QWidget *walk = companions.walkWindow();
        QWidget *reference = companions.referenceWindow();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const QList<QPair<QKeyCombination, QWidget *>> steps{
            {QKeyCombination(Qt::Key_F6), walk},
            {QKeyCombination(Qt::Key_F6), reference},
            {QKeyCombination(Qt::Key_F6), main},
            {QKeyCombination(Qt::SHIFT | Qt::Key_F6), reference},
            {QKeyCombination(Qt::SHIFT | Qt::Key_F6), walk},
        };
        for (const auto &[key, expected] : steps) {
            QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
            QTest::keyClick(from, key.key(), key.keyboardModifiers());
            QVERIFY2(QTest::qWaitForWindowActive(expected),
                     qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                             : QStringLiteral("none")));
        }
        // A window closed drops out of the turn.
        walk->close();
        QCOMPARE(companions.desk().windowsInTurn(), (QList<QWidget *>{main, reference}));
    }

    // The program keeps each window's place for the next run; a place that
    // would cover the designed window is corrected.
    void placesKeptBetweenRuns()
    {
        QFile::remove(settingsPath());
        QRect left;
        {
            TForm12 form;
            form.Show();
            Companions companions(form);
            companions.desk().keepPlacesBetweenRuns(true);
            companions.walkWindowAction()->trigger();
            WalkWindow *walk = companions.walkWindow();
            walk->resize(walk->minimumSizeHint());
            walk->move(900, 250);
            left = walk->frameGeometry();
        }
        QVERIFY2(TestScreen.contains(left), qPrintable(shown(left)));
        {
            TForm12 form;
            form.Show();
            Companions companions(form);
            companions.desk().keepPlacesBetweenRuns(true);
            companions.walkWindowAction()->trigger();
            QCOMPARE(companions.walkWindow()->frameGeometry(), left);
            // Over the designed window when the program ends.
            companions.walkWindow()->move(100, 100);
        }
        TForm12 form;
        form.Show();
        Companions companions(form);
        companions.desk().keepPlacesBetweenRuns(true);
        companions.walkWindowAction()->trigger();
        const QRect walk = companions.walkWindow()->frameGeometry();
        QVERIFY2(!walk.intersects(form.widget()->frameGeometry()) && TestScreen.contains(walk),
                 qPrintable(shown(walk)));
        QFile::remove(settingsPath());
    }
};

// The window tests' offscreen screen is as small as students' laptops.
int main(int argc, char *argv[])
{
    fixtures::OffscreenScreen screen(argc, argv, TestScreen);
    QApplication application(screen.argc(), screen.argv());
    DeskTest test;
    return QTest::qExec(&test, screen.argc(), screen.argv());
}

#include "tst_desk.moc"
