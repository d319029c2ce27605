// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "fixtures.h"
#include "heap_use.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmapCache>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace orvanta;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool heapIsOurs = false; // the sanitizer keeps the heap its own way
#else
constexpr bool heapIsOurs = true;
#endif

using fixtures::JpegKind;

namespace {

struct Session {
    fixtures::ContentFolder folder;
    TForm12 form;
    QRandomGenerator random;
    QStringList reports;
    QSet<QString> missing;
    QList<QPair<quint32, QString>> log; // the last events, for a failing seed

    explicit Session(quint32 seed) : random(seed)
    {
        folder.fillComplete();
        tk::Application().setReportHook([this](const QString &text) { reports.append(text); });
        form.Show();
    }
    ~Session() { tk::Application().setReportHook({}); }

    // Puts every kind of bad file the program may meet in place of good ones.
    void spoil()
    {
        const QByteArray photo = fixtures::solidJpeg(400, 300, Qt::darkCyan);
        const auto spoilPicture = [&](const QString &path, const QByteArray &bytes) { folder.write(path, bytes); };
        spoilPicture(QStringLiteral("risunok/1_1_1_1.jpg"), QByteArray());
        spoilPicture(QStringLiteral("risunok/1_1_1_2.jpg"), photo.left(photo.size() / 3));
        spoilPicture(QStringLiteral("risunok/1_1_1_3.jpg"), "GIF89a not a picture");
        spoilPicture(QStringLiteral("risunok/1_1_3_1.jpg"), fixtures::solidJpeg(50, 50, Qt::red, JpegKind::Cmyk));
        spoilPicture(QStringLiteral("risunok/1_1_3_2.jpg"), fixtures::solidJpeg(50, 50, Qt::red, JpegKind::Gray));
        spoilPicture(QStringLiteral("risunok/1_1_6_1.jpg"),
                     fixtures::solidJpeg(500, 500, Qt::blue, JpegKind::Progressive));
        spoilPicture(QStringLiteral("risunok/1_1_6_2.jpg"),
                     fixtures::withClaimedSize(fixtures::solidJpeg(64, 64, Qt::blue), 65000, 65000));
        spoilPicture(
            QStringLiteral("risunok/2_1_1_1.jpg"),
            fixtures::withClaimedSize(fixtures::solidJpeg(64, 64, Qt::blue, JpegKind::Progressive), 65500, 65500));
        spoilPicture(QStringLiteral("risunok/2_1_1_2.jpg"), fixtures::solidJpeg(50, 50, Qt::red, JpegKind::AdobeCmyk));
        for (const char *path :
             {"risunok/4_2_1_2.jpg", "risunok/2_2_5_1.jpg", "STANDART/1_1_2.txt", "STANDART/5_5_3.txt"}) {
            folder.remove(QString::fromLatin1(path));
            missing.insert(QString::fromLatin1(path));
        }
        folder.write(QStringLiteral("STANDART/1_1_1.txt"), "one\r\ntwo\nthree\rfour\n\rfive\0hidden");
        folder.write(QStringLiteral("STANDART/1_1_3.txt"), QByteArray());
        folder.write(QStringLiteral("STANDART/1_1_4.txt"), QByteArray(2 * 1024 * 1024, 'x'));
        QDir().mkpath(folder.path(QStringLiteral("STANDART/1_1_5.txt")));
        missing.insert(QStringLiteral("STANDART/1_1_5.txt"));
    }

    void event()
    {
        const quint32 kind = random.bounded(10u);
        log.append({kind, form.Label1.Caption()});
        if (log.size() > 16)
            log.removeFirst();
        const tk::TButton *buttons[]
            = {&form.Button1, &form.Button2, &form.Button3, &form.Button4, &form.Button5, &form.Button6};
        tk::TComboBox &combo = form.ComboBox1;
        switch (kind) {
        case 0:
        case 1:
        case 2: { // a click on one of the buttons, whatever its state
            const tk::TButton *b = buttons[random.bounded(6u)];
            if (b->Visible())
                QTest::mouseClick(b->widget(), Qt::LeftButton);
            break;
        }
        case 3:
        case 4: // a choice in the catalogue
            if (combo.Visible())
                combo.Choose(int(random.bounded(quint32(combo.Items().size()))));
            break;
        case 5: { // a key on whatever has the focus
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,  Qt::Key_Escape,
                                    Qt::Key_Down,   Qt::Key_Up,    Qt::Key_Home, Qt::Key_PageDown};
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.widget();
            QTest::keyClick(target, keys[random.bounded(8u)]);
            break;
        }
        case 6: // the list dropped down or closed
            if (combo.Visible())
                random.bounded(2u) ? combo.DropDown() : combo.CloseUp();
            break;
        default: // time passes: the window paints
            form.widget()->grab();
            QCoreApplication::processEvents();
            break;
        }
        if (!form.widget()->isVisible()) { // Exit: start again, as a user would
            form.Show();
            QCoreApplication::processEvents();
        }
    }

    // What is wrong with the screen the window shows: its controls must
    // agree with the one screen its view names. Empty when they agree.
    QString screenDisagrees() const
    {
        const TForm12 &f = form;
        const WindowView view = f.view();
        bool agrees = false;
        switch (view.screen) {
        case Screen::Question:
        case Screen::FourLineQuestion:
            agrees = f.Button1.Visible() && f.Button1.Enabled() && f.Label1.Visible() && !f.ComboBox1.Visible()
                && f.Button4.Caption() == u"Инфо" && view.question > 0;
            break;
        case Screen::Recommendation:
        case Screen::Catalogue:
            agrees = f.ComboBox1.Visible() && !f.Button1.Visible() && f.Memo2.Visible();
            break;
        case Screen::Info:
            agrees = !f.Memo2.Visible() && f.Button4.Caption() == u"Выход" && !f.Button3.Enabled();
            break;
        }
        return agrees ? QString() : QStringLiteral("the controls do not show the %1").arg(view.toString());
    }

    // A report names a missing file, or the decoder or the capacity about
    // a file spoiled on purpose.
    bool reportIsDeserved(const QString &report) const
    {
        static const QRegularExpression cannotOpen(QStringLiteral("^Cannot open file (.*)\\.$"));
        const auto open = cannotOpen.match(report);
        if (open.hasMatch())
            return missing.contains(open.captured(1));
        return report == u"Text exceeds memo capacity." || report.startsWith(u"JPEG error #");
    }

    // The same screen whatever came before, so that two readings of the
    // heap compare what is kept, not what happens to be on show. The list
    // is dropped down and painted on the way: the first time it is painted
    // open it gets its own backing store, 631 x 368 pixels (0.9 MiB) kept
    // for good, and a walk may first paint it open only after the first
    // reading.
    void settle()
    {
        if (form.Button4.Caption() == u"Выход")
            tk::Application().Dispatch([this] { form.Button4Click(); });
        tk::Application().Dispatch([this] { form.Button3Click(); });
        tk::Application().Dispatch([this] { form.Button1Click(); });
        tk::Application().Dispatch([this] { form.Button1Click(); });
        form.ComboBox1.DropDown();
        QCoreApplication::processEvents();
        form.ComboBox1.ListWidget()->window()->repaint();
        form.ComboBox1.CloseUp();
        tk::Application().Dispatch([this] { form.Button3Click(); });
        form.widget()->grab();
        QCoreApplication::processEvents();
        reports.clear();
    }

    QString trail() const
    {
        QStringList last;
        for (qsizetype i = std::max<qsizetype>(0, log.size() - 8); i < log.size(); ++i)
            last.append(QStringLiteral("%1 at \"%2\"").arg(log[i].first).arg(log[i].second));
        return last.join(u"; ");
    }
};

// The heap the program holds. Qt's pixmap cache keeps drawn pieces of the
// style for reuse, up to its own fixed limit; it is emptied first so that
// what is left is what the program holds.
std::optional<double> heapInUseKiB()
{
    QPixmapCache::clear();
    return fixtures::heapInUseKiB();
}

quint32 seed()
{
    const QByteArray given = qgetenv("ORVANTA_RANDOM_SEED");
    return given.isEmpty() ? QRandomGenerator::global()->generate() : given.toUInt();
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goodContentNeverReports();
    void badContentNeverBreaksTheWindow();
};

void RandomUseTest::goodContentNeverReports()
{
    const quint32 s = seed();
    qInfo("seed %u (replay with ORVANTA_RANDOM_SEED=%u)", s, s);
    Session session(s);
    for (int i = 0; i < 3000; ++i) {
        session.event();
        QVERIFY2(session.reports.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, event %2: %3 after %4")
                                .arg(s)
                                .arg(i)
                                .arg(session.reports.join(u" | "), session.trail())));
        const QString disagreement = session.screenDisagrees();
        QVERIFY2(
            disagreement.isEmpty(),
            qPrintable(
                QStringLiteral("seed %1, event %2: %3 after %4").arg(s).arg(i).arg(disagreement, session.trail())));
    }
}

void RandomUseTest::badContentNeverBreaksTheWindow()
{
    const quint32 s = seed();
    qInfo("seed %u (replay with ORVANTA_RANDOM_SEED=%u)", s, s);
    Session session(s);
    session.spoil();
    std::optional<double> heapAfterFirstThousand;
    const int events = qEnvironmentVariableIntValue("ORVANTA_RANDOM_EVENTS") > 0
        ? qEnvironmentVariableIntValue("ORVANTA_RANDOM_EVENTS")
        : 10000;
    for (int i = 1; i <= events; ++i) {
        session.event();
        const QString where = QStringLiteral("seed %1, event %2 after %3").arg(s).arg(i).arg(session.trail());
        QCOMPARE(session.form.widget()->size(), QSize(632, 452));
        const QString disagreement = session.screenDisagrees();
        QVERIFY2(disagreement.isEmpty(), qPrintable(where + QStringLiteral(": ") + disagreement));
        for (const QString &report : std::as_const(session.reports))
            QVERIFY2(session.reportIsDeserved(report), qPrintable(where + QStringLiteral(": ") + report));
        session.reports.clear();
        if (heapIsOurs && i % 5000 == 0 && qEnvironmentVariableIsSet("ORVANTA_RANDOM_TRACE")) {
            session.settle();
            qInfo("after %d events: heap in use %.0f KiB", i, heapInUseKiB().value_or(-1));
        }
        if (i == 1000 && heapIsOurs) {
            session.settle();
            heapAfterFirstThousand = heapInUseKiB();
        }
    }
    if (heapAfterFirstThousand) {
        session.settle();
        const double heapAtEnd = heapInUseKiB().value_or(0);
        qInfo("heap in use: %.0f KiB after 1,000 events, %.0f KiB after 10,000", *heapAfterFirstThousand, heapAtEnd);
        QVERIFY2(heapAtEnd <= *heapAfterFirstThousand + 128, "memory grows over a long session");
    } else {
        qInfo("the heap in use cannot be read here: its growth is not checked");
    }
}

QTEST_MAIN(RandomUseTest)
#include "tst_random_use.moc"
