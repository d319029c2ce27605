// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"
#include "toolkit/application.h"

#include <QImage>
#include <QMap>
#include <QTest>

#include <memory>
#include <set>
#include <tuple>

using namespace orvanta;

namespace {

// Where a walk stands: the question on screen and the path flags.
using ScreenState = std::tuple<QString, int, int, int>;

// The caption alone does not fix what comes next: "Да" at question 12 ends in one of three
// recommendations, depending on earlier answers. The flags therefore belong to the state, and
// wholeTree compares and counts states by all four values.
ScreenState stateOf(const TForm12 &form)
{
    return {form.Label1.Caption(), form.FieldComplete, form.HarmfulWhenIncomplete, form.HarmfulWhenComplete};
}

// An answer through its button's handler.
void answer(TForm12 &form, bool yes)
{
    // Calling the handler directly needs neither a shown window nor an event loop, so a walk can
    // be replayed on a form that was never shown.
    if (yes)
        form.Button1Click();
    else
        form.Button2Click();
}

// The combo box marks the end of a walk; shortestWalks and wholeTree read it without calling
// Show().
bool atRecommendation(const TForm12 &form) { return form.ComboBox1.Visible(); }

QList<bool> parseAnswers(const QString &text)
{
    const std::optional<QList<bool>> answers = answersFromWords(text);
    // A malformed row stops the whole run. QVERIFY and QFAIL cannot be used here, since they
    // return without a value, and the dereference below needs an engaged optional.
    if (!answers)
        qFatal("not a walk: %s", qPrintable(text));
    return *answers;
}

} // namespace

class QuestionnaireTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // QFAIL returns from the lambda alone: the test is marked failed but its body runs on. The
        // lambda captures nothing, so it may outlive the test that set it.
        tk::Application().setReportHook([](const QString &text) { QFAIL(qPrintable(text)); });
    }

    void shortestWalks_data();
    void shortestWalks();
    void wholeTree();
    void questionPlacement_data();
    void questionPlacement();
    void fourLineQuestion();
    void pathFlagsAtQuestion12_data();
    void pathFlagsAtQuestion12();
    void recommendationScreen_data();
    void recommendationScreen();
    void yesThenNoAtFourLineQuestion();
    void tablesFilledOnlyByFirstAnswer();
    void unknownCaptionChangesNothing();
};

// One walk for each of the 18 recommendations that wholeTree counts. The questions column lists
// what must be on screen before each answer, so it has as many entries as there are answers.
void QuestionnaireTest::shortestWalks_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<QString>("recommendation");

    const auto row = [](const char *answers, QList<int> questions, const char *recommendation) {
        QTest::newRow(recommendation) << QString::fromUtf8(answers) << questions << QString::fromUtf8(recommendation);
    };
    row("Да, Да", {1, 2}, "Применить стандарты группы 4.1.");
    // This row and the next three ask the same questions, 1, 6, 9 and 12, yet end differently. The
    // last three even share "Да" at question 12, so they check that the answers to 6 and 9 are
    // remembered.
    row("Нет, Нет, Нет, Нет", {1, 6, 9, 12}, "Применить стандарты 5.1., 5.2., 5.5.");
    row("Нет, Нет, Нет, Да", {1, 6, 9, 12}, "Применить стандарты 1.1.7., 1.1.8., 1.2.3.");
    row("Нет, Нет, Да, Да", {1, 6, 9, 12}, "Применить стандарты 1.1.1.+1.1.6. или гр.4.2.");
    row("Нет, Да, Да, Да", {1, 6, 9, 12}, "Применить стандарты 1.2.1., 1.2.2., 1.2.4., 1.2.5.");
    row("Нет, Да, Нет, Нет, Да", {1, 6, 9, 15, 21}, "Применить стандарты группы 2.1.");
    row("Нет, Да, Нет, Нет, Нет, Да", {1, 6, 9, 15, 21, 27}, "Применить стандарт 2.2.1.");
    row("Нет, Да, Нет, Да, Да, Нет", {1, 6, 9, 15, 18, 24},
        "Применить стандарты 2.4.2.-2.4.4., 2.4.7., 2.4.8., 4.4.2.");
    row("Нет, Да, Нет, Нет, Нет, Нет, Нет", {1, 6, 9, 15, 21, 27, 30}, "Применить стандарты 2.2.2.+2.2.4.");
    row("Нет, Да, Нет, Да, Да, Да, Нет", {1, 6, 9, 15, 18, 24, 33}, "Применить стандарт 2.4.9.");
    row("Нет, Да, Нет, Нет, Нет, Нет, Да, Нет", {1, 6, 9, 15, 21, 27, 30, 36},
        "Применить стандарты 2.2.5., 2.2.6. или 4.3.1., 5.3., 5.4.");
    row("Нет, Да, Нет, Да, Да, Да, Да, Нет", {1, 6, 9, 15, 18, 24, 33, 39},
        "Применить стандарты 2.4.10., 4.4.5., 5.3., 5.4.");
    row("Нет, Да, Нет, Да, Да, Да, Да, Да", {1, 6, 9, 15, 18, 24, 33, 39}, "Применить стандарты 3 класса.");
    row("Нет, Да, Нет, Нет, Нет, Нет, Да, Да, Нет", {1, 6, 9, 15, 21, 27, 30, 36, 42},
        "Применить стандарты 2.3.1.+2.3.3. или 4.3.2., 4.3.3.");
    row("Нет, Да, Нет, Нет, Нет, Нет, Да, Да, Да, Да", {1, 6, 9, 15, 21, 27, 30, 36, 42, 45},
        "Применить стандарты 2.4.1., 4.4.1.");
    row("Нет, Да, Нет, Нет, Нет, Нет, Да, Да, Да, Нет, Да", {1, 6, 9, 15, 21, 27, 30, 36, 42, 45, 48},
        "Применить стандарты 2.4.5., 4.4.3.");
    row("Нет, Да, Нет, Нет, Нет, Нет, Да, Да, Да, Нет, Нет, Да", {1, 6, 9, 15, 21, 27, 30, 36, 42, 45, 48, 51},
        "Применить стандарты 2.4.6., 4.4.4.");
    row("Нет, Да, Нет, Нет, Нет, Нет, Да, Да, Да, Нет, Нет, Нет, Да", {1, 6, 9, 15, 21, 27, 30, 36, 42, 45, 48, 51, 54},
        "Применить стандарты 2.4.11., 2.4.12.");
}

void QuestionnaireTest::shortestWalks()
{
    QFETCH(QString, answers);
    QFETCH(QList<int>, questions);
    QFETCH(QString, recommendation);

    TForm12 form;
    const QList<bool> walk = parseAnswers(answers);
    // Guards questions[i] below, which is indexed by the position in the walk.
    QCOMPARE(walk.size(), questions.size());
    for (qsizetype i = 0; i < walk.size(); ++i) {
        // Checked before every answer, so a recommendation that comes too soon is told apart from
        // a wrong question.
        QVERIFY2(!atRecommendation(form), "the walk ended early");
        QCOMPARE(form.Label1.Caption(), questionText(questions[i]));
        answer(form, walk[i]);
    }
    QVERIFY(atRecommendation(form));
    QCOMPARE(form.Label5.Caption(), recommendation);
}

// Walks every branch of the tree from the first question, replaying each
// prefix on a new window, since a window cannot be copied.
void QuestionnaireTest::wholeTree()
{
    std::set<ScreenState> states;
    QSet<QString> recommendations;
    int completeWalks = 0;
    qsizetype longest = 0;
    QMap<QString, QList<bool>> longestWalks;

    // Each call stands for one question screen on one path and tries both answers, depth first. A
    // tree with 61 ends has 60 such screens, so 120 windows are built, two per screen. It is a
    // std::function because a lambda cannot call itself by name.
    std::function<void(const QList<bool> &)> explore = [&](const QList<bool> &prefix) {
        for (bool next : {true, false}) {
            TForm12 form;
            for (bool a : prefix)
                answer(form, a);
            const ScreenState before = stateOf(form);
            // Recorded before the answer, so recommendation screens stay out of the count: the 60
            // screens of the tree fall into 22 distinct states.
            states.insert(before);
            answer(form, next);
            QList<bool> walk = prefix;
            walk.append(next);
            if (atRecommendation(form)) {
                ++completeWalks;
                recommendations.insert(form.Label5.Caption());
                // The old record must go before longest is raised. "Да, Да" comes first and sets
                // longest to 2; the first longer walk clears it, and walks of equal length are
                // then kept side by side, one per recommendation.
                if (walk.size() > longest)
                    longestWalks.clear();
                longest = std::max(longest, walk.size());
                if (walk.size() == longest)
                    longestWalks.insert(form.Label5.Caption(), walk);
                continue;
            }
            // An ignored answer would make the recursion repeat the same screen. A failure here
            // leaves just this call; the calling levels go on with their other branches.
            QVERIFY2(stateOf(form) != before, "an answer was ignored");
            // Stops a cycle among the questions, which the check above misses when the state
            // changes at every step. The longest real walk has 15 answers, well below the limit.
            QVERIFY2(walk.size() < 40, "the walk does not end");
            explore(walk);
        }
    };
    explore({});

    QCOMPARE(completeWalks, 61);
    QCOMPARE(states.size(), std::size_t(22));
    QCOMPARE(longest, 15);
    // Fourteen answers, leaving the fifteenth to choose between the two recommendations. The walk
    // is two answers longer than the 13-answer row in shortestWalks; one of them comes from
    // passing through question 2.
    const QString longestPrefix = QStringLiteral("Да, Нет, Да, Нет, Да, Нет, Нет, Нет, Да, Да, Да, Нет, Нет, Нет, ");
    QCOMPARE(longestWalks.value(QStringLiteral("Применить стандарты 3 класса.")),
             parseAnswers(longestPrefix + QStringLiteral("Нет")));
    QCOMPARE(longestWalks.value(QStringLiteral("Применить стандарты 2.4.11., 2.4.12.")),
             parseAnswers(longestPrefix + QStringLiteral("Да")));
    QCOMPARE(longestWalks.size(), 2);
    QCOMPARE(recommendations.size(), 18);
}

// The expected lefts fit 340 minus 3.5 per character, cut to a whole number: the 17-character hint
// gives 340 - 59.5 = 280.5, hence 280.
void QuestionnaireTest::questionPlacement_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("questionLeft");
    QTest::addColumn<int>("yesHintLeft");
    QTest::addColumn<int>("noHintLeft");

    // Odd lengths truncate: 25 characters give 252, not 253.
    QTest::newRow("question 6") << "Нет" << 6 << 252 << 259 << 256;
    QTest::newRow("question 9, the 17-character hint") << "Нет, Нет" << 9 << 224 << 231 << 280;
    QTest::newRow("question 24, three blanks") << "Нет, Да, Нет, Да, Да" << 24 << 231 << 256 << 252;
    QTest::newRow("question 30, four blanks") << "Нет, Да, Нет, Нет, Нет, Нет" << 30 << 266 << 252 << 249;
    QTest::newRow("question 51, the longest")
        << "Нет, Да, Нет, Нет, Нет, Нет, Да, Да, Да, Нет, Нет" << 51 << 123 << 256 << 252;
}

void QuestionnaireTest::questionPlacement()
{
    QFETCH(QString, answers);
    QFETCH(int, question);
    QFETCH(int, questionLeft);
    QFETCH(int, yesHintLeft);
    QFETCH(int, noHintLeft);

    TForm12 form;
    for (bool a : parseAnswers(answers))
        answer(form, a);
    QCOMPARE(form.Label1.Caption(), questionText(question));
    // A question's two hints are the next two entries, which is why question numbers go up by
    // three from 6 on. Label2 stays hidden, as it serves the four-line question.
    QCOMPARE(form.Label3.Caption(), questionText(question + 1));
    QCOMPARE(form.Label4.Caption(), questionText(question + 2));
    QCOMPARE(form.Label1.Left(), questionLeft);
    QCOMPARE(form.Label3.Left(), yesHintLeft);
    QCOMPARE(form.Label4.Left(), noHintLeft);
    QVERIFY(form.Label1.Visible());
    QVERIFY(!form.Label2.Visible());
    QVERIFY(form.Label3.Visible());
    QVERIFY(form.Label4.Visible());
    // Labels keep their tops whatever their left.
    QCOMPARE(form.Label1.Top(), 5);
    QCOMPARE(form.Label3.Top(), 35);
    QCOMPARE(form.Label4.Top(), 50);
}

// Question 2 fills entries 2 to 5, one per label, so the two labels that otherwise carry hints
// hold question text here.
void QuestionnaireTest::fourLineQuestion()
{
    TForm12 form;
    form.Button1Click();
    const struct {
        // A reference, so that the loop reads the form's own labels as they stand after the click.
        const tk::TLabel &label;
        int entry;
        int left;
    } lines[] = {{form.Label1, 2, 137}, {form.Label2, 3, 133}, {form.Label3, 4, 133}, {form.Label4, 5, 144}};
    for (const auto &line : lines) {
        QVERIFY(line.label.Visible());
        QCOMPARE(line.label.Caption(), questionText(line.entry));
        QCOMPARE(line.label.Left(), line.left);
    }
}

// "Да" at question 6 sets FieldComplete. "Да" at question 9 sets HarmfulWhenComplete in both
// cases, but HarmfulWhenIncomplete only when the field is incomplete. There is no fourth row
// because "Нет, Да, Нет" leads to question 15 instead.
void QuestionnaireTest::pathFlagsAtQuestion12_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("fieldComplete");
    QTest::addColumn<int>("harmfulWhenIncomplete");
    QTest::addColumn<int>("harmfulWhenComplete");
    QTest::newRow("complete, harmful") << "Нет, Да, Да" << 1 << 0 << 1;
    QTest::newRow("incomplete, harmful") << "Нет, Нет, Да" << 0 << 1 << 1;
    QTest::newRow("incomplete, harmless") << "Нет, Нет, Нет" << 0 << 0 << 0;
}

void QuestionnaireTest::pathFlagsAtQuestion12()
{
    QFETCH(QString, answers);
    TForm12 form;
    for (bool a : parseAnswers(answers))
        answer(form, a);
    QCOMPARE(form.Label1.Caption(), questionText(12));
    // QTEST looks up the expected value in the named column, so it needs no QFETCH; the cast
    // matches the column's int type.
    QTEST(int(form.FieldComplete), "fieldComplete");
    QTEST(int(form.HarmfulWhenIncomplete), "harmfulWhenIncomplete");
    QTEST(int(form.HarmfulWhenComplete), "harmfulWhenComplete");
}

// These lefts fit 340 minus 4 per character: 340 - 124 = 216 for 31 characters, 340 - 228 = 112
// for 57.
void QuestionnaireTest::recommendationScreen_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("left");
    QTest::newRow("31 characters") << "Да, Да" << 216;
    QTest::newRow("57 characters") << "Нет, Да, Нет, Да, Да, Нет" << 112;
    QTest::newRow("the other 57") << "Нет, Да, Нет, Нет, Нет, Нет, Да, Нет" << 112;
}

void QuestionnaireTest::recommendationScreen()
{
    QFETCH(QString, answers);
    TForm12 form;
    form.Show();
    for (bool a : parseAnswers(answers))
        answer(form, a);
    QTEST(form.Label5.Left(), "left");
    QVERIFY(form.Label5.Visible());
    // The recommendation is painted, in purple, from its left edge to the
    // label's right edge: a label that kept its first width would cut the
    // text off, or show none of it.
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    const QImage shown = form.widget()->grab(QRect(0, 10, 632, 16)).toImage();
    // Columns are scanned from left to right: first is set once, last moves with every purple
    // column. With no purple both stay -1 and the check against Left() fails.
    int first = -1, last = -1;
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            const QColor c = shown.pixelColor(x, y);
            // Middling red and blue with little green: 128, 0, 128 passes, while a grey of 100,
            // 100, 100 fails on green.
            if (c.red() > 80 && c.red() < 200 && c.green() < 90 && c.blue() > 80 && c.blue() < 200) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    const int characters = form.Label5.Caption().size();
    QVERIFY2(first >= form.Label5.Left() && first <= form.Label5.Left() + 3, qPrintable(QString::number(first)));
    // The first part rejects text cut short, asking for more than 124 pixels at 31 characters; the
    // second wants the text to reach within 3 pixels of the label's right edge.
    QVERIFY2(last - first > 4 * characters && last >= form.Label5.Left() + form.Label5.Width() - 3,
             qPrintable(QStringLiteral("purple from %1 to %2").arg(first).arg(last)));
    QVERIFY(form.ComboBox1.Visible());
    QVERIFY(form.ComboBox1.DroppedDown());
    QCOMPARE(form.Bevel3.Height(), 40);
    for (const tk::TControl *hidden : std::initializer_list<const tk::TControl *>{
             &form.Button1, &form.Button2, &form.Label1, &form.Label2, &form.Label3, &form.Label4})
        QVERIFY(!hidden->Visible());
}

// The way back from four lines to one: Label2 must be hidden again, and the detour must leave all
// three flags at 0.
void QuestionnaireTest::yesThenNoAtFourLineQuestion()
{
    TForm12 form;
    form.Button1Click();
    form.Button2Click();
    QCOMPARE(form.Label1.Caption(), questionText(6));
    QVERIFY(!form.Label2.Visible());
    QCOMPARE(stateOf(form), ScreenState(questionText(6), 0, 0, 0));
}

// Before the first answer the tables are empty, so the opening caption cannot come from
// QuestionTable. A single click of either table's first use fills both, as entry 1 and entry 24
// show.
void QuestionnaireTest::tablesFilledOnlyByFirstAnswer()
{
    TForm12 form;
    QVERIFY(form.QuestionTable[1].isEmpty());
    QVERIFY(form.NoPictureFiles[1].isEmpty());
    QCOMPARE(form.Label1.Caption(), firstQuestion());
    form.Button2Click();
    QCOMPARE(form.QuestionTable[1], firstQuestion());
    QCOMPARE(form.NoPictureFiles[24], QStringLiteral("2_2_1.txt"));
}

// The handlers find the question by Label1's caption. They copy an unknown one to CurrentQuestion,
// match nothing and leave the screen as it was.
void QuestionnaireTest::unknownCaptionChangesNothing()
{
    TForm12 form;
    form.Label1.setCaption(QStringLiteral("Какой-то другой текст"));
    form.Button1Click();
    form.Button2Click();
    QCOMPARE(form.Label1.Caption(), QStringLiteral("Какой-то другой текст"));
    QVERIFY(!atRecommendation(form));
    QCOMPARE(form.CurrentQuestion, QStringLiteral("Какой-то другой текст"));
}

QTEST_MAIN(QuestionnaireTest)
#include "tst_questionnaire.moc"
