// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "fixtures.h"
#include "questionnaire/question_texts.h"
#include "toolkit/application.h"

#include <QPushButton>
#include <QTest>

using namespace orvanta;

namespace {

// Runs the Reset, Info and Exit handlers of TForm12 from several starting states and checks the
// screen they leave, with content files whole or broken. Window holds the form, its content folder
// and the collected reports. A test brings it to a state with enter(), which presses the same
// handlers a user would, then calls run() for the command under test and compares reports and
// controls. The states travel through the data tables as int and are cast back to Mode.
enum Mode { FirstQuestion_, MidWalk, Recommendation, CatalogueView };

// The same relative path serves to break the file in the folder, to compare Image1's file name and
// to fill the expected view.
const QString Blank = QStringLiteral("risunok/0_0_0_0.jpg");
const QString Introduction = QStringLiteral("STANDART/введение.txt");

// The folder is declared first, so it exists before the form is built and is removed only after
// the form is gone.
struct Window {
    fixtures::ContentFolder folder;
    TForm12 form;
    QStringList reports;

    Window()
    {
        folder.fillComplete();
        // Collects reports in place of the message box, which would block the test. The hook keeps
        // the address of this object, so a Window must stay where it was built, and the destructor
        // has to take the hook away before the members go.
        tk::Application().setReportHook([this](const QString &text) { reports.append(text); });
    }
    ~Window() { tk::Application().setReportHook({}); }

    // Going through Dispatch turns a handler's failure into an entry in reports, and the test
    // continues. The handler is called directly, whether or not its button is enabled or the
    // window shown.
    void run(void (TForm12::*handler)())
    {
        tk::Application().Dispatch([this, handler] { (form.*handler)(); });
    }

    // Expects a fresh form at the first question. Four times No leads by way of question 6 to the
    // recommendation at question 12; the catalogue view goes on from there by choosing entry 0 and
    // opening its picture.
    void enter(Mode mode)
    {
        if (mode == MidWalk) {
            run(&TForm12::Button2Click);
            run(&TForm12::Button1Click); // question 9, the Su-Field complete
        }
        if (mode == Recommendation || mode == CatalogueView) {
            for (int i = 0; i < 4; ++i)
                run(&TForm12::Button2Click);
        }
        if (mode == CatalogueView) {
            form.ComboBox1.setItemIndex(0);
            run(&TForm12::ComboBox1Change);
            run(&TForm12::Button6Click);
        }
        // Drops what the way here reported, so that later comparisons see only the command under
        // test.
        reports.clear();
    }

    // Packs the three flags into decimal digits so that one comparison covers them and a failure
    // shows which is set: FieldComplete and HarmfulWhenComplete together give 101.
    int flags() const { return form.FieldComplete * 100 + form.HarmfulWhenIncomplete * 10 + form.HarmfulWhenComplete; }
};

void addModes()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("first question") << int(FirstQuestion_);
    QTest::newRow("in the middle of a walk") << int(MidWalk);
    QTest::newRow("recommendation") << int(Recommendation);
    QTest::newRow("catalogue view") << int(CatalogueView);
}

// The question screen at the first question, as Reset and leaving Info give it.
void verifyFirstQuestion(const Window &w)
{
    const TForm12 &f = w.form;
    // Fields not set here keep their defaults and are compared too. A mismatch returns from this
    // helper only; the calling test is marked as failed but runs on.
    WindowView firstQuestionShown;
    firstQuestionShown.question = 1;
    firstQuestionShown.lines = {firstQuestion()};
    firstQuestionShown.pictureFile = Blank;
    QCOMPARE(f.view(), firstQuestionShown);
    QCOMPARE(f.Memo2.Text(), QString());
    QCOMPARE(w.flags(), 0);
    // Where the design puts what the view does not name.
    QCOMPARE(f.Label1.Left(), 180);
    QCOMPARE(f.Memo1.Height(), 15);
    QCOMPARE(f.Memo2.widget()->geometry(), QRect(0, 110, 631, 186));
    QCOMPARE(f.Bevel3.Height(), 66);
    QVERIFY(f.Button1.Visible() && f.Button2.Visible() && f.Button5.Visible() && f.Memo2.Visible());
    QCOMPARE(f.Button4.Caption(), QStringLiteral("Инфо"));
}

} // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reset_data() { addModes(); }
    void reset();
    void info_data() { addModes(); }
    void info();
    void infoScreenLocksTheQuestionnaire();
    void catalogueKeepsItsChoiceOverInfo();
    void exitWaitsForTheDroppedList();
    void failures_data();
    void failures();
};

void WindowCommandsTest::reset()
{
    QFETCH(int, mode);
    Window w;
    w.enter(Mode(mode));
    w.run(&TForm12::Button3Click);
    QCOMPARE(w.reports, QStringList());
    verifyFirstQuestion(w);
    // A new walk starts from the first question.
    w.run(&TForm12::Button2Click);
    // Question 6 is what No leads to from question 1, so Reset must have put back the position in
    // the walk and not just the caption.
    QCOMPARE(w.form.Label1.Caption(), questionText(6));
}

void WindowCommandsTest::info()
{
    QFETCH(int, mode);
    Window w;
    w.enter(Mode(mode));
    w.run(&TForm12::Button4Click);
    QCOMPARE(w.reports, QStringList());

    const TForm12 &f = w.form;
    QVERIFY(f.Memo1.Visible());
    QCOMPARE(f.Memo1.Top(), 5);
    // The memo grows from 15 to 291 and ends at 5 + 291 = 296, the lower edge of the hidden Memo2
    // (110 + 186).
    QCOMPARE(f.Memo1.Height(), 291);
    QCOMPARE(f.Memo1.Lines(), QStringList({QStringLiteral("Введение"), QStringLiteral("Вторая строка")}));
    QVERIFY(!f.Memo2.Visible());
    QCOMPARE(f.Memo2.Text(), QString());
    QCOMPARE(f.Memo2.Top(), 110);
    QCOMPARE(f.Memo2.Height(), 186);
    QVERIFY(f.Button1.Visible() && !f.Button1.Enabled());
    QVERIFY(f.Button2.Visible() && !f.Button2.Enabled());
    QVERIFY(f.Button3.Visible() && !f.Button3.Enabled());
    QCOMPARE(f.Button4.Caption(), QStringLiteral("Выход"));
    QCOMPARE(f.Button4.Hint(), QStringLiteral("Общая информация и учебные задачи"));
    QVERIFY(!f.Button5.Visible());
    QVERIFY(!f.Button6.Visible());
    QVERIFY(!f.ComboBox1.Visible());
    QCOMPARE(f.Label1.Caption(), firstQuestion());
    QCOMPARE(f.Label1.Left(), 180);
    QVERIFY(!f.Label2.Visible() && !f.Label3.Visible() && !f.Label4.Visible());
    QCOMPARE(f.Label5.Caption(), QString());
    QCOMPARE(f.Bevel3.Height(), 66);
    QCOMPARE(f.Image1.FileName(), Blank);
    QCOMPARE(w.flags(), 0);

    // The same button closes the screen again, which is why its caption changed while Button5 is
    // hidden.
    w.run(&TForm12::Button4Click);
    verifyFirstQuestion(w);
    QCOMPARE(f.Memo1.Text(), QString());
}

void WindowCommandsTest::infoScreenLocksTheQuestionnaire()
{
    Window w;
    w.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.widget()));
    w.run(&TForm12::Button4Click);
    // Real clicks are needed here, since run() would bypass the disabled state that does the
    // locking.
    for (const tk::TButton *locked : {&w.form.Button1, &w.form.Button2, &w.form.Button3})
        QTest::mouseClick(locked->widget(), Qt::LeftButton);
    QCOMPARE(w.form.Label1.Caption(), firstQuestion());
    QCOMPARE(w.form.Button4.Caption(), QStringLiteral("Выход"));
    QVERIFY(w.form.Memo1.Visible());
    QTest::mouseClick(w.form.Button4.widget(), Qt::LeftButton);
    verifyFirstQuestion(w);
}

void WindowCommandsTest::catalogueKeepsItsChoiceOverInfo()
{
    Window w;
    w.enter(CatalogueView);
    w.run(&TForm12::Button4Click);
    QVERIFY(!w.form.ComboBox1.Visible());
    w.run(&TForm12::Button4Click);
    for (int i = 0; i < 4; ++i)
        w.run(&TForm12::Button2Click);
    // The list box keeps entry 0 while hidden, but its text is not loaded again: Memo2 stays empty
    // until a new choice.
    QVERIFY(w.form.ComboBox1.Visible());
    QCOMPARE(w.form.ComboBox1.ItemIndex(), 0);
    QCOMPARE(w.form.Memo2.Text(), QString());
}

void WindowCommandsTest::exitWaitsForTheDroppedList()
{
    Window w;
    w.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.widget()));
    // Entered after Show(), as the list can only drop down in a window on screen.
    w.enter(Recommendation);
    QVERIFY(w.form.ComboBox1.DroppedDown());
    w.run(&TForm12::Button5Click);
    QVERIFY(w.form.widget()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Retries while events are processed, because the list may close a moment after the key press.
    QTRY_VERIFY(!w.form.ComboBox1.DroppedDown());
    w.run(&TForm12::Button5Click);
    QVERIFY(!w.form.widget()->isVisible());
}

// With "reset" true the row presses Button3, otherwise Button4. An empty "content" deletes the
// broken file, any other content overwrites it. Reset fails at the blank picture, so caption and
// position stay those of the state entered, such as question 9 at 224 in mid-walk.
void WindowCommandsTest::failures_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("reset"); // else Info
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QByteArray>("content"); // empty: missing
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("question"); // Label1 after
    QTest::addColumn<int>("questionLeft");
    QTest::addColumn<QString>("picture"); // Image1 after
    QTest::addColumn<QStringList>("introduction");

    const QString missingBlank = QStringLiteral("Cannot open file risunok/0_0_0_0.jpg.");
    const QString question12 = questionText(12);
    const QString question9 = questionText(9);
    const QStringList intro{"Введение", "Вторая строка"};
    // Reset stops before putting the first question back.
    QTest::newRow("Reset, blank missing, at the first question")
        << int(FirstQuestion_) << true << Blank << QByteArray() << missingBlank << firstQuestion() << 180 << QString()
        << QStringList();
    QTest::newRow("Reset, blank missing, mid-walk") << int(MidWalk) << true << Blank << QByteArray() << missingBlank
                                                    << question9 << 224 << QString() << QStringList();
    QTest::newRow("Reset, blank missing, after a recommendation")
        << int(Recommendation) << true << Blank << QByteArray() << missingBlank << question12 << 207 << QString()
        << QStringList();
    QTest::newRow("Reset, blank not a JPEG, catalogue view")
        << int(CatalogueView) << true << Blank << QByteArray("text") << "JPEG error #53." << question12 << 207
        << "risunok/1_1_1_3.jpg" << QStringList();
    // Info shows its screen whole but for what failed.
    QTest::newRow("Info, introduction missing")
        << int(CatalogueView) << false << Introduction << QByteArray() << "Cannot open file STANDART/введение.txt."
        << firstQuestion() << 180 << "risunok/1_1_1_3.jpg" << QStringList();
    QTest::newRow("Info, introduction too large")
        << int(Recommendation) << false << Introduction << QByteArray(2 * 1024 * 1024, 'x')
        << "Text exceeds memo capacity." << firstQuestion() << 180 << QString() << QStringList();
    QTest::newRow("Info, blank missing") << int(CatalogueView) << false << Blank << QByteArray() << missingBlank
                                         << firstQuestion() << 180 << "risunok/1_1_1_3.jpg" << intro;
}

void WindowCommandsTest::failures()
{
    QFETCH(int, mode);
    QFETCH(bool, reset);
    QFETCH(QString, broken);
    QFETCH(QByteArray, content);
    QFETCH(QString, report);
    Window w;
    w.enter(Mode(mode));
    const QString pictureBefore = w.form.Image1.FileName();
    if (content.isEmpty())
        w.folder.remove(broken);
    else
        w.folder.write(broken, content);

    w.run(reset ? &TForm12::Button3Click : &TForm12::Button4Click);
    QCOMPARE(w.reports, QStringList{report});
    QTEST(w.form.Label1.Caption(), "question");
    QTEST(w.form.Label1.Left(), "questionLeft");
    QVERIFY(w.form.Label1.Visible());
    QFETCH(QString, picture);
    QCOMPARE(w.form.Image1.FileName(), picture);
    // A failed load leaves the picture's file name as it was, whether empty or that of the
    // catalogue picture.
    QCOMPARE(pictureBefore, picture);
    QCOMPARE(w.flags(), 0);
    QVERIFY(!w.form.Label2.Visible() && !w.form.Label3.Visible() && !w.form.Label4.Visible());
    QVERIFY(w.form.Button1.Visible() && w.form.Button2.Visible());
    QVERIFY(!w.form.ComboBox1.Visible());
    QCOMPARE(w.form.Memo2.Text(), QString());
    if (reset) {
        QVERIFY(w.form.Memo2.Visible());
        // An answer goes on from the question on screen.
        const QString shown = w.form.Label1.Caption();
        w.run(&TForm12::Button2Click);
        // At question 12 the answer No brings up the recommendation and may leave the caption
        // alone, so the list box appearing also counts as progress.
        QVERIFY(w.form.Label1.Caption() != shown || w.form.ComboBox1.Visible());
        return;
    }
    QTEST(w.form.Memo1.Lines(), "introduction");
    QVERIFY(w.form.Memo1.Visible());
    QCOMPARE(w.form.Button4.Caption(), QStringLiteral("Выход"));
    // Leaving Info has to work even while the file is still broken, as in the row where the blank
    // picture is missing.
    w.run(&TForm12::Button4Click);
    QCOMPARE(w.form.Button4.Caption(), QStringLiteral("Инфо"));
    QVERIFY(!w.form.Memo1.Visible());
    QVERIFY(w.form.Memo2.Visible());
    QCOMPARE(w.form.Label1.Caption(), firstQuestion());
}

QTEST_MAIN(WindowCommandsTest)
#include "tst_window_commands.moc"
