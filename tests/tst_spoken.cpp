// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: a function of what the window shows and of
// the focused control, renewed after every action, a failed one too.
#include "app/form12.h"
#include "app/spoken.h"
#include "fixtures.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/recommendations.h"
#include "toolkit/application.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace orvanta;

namespace {

// Builds a view by hand, without a window. Three consecutive texts make up the lines, so
// questionView(9) holds texts 9, 10 and 11, which the rows below expect to hear joined into one
// sentence group.
WindowView questionView(int question)
{
    WindowView view;
    view.question = question;
    view.lines = {questionText(question), questionText(question + 1), questionText(question + 2)};
    return view;
}

// The same recommendation S221 before and after an entry is chosen from the catalogue. Only the
// chosen form has an entry and a picture, so the two forms show what a chosen entry adds to the
// spoken text.
WindowView recommendationView(bool chosen)
{
    WindowView view;
    view.screen = chosen ? Screen::Catalogue : Screen::Recommendation;
    view.recommendation = recommendations::S221;
    if (chosen) {
        view.entry = QStringLiteral("2.2.1.   Переход к более управляемым полям");
        view.pictureFile = QStringLiteral("risunok/2_2_1_1.jpg");
        // The number in this caption is the one the «Рис» row expects to hear: «следующий рисунок
        // 2 из 3», where the 3 is the count that whatTheFocusSays passes in.
        view.pictureButton = QStringLiteral("Рис.2");
    }
    return view;
}

WindowView infoView()
{
    WindowView view;
    view.screen = Screen::Info;
    // The three captions are the buttons that do not answer while the information is open; the
    // last row below expects «Да» to say nothing in this view.
    view.locked = {QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Сброс")};
    return view;
}

// What the focused control says, as Orca reads it after the control's name.
QString focusedSays(const SpokenDescriptions &said, Focus focus)
{
    // Each focus picks the description of its own control. Focus::Other has none and falls out of
    // the switch to the empty string.
    switch (focus) {
    case Focus::Yes:
        return said.yes;
    case Focus::No:
        return said.no;
    case Focus::Reset:
        return said.reset;
    case Focus::Info:
        return said.info;
    case Focus::Picture:
        return said.picture;
    case Focus::Catalogue:
        return said.catalogue;
    case Focus::Other:
        break;
    }
    return {};
}

// Stands for the spoken name of the picture. It is passed in for each row, but only the catalogue
// rows expect to hear it.
const QString Pictured = QStringLiteral("Было: вещество В1. Стало: веполь.");

} // namespace

// Two layers are checked. whatTheFocusSays compares spokenDescriptions with literal texts on views
// built by hand; renewedAfterEveryAction then uses that same function as the measure for a real
// window, so it checks that the window renews its descriptions, not their wording.
class SpokenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a screen reader hears is worked out only while one listens.
    void initTestCase() { QAccessible::setActive(true); }
    void whatTheFocusSays_data();
    void whatTheFocusSays();
    void renewedAfterEveryAction_data();
    void renewedAfterEveryAction();
};

void SpokenTest::whatTheFocusSays_data()
{
    QTest::addColumn<WindowView>("view");
    // The focus travels as an int and is cast back to Focus in the test.
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("says");
    const QString question9
        = QStringLiteral("Проверьте наличие вредных связей. Если вредные связи есть - \"Да\". Если нет - \"Нет\".");
    QTest::newRow("question, on «Да»") << questionView(9) << int(Focus::Yes) << question9;
    QTest::newRow("question, on «Сброс»")
        << questionView(9) << int(Focus::Reset) << QStringLiteral("Сброс в исходное состояние. ") + question9;
    QTest::newRow("question, «Инфо» unfocused") << questionView(9) << int(Focus::Yes) << question9;
    // Pictured is passed here too, yet the expected text is the recommendation alone: with no
    // entry chosen the picture is not spoken.
    QTest::newRow("recommendation, on the catalogue")
        << recommendationView(false) << int(Focus::Catalogue) << recommendations::S221;
    QTest::newRow("catalogue, on the catalogue")
        << recommendationView(true) << int(Focus::Catalogue) << recommendations::S221 + u' ' + Pictured;
    QTest::newRow("catalogue, on «Рис»") << recommendationView(true) << int(Focus::Picture)
                                         << QStringLiteral(
                                                "Просмотр рисунков по очереди: следующий рисунок 2 из 3. Сейчас: ")
            + Pictured;
    QTest::newRow("info, on «Выход»") << infoView() << int(Focus::Info)
                                      << QStringLiteral(
                                             "Открыты общая информация и учебные задачи. Вернуться к вопросам.");
    QTest::newRow("info, «Да» says nothing") << infoView() << int(Focus::Yes) << QString();
}

void SpokenTest::whatTheFocusSays()
{
    QFETCH(WindowView, view);
    QFETCH(int, focus);
    QFETCH(QString, says);
    // The same focus goes in twice: once as the state the descriptions depend on, once to pick the
    // control whose text is compared.
    QCOMPARE(focusedSays(spokenDescriptions(view, Focus(focus), Pictured, QStringLiteral("3")), Focus(focus)), says);
}

void SpokenTest::renewedAfterEveryAction_data()
{
    QTest::addColumn<QString>("action");
    // The file taken out of the content folder before the window is created; an empty string
    // leaves the folder complete. The report column then holds the one message expected, with its
    // closing full stop.
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("report");
    QTest::newRow("answer") << "answer" << QString() << QString();
    QTest::newRow("Info, its text missing") << "info"
                                            << "STANDART/введение.txt"
                                            << "Cannot open file STANDART/введение.txt.";
    QTest::newRow("Reset, the blank picture missing") << "reset"
                                                      << "risunok/0_0_0_0.jpg"
                                                      << "Cannot open file risunok/0_0_0_0.jpg.";
    QTest::newRow("a choice, its description missing") << "choice"
                                                       << "STANDART/1_1_1.txt"
                                                       << "Cannot open file STANDART/1_1_1.txt.";
    QTest::newRow("Escape from the list") << "escape" << QString() << QString();
}

// After any action, also one whose file could not be read, each control
// says what the window now shows; the window's descriptions are those of
// its view.
void SpokenTest::renewedAfterEveryAction()
{
    QFETCH(QString, action);
    QFETCH(QString, missing);
    QFETCH(QString, report);
    fixtures::ContentFolder folder;
    folder.fillComplete();
    if (!missing.isEmpty())
        folder.remove(missing);
    QStringList reports;
    // The hook holds a reference to the local list, so it has to be cleared before this function
    // returns.
    tk::Application().setReportHook([&](const QString &text) { reports << text; });
    TForm12 form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    form.Button2.Click(); // to question 6
    if (action == u"answer") {
        form.Button1.Click();
    } else if (action == u"info") {
        form.Button4.Click();
    } else if (action == u"reset") {
        form.Button3.Click();
    } else {
        // Both «choice» and «escape» come through here. Together with the click above, four «Нет»
        // answers lead to the recommendation S51_52_55, whose list is then closed with Escape
        // before anything else is pressed.
        for (int i = 0; i < 3; ++i)
            form.Button2.Click(); // a recommendation, the list dropped down
        QVERIFY(form.ComboBox1.DroppedDown());
        QTest::keyClick(form.ComboBox1.ListWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!form.ComboBox1.DroppedDown());
        if (action == u"choice") {
            // The first entry chosen with the list's own keys, the focus on it.
            QTest::keyClick(form.ComboBox1.widget(), Qt::Key_Down);
            // Waits for the report instead of reading it at once, so the comparison below does not
            // depend on when the choice is carried out.
            QTRY_VERIFY(!reports.isEmpty());
        }
    }
    tk::Application().setReportHook({});
    QCOMPARE(reports, report.isEmpty() ? QStringList() : QStringList{report});

    // The focus the action was taken in. (Without a window manager the
    // window loses the focus once the choice's failure is reported; a user
    // keeps it on the list.)
    Focus focus = action == u"choice" ? Focus::Catalogue : Focus::Other;
    // Pairs each control with its Focus value. The loop below lets a control that really has the
    // focus replace the assumed value; when none has it, the assumption stands.
    const std::pair<const tk::TControl *, Focus> controls[] = {
        {&form.Button1, Focus::Yes},  {&form.Button2, Focus::No},      {&form.Button3, Focus::Reset},
        {&form.Button4, Focus::Info}, {&form.Button6, Focus::Picture}, {&form.ComboBox1, Focus::Catalogue},
    };
    for (const auto &[control, which] : controls) {
        if (control->Focused())
            focus = which;
    }
    // The expected texts are worked out from the window's own view, picture name and picture
    // count, so any description left over from before the action differs from them.
    const SpokenDescriptions said
        = spokenDescriptions(form.view(), focus, form.Image1.AccessibleName(), form.PictureCount);
    QCOMPARE(form.Button1.widget()->accessibleDescription(), said.yes);
    QCOMPARE(form.Button3.widget()->accessibleDescription(), said.reset);
    QCOMPARE(form.Button4.widget()->accessibleDescription(), said.info);
    QCOMPARE(form.Button6.widget()->accessibleDescription(), said.picture);
    QCOMPARE(form.ComboBox1.widget()->accessibleDescription(), said.catalogue);
    if (action == u"escape") {
        // Ties this row to a literal value as well: after Escape the focus is on the list and the
        // list speaks the bare recommendation, since no entry was chosen.
        QCOMPARE(focus, Focus::Catalogue);
        QCOMPARE(form.ComboBox1.widget()->accessibleDescription(), recommendations::S51_52_55);
    }
    if (action == u"info")
        QVERIFY(form.Button4.widget()->accessibleDescription().endsWith(QStringLiteral("Вернуться к вопросам.")));
}

QTEST_MAIN(SpokenTest)
#include "tst_spoken.moc"
