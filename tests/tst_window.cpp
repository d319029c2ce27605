// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "fixtures.h"
#include "readers/file_bytes.h"
#include "readers/jpeg_picture.h"
#include "toolkit/application.h"
#include "toolkit/error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvanta;

// Checks TForm12 as it stands right after construction, then a first key press, the error box and
// the text rule for reports. Tests that need a window build their own form, so no answers or
// screen changes carry over between them. What they do share is the tk application object, whose
// title and report hook init() sets again each time. Tests that depend on focus, painting or real
// input show the form and wait for the window system first. The _data slots fill the tables whose
// rows drive the test of the same name.
class WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. It also drops a hook left
    // by startsWithoutContent(), which refers to a local list that is gone by then. With no hook
    // set, a report opens the message box that errorReportBox() waits for, under the title given
    // here.
    void init()
    {
        tk::Application().setTitle(QStringLiteral("Орванта"));
        tk::Application().setReportHook({});
    }

    void controlsAtStart_data();
    void controlsAtStart();
    void captionsAndHints();
    void clientAreaIsFixed();
    void stacking();
    void tabOrderAndFocus();
    void enterAnswersYes();
    void startsWithoutContent();
    void builtInPictures();
    void errorReportBox();
    void reportText_data();
    void reportText();
};

// A width of 0 means the width is not compared, as for Label2; its position 288, 20 and height 13
// still are.
void WindowTest::controlsAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("visible");

    QTest::newRow("Bevel3") << "Bevel3" << QRect(0, 0, 631, 66) << true;
    QTest::newRow("Bevel4") << "Bevel4" << QRect(0, 300, 556, 131) << true;
    QTest::newRow("Label2") << "Label2" << QRect(288, 20, 0, 13) << false;
    QTest::newRow("Image1") << "Image1" << QRect(235, 305, 316, 120) << true;
    QTest::newRow("Image2") << "Image2" << QRect(5, 305, 218, 120) << true;
    QTest::newRow("Button2") << "Button2" << QRect(345, 80, 50, 20) << true;
    QTest::newRow("Button1") << "Button1" << QRect(240, 80, 50, 20) << true;
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(0, 45, 631, 22) << false;
    QTest::newRow("Memo1") << "Memo1" << QRect(0, 5, 631, 15) << false;
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 433, 632, 19) << true;
    QTest::newRow("Button3") << "Button3" << QRect(570, 370, 50, 20) << true;
    QTest::newRow("Button4") << "Button4" << QRect(570, 310, 50, 20) << true;
    QTest::newRow("Button5") << "Button5" << QRect(570, 400, 50, 20) << true;
    QTest::newRow("Memo2") << "Memo2" << QRect(0, 110, 631, 186) << true;
    QTest::newRow("Button6") << "Button6" << QRect(570, 340, 50, 20) << false;
}

// Returns a reference into the form, so the form must outlive it. The names are matched against
// this table alone: a new data row for a control not listed here ends the whole test program
// through qFatal.
static const tk::TControl &control(const TForm12 &form, const QString &name)
{
    const std::pair<const char *, const tk::TControl *> all[]
        = {{"Memo1", &form.Memo1},     {"Label1", &form.Label1},       {"Label2", &form.Label2},
           {"Label3", &form.Label3},   {"Label4", &form.Label4},       {"Button1", &form.Button1},
           {"Button2", &form.Button2}, {"Bevel3", &form.Bevel3},       {"StatusBar1", &form.StatusBar1},
           {"Label5", &form.Label5},   {"Button3", &form.Button3},     {"Button4", &form.Button4},
           {"Button5", &form.Button5}, {"ComboBox1", &form.ComboBox1}, {"Memo2", &form.Memo2},
           {"Bevel4", &form.Bevel4},   {"Image1", &form.Image1},       {"Button6", &form.Button6},
           {"Image2", &form.Image2}};
    for (const auto &[key, value] : all) {
        if (name == QLatin1String(key))
            return *value;
    }
    qFatal("no control %s", qPrintable(name));
}

void WindowTest::controlsAtStart()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(bool, visible);
    TForm12 form;
    const tk::TControl &c = control(form, name);
    QCOMPARE(c.Left(), bounds.left());
    QCOMPARE(c.Top(), bounds.top());
    if (bounds.width() > 0)
        QCOMPARE(c.Width(), bounds.width());
    QCOMPARE(c.Height(), bounds.height());
    // The form is never shown here, yet rows such as Bevel3 expect true. Visible() must therefore
    // give the control's own setting, not QWidget::isVisible(), which is false inside a window
    // that is not shown.
    QCOMPARE(c.Visible(), visible);
}

void WindowTest::captionsAndHints()
{
    TForm12 form;
    QCOMPARE(form.Caption(), QStringLiteral(" ORVANTA ||||| Стандарты |||||"));
    QCOMPARE(form.Label1.Caption(), QStringLiteral("Относится ли задача к задачам на измерение?"));
    QCOMPARE(form.Label1.Left(), 180);
    // The layout was drawn for a font in which this question is 242 wide.
    QVERIFY2(qAbs(form.Label1.Width() - 242) <= 4, qPrintable(QString::number(form.Label1.Width())));
    QVERIFY(form.Label1.Visible());
    for (const tk::TLabel *hidden : {&form.Label2, &form.Label3, &form.Label4})
        QVERIFY(!hidden->Visible());
    QCOMPARE(form.Label5.Caption(), QString());
    QCOMPARE(form.Label5.widget()->palette().color(QPalette::WindowText), QColor(128, 0, 128));

    const struct {
        const tk::TButton &button;
        const char *caption;
        const char *hint;
    } buttons[] = {
        {form.Button1, "Да", ""},
        {form.Button2, "Нет", ""},
        {form.Button3, "Сброс", "Сброс в исходное состояние"},
        {form.Button4, "Инфо", "Общая информация и учебные задачи"},
        {form.Button5, "Выход", "Закрыть окно"},
        {form.Button6, "Рис", "Просмотр рисунков по очереди"},
    };
    for (const auto &b : buttons) {
        QCOMPARE(b.button.Caption(), QString::fromUtf8(b.caption));
        QCOMPARE(b.button.Hint(), QString::fromUtf8(b.hint));
        QVERIFY(b.button.Enabled());
    }

    const QStringList entries = [&] {
        QStringList list;
        return form.ComboBox1.Items();
    }();
    QCOMPARE(entries.size(), 89);
    QCOMPARE(entries.first(), QStringLiteral("1.1.1.   Синтез веполя"));
    QCOMPARE(entries[33], QStringLiteral("2.4.10.  Согласование ритмики в феполе"));
    QCOMPARE(entries[61], QStringLiteral("5.1.1.3. Вместо внутренней добавки используют наружную. "));
    QCOMPARE(entries[83], QStringLiteral("5.5.3.   Простейшие способы получения частиц вещества"));
    // The list ends in blank entries that belong to it: 89 - 84 = 5, two of them empty and three
    // holding one space. Trimming or dropping them would change both the size and this tail.
    QCOMPARE(entries.mid(84),
             QStringList({QString(), QString(), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    QCOMPARE(form.ComboBox1.ItemIndex(), -1);
    QCOMPARE(form.ComboBox1.Text(), QString());
}

void WindowTest::clientAreaIsFixed()
{
    TForm12 form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    QCOMPARE(form.widget()->size(), QSize(632, 452));
    // Equal minimum and maximum sizes make Qt clamp the request, so 800 x 600 comes back as 632 x
    // 452. The height is where the status bar ends: 433 + 19 = 452.
    form.widget()->resize(800, 600);
    QCOMPARE(form.widget()->size(), QSize(632, 452));
    QCOMPARE(form.widget()->minimumSize(), form.widget()->maximumSize());
}

// Frames, labels and pictures lie beneath the other controls; of those,
// the later created lie on top.
void WindowTest::stacking()
{
    TForm12 form;
    // Qt keeps sibling widgets in the children list from bottom to top, so a higher index lies
    // nearer the viewer. This holds only for direct children of the form's widget; indexOf gives
    // -1 for others.
    const QObjectList children = form.widget()->children();
    const auto z = [&](const tk::TControl &c) { return children.indexOf(c.widget()); };
    for (const tk::TControl *surface : std::initializer_list<const tk::TControl *>{
             &form.Bevel3, &form.Label1, &form.Label5, &form.Image1, &form.Image2})
        QVERIFY(z(*surface) < z(form.Button2));
    // The Info screen stretches Memo1 from 5 down to 296 while Button1, Button2 at 80 stay
    // visible, so the memo has to lie above them to cover them.
    QVERIFY(z(form.Memo1) > z(form.Button1));
    QVERIFY(z(form.Memo1) > z(form.Button2));
    QVERIFY(z(form.Memo1) > z(form.ComboBox1));
    QVERIFY(z(form.Memo2) > z(form.Memo1));
    QVERIFY(z(form.Button3) > z(form.Memo1));
    QVERIFY(z(form.Button6) > z(form.Memo2));
}

void WindowTest::tabOrderAndFocus()
{
    TForm12 form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    QCOMPARE(QApplication::focusWidget(), form.Button1.widget());
    const QWidget *expected[] = {form.Button2.widget(), form.Button3.widget(), form.Button4.widget(),
                                 form.Button5.widget(), form.Memo2.widget(),   form.Button1.widget()};
    // Six steps close the circle back to Button1. Each key goes to whatever holds the focus, so a
    // step starts where the last one ended. Hidden controls such as Button6 and ComboBox1 are
    // passed over, and Memo2 must hand Tab on instead of taking it as text.
    for (const QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void WindowTest::enterAnswersYes()
{
    TForm12 form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    // No button is named: Return goes to the focused control, which has to be Button1 and has to
    // treat the key as a click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.Label1.Caption(), QStringLiteral("Доступна ли замена задачи задачей на изменение или задачей"));
    QVERIFY(form.Label2.Visible());
}

void WindowTest::startsWithoutContent()
{
    fixtures::ContentFolder empty;
    QDir(empty.path(QString())).removeRecursively();
    // Declared before the form, so that the list outlives anything the form may report while it is
    // being destroyed.
    QStringList reports;
    tk::Application().setReportHook([&](const QString &text) { reports.append(text); });
    TForm12 form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    // Runs events still queued from start-up, so that a late report would also be counted before
    // the list is compared.
    QCoreApplication::processEvents();
    QCOMPARE(reports, QStringList());
    // This is the full size of the Image1 control, so a picture is there although no content file
    // is.
    QCOMPARE(form.Image1.PictureSize(), QSize(316, 120));
}

void WindowTest::builtInPictures()
{
    TForm12 form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    QCOMPARE(form.Image1.PictureSize(), QSize(316, 120));
    QCOMPARE(form.Image2.PictureSize(), QSize(218, 120));
    const QImage panel = form.Image1.widget()->grab().toImage();
    // The empty panel is light blue inside its dark edge.
    const QColor inside = panel.pixelColor(100, 60);
    QVERIFY2(inside.blue() > 200 && inside.red() < 220 && inside.red() > 140, qPrintable(inside.name()));

    // Built in as pixels, the pictures and the icon are exactly the drawn
    // JPEG and PNG files as the program decodes them.
    const auto drawn = [](const QString &name) {
        auto bytes = readers::readFileBytes(QStringLiteral(ORVANTA_ART_DIR "/") + name);
        if (!bytes.ok())
            return QImage();
        auto picture = readers::JpegPicture::fromBytes(std::move(bytes).value());
        return picture.ok() ? picture.value().decodeTopLeft(picture.value().size()).value() : QImage();
    };
    const std::pair<tk::TImage *, QString> panes[]
        = {{&form.Image1, QStringLiteral("panel.jpg")}, {&form.Image2, QStringLiteral("legend.jpg")}};
    for (const auto &[pane, name] : panes) {
        // QImage equality also compares the pixel format, and the format of a grabbed widget
        // depends on the platform, so both sides are brought to RGB32. A null image stays null
        // through the conversion.
        const QImage expected = drawn(name).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable(name));
        QCOMPARE(pane->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
    const QImage icon(QStringLiteral(ORVANTA_ART_DIR "/icon-32.png"));
    QVERIFY(!icon.isNull());
    // The icon keeps its alpha channel in the comparison, hence a format with alpha here in place
    // of RGB32.
    QCOMPARE(form.widget()
                 ->windowIcon()
                 .pixmap(QSize(32, 32))
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied),
             icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void WindowTest::errorReportBox()
{
    TForm12 form;
    form.Show();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The click on Button3 does not return while the modal box is open. The timer must therefore
    // be set before it; it fires inside the box's own event loop, copies out what is to be checked
    // and presses OK, which lets the click return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    // Holds no files, so the blank picture that Reset loads first is missing.
    fixtures::ContentFolder empty;
    form.Button3.widget()->setFocus();
    QTest::mouseClick(form.Button3.widget(), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Орванта"));
    QCOMPARE(text, QStringLiteral("Cannot open file risunok/0_0_0_0.jpg."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    // The handler ended at the failed read, and the window goes on.
    QCOMPARE(form.Label1.Caption(), QStringLiteral("Относится ли задача к задачам на измерение?"));
    QVERIFY(form.widget()->isVisible());
}

// A point is added when the last character sorts after the point in character code. Comma (44),
// dash (45) and the point itself (46) leave the text alone, while slash (47), digits, Latin and
// Cyrillic letters get one: "risunok/" becomes "risunok/.". Empty text stays empty.
void WindowTest::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Cannot open file a.txt"
                            << "Cannot open file a.txt.";
    QTest::newRow("digit") << "JPEG error #53"
                           << "JPEG error #53.";
    QTest::newRow("point") << "Done."
                           << "Done.";
    QTest::newRow("comma, below the point") << "Oops,"
                                            << "Oops,";
    QTest::newRow("dash, below the point") << "Oops-"
                                           << "Oops-";
    QTest::newRow("slash, above it") << "risunok/"
                                     << "risunok/.";
    QTest::newRow("Cyrillic") << "Ошибка"
                              << "Ошибка.";
    QTest::newRow("empty") << ""
                           << "";
}

void WindowTest::reportText()
{
    QFETCH(QString, message);
    QTEST(tk::reportText(message), "shown");
}

// Supplies main() with the application object that widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
