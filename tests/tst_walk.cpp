// SPDX-License-Identifier: GPL-3.0-or-later
// The walk made visible: the window's events and replay, step back, what-if,
// the walk window and a walk handed in as text, PDF or on paper.
#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/named_entries.h"
#include "fixtures.h"
#include "gui/companions.h"
#include "gui/dialogs.h"
#include "gui/reference_window.h"
#include "gui/saving.h"
#include "gui/trainer_window.h"
#include "gui/translations.h"
#include "gui/walk_document.h"
#include "gui/walk_record.h"
#include "gui/walk_window.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"
#include "questionnaire/recommendations.h"
#include "reference/reference_pack.h"
#include "toolkit/application.h"
#include "window_session.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace orvanta;

namespace {

// Turns «Да»/«Нет» words into answers, so «Нет Да» becomes {false, true}. The result of
// answersFromWords is unwrapped without a check, so the words handed in here must be well formed.
QList<bool> parse(const QString &text) { return answersFromWords(text).value(); }

// The window with the menu beside it, and what the tests here ask of it.
struct Session : fixtures::WindowSession {
    // What a fresh window shows after «Сброс» and these answers.
    static WindowView freshAfter(const QList<bool> &answers, int *flags = nullptr)
    {
        // The content folder has to be filled before the form is built. Declared first, it also
        // outlives the form, since locals are destroyed in reverse order.
        fixtures::ContentFolder folder;
        folder.fillComplete();
        TForm12 fresh;
        // A replay resets the window before it clicks its answers, so the window used for
        // comparison is reset first too.
        fresh.Button3.Click();
        for (bool yes : answers)
            (yes ? fresh.Button1 : fresh.Button2).Click();
        // The last answer may have dropped the catalogue's list. Closing it here matches
        // Session::view(), which clears listOpen on its side, so an open list never makes two
        // equal walks differ.
        fresh.ComboBox1.CloseUp();
        // Packs the three flags into one decimal number, so that a single comparison covers them
        // and a failure shows which differs: 1, 0 and 1 give 101. They are handed back apart from
        // the view, because the tests compare the two separately.
        if (flags)
            *flags = fresh.FieldComplete * 100 + fresh.HarmfulWhenIncomplete * 10 + fresh.HarmfulWhenComplete;
        return fresh.view();
    }
    // Must pack in the same order and with the same weights as freshAfter(), since the tests
    // compare the two numbers directly.
    int flags() const { return form.FieldComplete * 100 + form.HarmfulWhenIncomplete * 10 + form.HarmfulWhenComplete; }
    WindowView view() const
    {
        WindowView v = form.view();
        v.listOpen = false; // a replay ending at a recommendation drops the list down, as an answer does
        return v;
    }
};

// Every branch of the questionnaire, each walk to its recommendation.
QList<QList<bool>> everyWalk()
{
    // A breadth-first search. «open» holds prefixes that still stand on a question and starts with
    // one empty prefix, the first question; «walks» collects the finished ones. With no starting
    // prefix the loop would not run at all.
    QList<QList<bool>> walks, open{{}};
    while (!open.isEmpty()) {
        const QList<bool> prefix = open.takeFirst();
        for (bool yes : {true, false}) {
            const QList<bool> walk = prefix + QList<bool>{yes};
            // An answer list the rules cannot follow gives no point and is dropped. One that ends
            // at a recommendation is finished, and any other goes back into the queue to be
            // lengthened by both answers, so {} yields {true} and {false} first.
            const auto point = followAnswers(walk);
            if (!point)
                continue;
            (point->ended() ? walks : open).append(walk);
        }
    }
    return walks;
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each row of a «_data» slot to the
// slot of the same name without that ending. Renaming one of a pair without the other leaves
// QFETCH with no data.
class WalkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The Russian names of Qt's own text pane entries, which
    // menuEntries() looks for, depend on these translations being loaded.
    void initTestCase() { loadQtTranslations(); }
    void treeModelFollowsTheWindow();
    void eventsTellWhatHappened();
    void stepBack_data();
    void stepBack();
    void stepBackAfterRandomWalks();
    void whatIf_data();
    void whatIf();
    void resumeAnEarlierWalk();
    void walkWindowAtAGlance();
    void recommendationsNameCatalogueRows_data();
    void recommendationsNameCatalogueRows();
    void menuEntries();
    void courseBooks();
    void keysOverTheDroppedList_data();
    void keysOverTheDroppedList();
    void menuKeysInEveryWindow_data();
    void menuKeysInEveryWindow();
    void referenceBesideTheWalk();
    void walkHandedIn();
    void writeFailures_data();
    void writeFailures();
    void statusLineFollowsTheScreen_data();
    void statusLineFollowsTheScreen();
    void whatIfOnAnEarlierWalk();
};

// The what-if answers come from the rules without a window; on every
// branch they must say what the window itself does.
void WalkTest::treeModelFollowsTheWindow()
{
    const QList<QList<bool>> walks = everyWalk();
    // Guards the loop below: with an empty or badly cut list of walks it would pass without
    // comparing much.
    QVERIFY(walks.size() > 15);
    for (const QList<bool> &walk : walks) {
        fixtures::ContentFolder folder;
        TForm12 form;
        // Runs one past the last answer, so a walk of four answers is compared at five points:
        // before each answer and at the recommendation. At point i the window has had i clicks and
        // the rules get the first i answers.
        for (qsizetype i = 0; i <= walk.size(); ++i) {
            const auto point = followAnswers(walk.mid(0, i));
            QVERIFY(point);
            const WindowView view = form.view();
            if (point->ended())
                QCOMPARE(view.recommendation, point->recommendation);
            else
                QCOMPARE(view.question, point->question);
            // At the last point no answer is left to click, and walk[i] would be out of range.
            if (i < walk.size())
                (walk[i] ? form.Button1 : form.Button2).Click();
        }
        // The last click dropped the list down; it is closed before the form goes out of scope.
        form.ComboBox1.CloseUp();
    }
}

void WalkTest::eventsTellWhatHappened()
{
    Session s;
    QStringList told;
    WindowEvents &events = s.form.events();
    // The view passed along is the one the answer was given to, not the one it led to: the first
    // «Нет» is told as question 1, although question 6 is on screen next.
    connect(&events, &WindowEvents::answered, this, [&](const WindowView &asked, bool yes) {
        told << QStringLiteral("answered %1 %2").arg(asked.question).arg(yes ? u"Да" : u"Нет");
    });
    connect(&events, &WindowEvents::recommendationReached, this,
            [&](const QString &text) { told << QStringLiteral("recommended ") + text; });
    connect(&events, &WindowEvents::standardChosen, this,
            [&](const QString &entry) { told << QStringLiteral("chosen ") + entryNumber(entry); });
    connect(&events, &WindowEvents::walkReset, this, [&] { told << QStringLiteral("reset"); });
    connect(&events, &WindowEvents::infoOpened, this, [&] { told << QStringLiteral("info opened"); });
    connect(&events, &WindowEvents::infoClosed, this, [&] { told << QStringLiteral("info closed"); });
    connect(&events, &WindowEvents::replayStarted, this, [&] { told << QStringLiteral("replay"); });
    connect(&events, &WindowEvents::replayFinished, this, [&] { told << QStringLiteral("replayed"); });

    // Passes questions 1, 6, 9 and 12 of the tree. These are the tree's own numbers, not a count
    // of the steps taken.
    s.answer(parse(QStringLiteral("Нет Нет Нет Нет")));
    s.choose(0);
    s.choose(0); // the same row again is no new standard
    // This click adds nothing to the expected list. Of the two clicks on Button4 that follow, the
    // first opens Info and the second closes it, and closing tells no separate reset.
    s.form.Button6.Click();
    s.form.Button4.Click();
    s.form.Button4.Click();
    // A replay is bracketed by its two events, with the reset and the replayed answers told in
    // between as ordinary ones. A listener that must ignore replays has to watch the bracket. The
    // last «reset» comes from Button3 below.
    s.form.replay({true});
    s.form.Button3.Click();
    QCOMPARE(told,
             QStringList({QStringLiteral("answered 1 Нет"), QStringLiteral("answered 6 Нет"),
                          QStringLiteral("answered 9 Нет"), QStringLiteral("answered 12 Нет"),
                          QStringLiteral("recommended ") + recommendations::S51_52_55, QStringLiteral("chosen 1.1.1"),
                          QStringLiteral("info opened"), QStringLiteral("info closed"), QStringLiteral("replay"),
                          QStringLiteral("reset"), QStringLiteral("answered 1 Да"), QStringLiteral("replayed"),
                          QStringLiteral("reset")}));
    QCOMPARE(s.reports, QStringList());
}

void WalkTest::stepBack_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("chooseStandard");
    QTest::newRow("second question") << "Нет" << false;
    QTest::newRow("four-line question") << "Да" << false;
    QTest::newRow("after the four-line question") << "Да Нет" << false;
    QTest::newRow("deep in the walk") << "Нет Да Нет Да Да Да" << false;
    QTest::newRow("recommendation") << "Нет Нет Нет Нет" << false;
    // The one row that goes on to the catalogue. The first step back from there still takes back
    // the fifth answer, not the choice of a standard, so the window must look as it does after
    // four answers.
    QTest::newRow("catalogue") << "Нет Да Нет Нет Да" << true;
}

// Step back shows the question before the last answer exactly as it was
// first shown, from every screen; repeated, it reaches the first question
// and stops there.
void WalkTest::stepBack()
{
    QFETCH(QString, answers);
    QFETCH(bool, chooseStandard);
    Session s;
    // Serves as the model of what should remain: it loses its last answer with every step back and
    // is then played into a fresh window to compare.
    QList<bool> walk = parse(answers);
    s.answer(walk);
    if (chooseStandard) {
        s.choose(2);
        QCOMPARE(s.form.view().screen, Screen::Catalogue);
    }
    QAction *back = s.companions.stepBackAction();
    // For «Нет Нет Нет Нет» the passes expect three, two, one and no answers left. The action has
    // to be enabled at the start of each pass, the last one included.
    while (!walk.isEmpty()) {
        QVERIFY(back->isEnabled());
        back->trigger();
        walk.removeLast();
        int flags = 0;
        // The view covers what is shown, the flags what later questions will depend on, and the
        // record what is kept of the walk. A step back that restored the screen but not the flags
        // would go wrong some answers later.
        QCOMPARE(s.view(), Session::freshAfter(walk, &flags));
        QCOMPARE(s.flags(), flags);
        QCOMPARE(s.companions.record().current().answers(), walk);
        // Takes the first two words of the status line. Its number counts steps, not the tree's
        // questions: after one «Нет» it reads «Вопрос 2», while the tree is at question 6.
        QCOMPARE(s.form.StatusBar1.SimpleText().section(u' ', 0, 1), QStringLiteral("Вопрос %1").arg(walk.size() + 1));
    }
    // With no answers left there is nothing to take back.
    QVERIFY(!back->isEnabled());
    QCOMPARE(s.form.view().question, 1);
    // Info locks the questions: no step back there either.
    s.answer(true);
    // An answer was given just before, because on an empty walk the action would be disabled
    // anyway and the check would prove nothing about Info.
    s.form.Button4.Click();
    QVERIFY(!back->isEnabled());
    QCOMPARE(s.reports, QStringList());
}

void WalkTest::stepBackAfterRandomWalks()
{
    // The seed is drawn anew on every run and printed on failure. To repeat a failure, put that
    // seed here and run from the first round, since all rounds draw from the same generator.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    for (int round = 0; round < 12; ++round) {
        Session s;
        QList<bool> walk;
        // Answers at random until the window leaves the questions. The first question is always on
        // screen at the start, so the walk has at least one answer and the bound below is not
        // zero.
        while (s.form.view().onQuestion()) {
            walk << (random.bounded(2) == 1);
            s.answer(walk.last());
        }
        // bounded(n) gives 0 to n - 1, so adding one takes back between one answer and all of
        // them: 1 to 4 for a walk of four. Taking back more would trigger a disabled action.
        const int back = int(random.bounded(quint32(walk.size()))) + 1;
        for (int i = 0; i < back; ++i)
            s.companions.stepBackAction()->trigger();
        int flags = 0;
        // Five answers with two taken back leave the first three.
        const QList<bool> kept = walk.mid(0, walk.size() - back);
        const WindowView fresh = Session::freshAfter(kept, &flags);
        // View and flags are checked in one condition so that the message can carry the seed; only
        // the state after the last step back is compared here, as stepBack() checks the steps
        // between.
        QVERIFY2(s.view() == fresh && s.flags() == flags,
                 qPrintable(QStringLiteral("seed %1: %2 back from %3 gives %4, a fresh walk %5")
                                .arg(seed)
                                .arg(back)
                                .arg(walk.size())
                                .arg(s.view().toString(), fresh.toString())));
    }
}

void WalkTest::whatIf_data()
{
    QTest::addColumn<QString>("answers");
    // The step counts from zero and is also the index of the answer's row under its walk in the
    // tree.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("leads");
    QTest::newRow("first answer, to the four-line question")
        << "Нет Да" << 0 << QStringLiteral("Если ответить «Да»: вопрос: ") + questionText(2);
    // Changing the second answer of «Да Нет Нет» gives «Да Да», which already ends at a
    // recommendation; the third answer plays no part.
    QTest::newRow("to a recommendation") << "Да Нет Нет" << 1
                                         << QStringLiteral("Если ответить «Да»: рекомендация: ")
            + recommendations::Group41;
    QTest::newRow("the last answer of a finished walk")
        << "Нет Нет Нет Нет" << 3
        << QStringLiteral("Если ответить «Да»: рекомендация: ") + recommendations::S117_118_123;
    // The prefix «Нет» with the other answer «Нет» stands at question 9, the same question
    // eventsTellWhatHappened() meets after two «Нет». The two answers given later in this walk
    // must not influence that.
    QTest::newRow("the flags of an earlier answer count")
        << "Нет Да Да Да" << 1 << QStringLiteral("Если ответить «Нет»: вопрос: ") + questionText(9);
}

// «А если» says where the other answer leads, and when chosen replays the
// walk with it; the branch left stays listed to compare.
void WalkTest::whatIf()
{
    QFETCH(QString, answers);
    QFETCH(int, step);
    QFETCH(QString, leads);
    Session s;
    s.answer(parse(answers));
    s.companions.walkWindowAction()->trigger();
    WalkWindow *window = s.companions.walkWindow();
    QVERIFY(window);
    // The current walk is the last top-level row, with the earlier walks above it.
    QTreeWidgetItem *current = window->tree()->topLevelItem(window->tree()->topLevelItemCount() - 1);
    window->tree()->setCurrentItem(current->child(step));
    // Selecting a row only explains where the other answer leads; the walk changes when the button
    // is clicked.
    QCOMPARE(window->whereItLeads()->text(), leads);
    QVERIFY(window->whatIfButton()->isEnabled());
    window->whatIfButton()->click();

    // The answers before the step are kept, the one at the step is reversed and the later ones are
    // dropped. «Нет Нет Нет Нет» at step 3 becomes «Нет Нет Нет Да», and «Да Нет Нет» at step 1
    // becomes «Да Да».
    QList<bool> expected = parse(answers).mid(0, step);
    expected << !parse(answers)[step];
    QCOMPARE(s.view(), Session::freshAfter(expected));
    QCOMPARE(s.companions.record().current().answers(), expected);
    QCOMPARE(s.companions.record().earlier().size(), 1);
    // The walk left must be kept with all its answers, not cut at the step where the new one
    // branches off.
    QCOMPARE(s.companions.record().earlier().first().answers(), parse(answers));
    QCOMPARE(window->tree()->topLevelItemCount(), 2);
    QCOMPARE(s.reports, QStringList());
}

void WalkTest::resumeAnEarlierWalk()
{
    Session s;
    s.answer(parse(QStringLiteral("Нет Да Да")));
    s.form.Button4.Click(); // Info starts a new walk; reading a rule costs nothing now
    s.form.Button4.Click();
    // Gives the new walk an answer of its own, so that leaving it below has something to keep.
    s.answer(false);
    QCOMPARE(s.companions.record().earlier().size(), 1);
    s.companions.walkWindowAction()->trigger();
    WalkWindow *window = s.companions.walkWindow();
    // The first row is the earlier walk, «Нет Да Да». Selecting the walk itself, not one of its
    // steps, is what resuming works on here.
    window->tree()->setCurrentItem(window->tree()->topLevelItem(0));
    QVERIFY(window->resumeButton()->isEnabled());
    window->resumeButton()->click();
    QCOMPARE(s.view(), Session::freshAfter(parse(QStringLiteral("Нет Да Да"))));
    // The walk left is kept; the resumed one is current again.
    QCOMPARE(s.companions.record().earlier().size(), 1);
    // The size alone would prove little, as it was one before resuming too. The answer «Нет» shows
    // that the two walks changed places.
    QCOMPARE(s.companions.record().earlier().first().answers(), parse(QStringLiteral("Нет")));

    // At a recommendation its standards are listed and open in the catalogue.
    s.answer(parse(QStringLiteral("Да Да")));
    // The two answers just given follow the three resumed ones, so the recommendation is that of
    // «Нет Да Да Да Да». A resumed walk can be continued like one never left.
    QCOMPARE(s.form.view().recommendation, recommendations::S121_122_124_125);
    QTreeWidgetItem *current = window->tree()->topLevelItem(window->tree()->topLevelItemCount() - 1);
    // The recommendation follows the rows of the answers. It is the last child only while no
    // standard outside it has been opened, since that adds a further row, as walkWindowAtAGlance()
    // shows.
    QTreeWidgetItem *recommendation = current->child(current->childCount() - 1);
    QCOMPARE(recommendation->childCount(), 4);
    window->tree()->setCurrentItem(recommendation->child(1));
    window->openButton()->click();
    // Lets pending events run before the window's screen is read.
    QCoreApplication::processEvents();
    QCOMPARE(s.form.view().screen, Screen::Catalogue);
    QCOMPARE(entryNumber(s.form.view().entry), QStringLiteral("1.2.2"));
    QCOMPARE(s.companions.record().current().opened, QStringList{s.form.view().entry});
    QCOMPARE(s.reports, QStringList());
}

// Each walk's row says where it ended; a standard counts as opened once,
// wherever it was opened; long rows wrap at the window's edge.
void WalkTest::walkWindowAtAGlance()
{
    Session s;
    // The first of two walks, which Info cuts short after one answer. The second, answered below,
    // runs to a recommendation that names 1.1.7, 1.1.8 and 1.2.3.
    s.answer(false);
    s.form.Button4.Click(); // Info leaves a walk at its second question
    s.form.Button4.Click();
    s.answer(parse(QStringLiteral("Нет Нет Нет Да")));
    const QStringList named = entriesNamedBy(recommendations::S117_118_123);
    // choose() takes a row of the whole catalogue, so the entry's position has to be looked up
    // there; its index among the named standards would pick another row.
    s.choose(catalogueEntries().indexOf(named[1])); // 1.1.8 in the catalogue
    s.companions.referenceAction()->trigger(); // the reference opens at 1.1.8
    s.companions.referenceWindow()->showStandard(QStringLiteral("1.2.3"));
    s.companions.referenceWindow()->showStandard(QStringLiteral("2.2.1"));
    // The standard 1.1.8 was opened twice, in the window and in the reference, but is listed once.
    // The list keeps the order of opening, and 2.2.1 is in it although the recommendation does not
    // name it.
    QCOMPARE(s.companions.record().current().opened,
             QStringList({named[1], named[2], catalogueEntries().at(entryOfCode(QStringLiteral("2.2.1")))}));
    s.form.Button3.Click();

    s.companions.walkWindowAction()->trigger();
    WalkWindow *window = s.companions.walkWindow();
    QTreeWidget *tree = window->tree();
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Ход 1 → вопрос 2 без ответа"));
    QTreeWidgetItem *second = tree->topLevelItem(1);
    QCOMPARE(second->text(0), QStringLiteral("Ход 2 → 1.1.7., 1.1.8., 1.2.3."));
    // Children 0 to 3 are the four answers, 4 is the recommendation, and 5 gathers the opened
    // standards that the recommendation does not name.
    QTreeWidgetItem *recommendation = second->child(4);
    // 1.1.7 is named but was not opened, so it alone among the three goes unmarked.
    QVERIFY(!recommendation->child(0)->text(0).endsWith(QStringLiteral("(открыт)")));
    QVERIFY(recommendation->child(1)->text(0).endsWith(QStringLiteral("(открыт)")));
    QVERIFY(recommendation->child(2)->text(0).endsWith(QStringLiteral("(открыт)")));
    QCOMPARE(second->child(5)->text(0), QStringLiteral("Открыты также: 2.2.1."));

    // Narrow, the rows wrap: nothing to scroll sideways, a question on
    // two lines or more.
    window->resize(360, 480);
    // A row under a collapsed parent has no visible rectangle, and the measurements below would
    // have nothing to measure.
    second->setExpanded(true);
    // The column takes its new width only once the resize has been processed, so the comparison is
    // retried until it holds.
    QTRY_COMPARE(tree->columnWidth(0), tree->viewport()->width());
    QCoreApplication::processEvents();
    QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
    const QRect question = tree->visualItemRect(second->child(1));
    QVERIFY(question.right() <= tree->viewport()->width());
    // A row twice as high as the font can only be one that wrapped. The height goes into the
    // message because it depends on the font in use.
    QVERIFY2(question.height() >= 2 * tree->fontMetrics().height(), qPrintable(QString::number(question.height())));
    QCOMPARE(s.reports, QStringList());
}

void WalkTest::recommendationsNameCatalogueRows_data()
{
    namespace R = recommendations;
    QTest::addColumn<QString>("recommendation");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("group") << R::Group41 << "4.1.1 4.1.2 4.1.3";
    // The range stands for its six standards and the group for all four of its own, ten rows in
    // all.
    QTest::newRow("range with +, or a group")
        << R::S111to116orGroup42 << "1.1.1 1.1.2 1.1.3 1.1.4 1.1.5 1.1.6 4.2.1 4.2.2 4.2.3 4.2.4";
    QTest::newRow("range with -") << R::S242to244_247_248_442 << "2.4.2 2.4.3 2.4.4 2.4.7 2.4.8 4.4.2";
    QTest::newRow("one standard") << R::S221 << "2.2.1";
    QTest::newRow("class-5 groups")
        << R::S51_52_55
        << "5.1.1.1 5.1.1.2 5.1.1.3 5.1.1.4 5.1.1.5 5.1.1.6 5.1.1.7 5.1.1.8 5.1.1.9 5.1.2 5.1.3 5.1.4 5.2.1 5.2.2 "
           "5.2.3 5.5.1 5.5.2 5.5.3";
    QTest::newRow("a class") << R::Class3 << "3.1.1 3.1.2 3.1.3 3.1.4 3.1.5 3.2.1";
    // Comparing numbers by their beginnings would confuse these two, as «2.4.10» begins with
    // «2.4.1».
    QTest::newRow("2.4.10 is not 2.4.1") << R::S2410_445_53_54
                                         << "2.4.10 4.4.5 5.3.1 5.3.2 5.3.3 5.3.4 5.3.5 5.4.1 5.4.2";
}

void WalkTest::recommendationsNameCatalogueRows()
{
    QFETCH(QString, recommendation);
    QFETCH(QString, numbers);
    QStringList found;
    for (const QString &entry : entriesNamedBy(recommendation))
        found << entryNumber(entry);
    // Joined into one string, so a missing, extra or misplaced row fails the same comparison, and
    // the message shows the whole list.
    QCOMPARE(found.join(u' '), numbers);
}

void WalkTest::menuEntries()
{
    Session s;
    QMenu *menu = s.companions.menuFor(s.form.Button1.widget());
    QStringList entries;
    // Writes each entry as its text, a tab and its shortcut, with a mark if it is disabled. A
    // separator has no text and no shortcut and comes out as a lone tab. Before the first answer
    // the entries that need a walk are off.
    for (const QAction *action : menu->actions())
        entries << action->text() + u'\t' + action->shortcut().toString()
                + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    QCOMPARE(entries,
             QStringList({QStringLiteral("Ход решения\tCtrl+H"), QStringLiteral("Шаг назад\tCtrl+Z (off)"),
                          QStringLiteral("Копировать ход решения\tCtrl+Shift+C (off)"),
                          QStringLiteral("Сохранить ход решения…\tCtrl+S (off)"),
                          QStringLiteral("Печать хода решения…\tCtrl+P (off)"),
                          QStringLiteral("Открыть ход решения…\tCtrl+O"),
                          QStringLiteral("Справочник стандартов\tCtrl+F"), QStringLiteral("Справка к вопросу\tF1"),
                          QStringLiteral("Тренажёр\tCtrl+T"), QStringLiteral("Модель задачи\tCtrl+M"),
                          QStringLiteral("Материалы курса\t"), QStringLiteral("\t"), QStringLiteral("Масштаб\t")}));
    // A screen reader reads a menu's entries through it; a menu opened again
    // must be read as the one shown, not as the one closed before it.
    const auto readOut = [](QMenu *shown) {
        QStringList names;
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(shown);
        for (int i = 0; i < read->childCount(); ++i) {
            QAccessibleInterface *entry = read->child(i);
            // An entry counts as gone when its accessible object is no longer valid or still names
            // another menu as its parent.
            names << (entry->isValid() && entry->parent() == read ? entry->text(QAccessible::Name)
                                                                  : QStringLiteral("(gone)"));
        }
        return names;
    };
    const QStringList firstTime = readOut(menu);
    QVERIFY2(firstTime.contains(QStringLiteral("Масштаб")) && !firstTime.contains(QStringLiteral("(gone)")),
             qPrintable(firstTime.join(u", ")));
    // The caller deletes the menus it asks for. The first is deleted before the second is built,
    // which is the case where entries could still be tied to the closed menu.
    delete menu;
    menu = s.companions.menuFor(s.form.Button2.widget());
    QCOMPARE(readOut(menu), firstTime);
    delete menu;
    QCOMPARE(s.form.StatusBar1.SimpleText(),
             QStringLiteral("Вопрос 1 · Правая кнопка мыши или Shift+F10 — ход решения, шаг назад…"));

    // Over a text pane its own entries come first, in Russian.
    s.answer(false);
    menu = s.companions.menuFor(s.form.Memo2.widget());
    QStringList texts;
    // Strips the mnemonic mark and the shortcut after the tab, so «&Копировать» with a shortcut
    // compares as «Копировать».
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    QVERIFY2(texts.contains(QStringLiteral("Копировать")) && texts.contains(QStringLiteral("Выделить всё")),
             qPrintable(texts.join(u", ")));
    QVERIFY(texts.contains(QStringLiteral("Шаг назад")));
    delete menu;
}

// «Материалы курса» opens each book of the built content folder with the
// system's viewer; where a book is missing it says so, and opens nothing.
void WalkTest::courseBooks()
{
    Session s;
    QMenu *books = s.companions.courseBooksAction()->menu();
    QVERIFY(books);
    QStringList titles;
    for (const QAction *action : books->actions())
        titles << action->text();
    QCOMPARE(titles,
             QStringList({QStringLiteral("Рабочая тетрадь (PDF)"), QStringLiteral("Пособие преподавателя (PDF)"),
                          QStringLiteral("Карточки стандартов (PDF)")}));

    // Records messages and requests to the system's viewer, so the checks can count both. It has
    // to exist before the first entry is triggered.
    DialogScript script;
    books->actions().at(0)->trigger();
    QCOMPARE(script.openedWithSystem, QStringList());
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.first().startsWith(QStringLiteral("Не найден файл «Рабочая тетрадь»")),
             qPrintable(script.messages.first()));

    // The books are looked for from the current directory, which belongs to the whole process. It
    // is put back before the checks below, because a failed check returns from the function at
    // once.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR)));
    for (QAction *action : books->actions())
        action->trigger();
    QDir::setCurrent(previous);
    // The count includes the message about the missing book above, so one means that the three
    // books now found added none.
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(script.openedWithSystem.size(), 3);
    for (const QString &path : script.openedWithSystem) {
        // The size rules out an empty or barely begun PDF under the right name.
        QVERIFY2(path.endsWith(QStringLiteral(".pdf")) && QFileInfo(path).size() > 10000, qPrintable(path));
        QVERIFY2(path.startsWith(QFileInfo(QStringLiteral(ORVANTA_CONTENT_DIR)).absoluteFilePath()), qPrintable(path));
    }
}

void WalkTest::keysOverTheDroppedList_data()
{
    // «Menu» and «right button» are names the test handles in branches of its own; the other
    // values are read as key sequences.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+Z") << "Ctrl+Z" << QStringLiteral("step back");
    QTest::newRow("Ctrl+H") << "Ctrl+H" << QStringLiteral("walk window");
    QTest::newRow("Ctrl+F") << "Ctrl+F" << QStringLiteral("reference");
    QTest::newRow("Shift+F10") << "Shift+F10" << QStringLiteral("menu");
    QTest::newRow("the Menu key") << "Menu" << QStringLiteral("menu");
    QTest::newRow("the right button") << "right button" << QStringLiteral("menu");
}

// At a recommendation the catalogue's list drops down and takes the keys
// and clicks; the menu's keys and the menu itself work there as anywhere
// in the window, the list closed first, and the right button chooses no row.
void WalkTest::keysOverTheDroppedList()
{
    QFETCH(QString, press);
    QFETCH(QString, expected);
    Session s;
    s.form.widget()->show();
    // Shortcuts work in the active window only, so the test waits for that before pressing
    // anything.
    QVERIFY(QTest::qWaitForWindowActive(s.form.widget()));
    const QList<bool> walk = parse(QStringLiteral("Нет Нет Нет Нет"));
    s.answer(walk);
    QWidget *list = s.form.ComboBox1.ListWidget();
    QVERIFY(s.form.ComboBox1.DroppedDown());
    QTRY_VERIFY(list->isVisible());
    // The list is the active popup and so receives the keys before the window does. Without this
    // check the keys could reach the window directly and the test would pass for the wrong reason.
    QCOMPARE(QApplication::activePopupWidget(), list->window());
    const QPoint onARow(20, 30);
    if (press == u"Menu") {
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, onARow, list->mapToGlobal(onARow));
        QApplication::sendEvent(list, &menuKey);
    } else if (press == u"right button") {
        // An item view receives the mouse on its viewport, so the button is pressed there to hit a
        // row as a user's click would.
        QWidget *rows = static_cast<QAbstractItemView *>(list)->viewport();
        QTest::mousePress(rows, Qt::RightButton, {}, onARow);
        QTest::mouseRelease(rows, Qt::RightButton, {}, onARow);
    } else {
        QTest::keySequence(list, QKeySequence(press));
    }
    QCoreApplication::processEvents();

    QVERIFY(!s.form.ComboBox1.DroppedDown());
    // A step back leaves three of the four answers; every other press must leave the walk whole.
    QCOMPARE(s.companions.record().current().answers(), expected == u"step back" ? walk.mid(0, 3) : walk);
    QCOMPARE(s.form.view().screen, expected == u"step back" ? Screen::Question : Screen::Recommendation);
    // Had the right button chosen the row beneath it, its standard would be listed here.
    QCOMPARE(s.companions.record().current().opened, QStringList());
    // The window pointers are tested first, as a companion window may not exist until it is asked
    // for.
    QCOMPARE(s.companions.walkWindow() && s.companions.walkWindow()->isVisible(), expected == u"walk window");
    QCOMPARE(s.companions.referenceWindow() && s.companions.referenceWindow()->isVisible(), expected == u"reference");
    // The cast gives null when no popup is open and also when the popup is not a menu, so a list
    // still open would not pass for one.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, expected == u"menu");
    if (menu) {
        QVERIFY(menu->actions().contains(s.companions.stepBackAction()));
        menu->close();
    }
    QCOMPARE(s.reports, QStringList());
}

void WalkTest::menuKeysInEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("own"); // keys the window keeps for itself
    QTest::newRow("walk window") << "walk" << QStringList();
    QTest::newRow("trainer") << "trainer" << QStringList();
    QTest::newRow("reference") << "reference" << QStringList{QStringLiteral("Ctrl+F"), QStringLiteral("Ctrl+P")};
}

// The menu's keys reach its entries from every window of the program, not
// only from the designed one; the reference keeps Ctrl+F for its search
// field and Ctrl+P for a standard's card.
void WalkTest::menuKeysInEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, own);
    Session s;
    s.form.widget()->show();
    s.answer(false); // the second question: every entry can act
    QWidget *beside = nullptr;
    if (window == u"walk") {
        s.companions.walkWindowAction()->trigger();
        beside = s.companions.walkWindow();
    } else if (window == u"trainer") {
        s.companions.trainerAction()->trigger();
        beside = s.companions.trainerWindow();
    } else {
        s.companions.referenceAction()->trigger();
        beside = s.companions.referenceWindow();
        // Out of the search field, whose own keys (Ctrl+Z) come first.
        beside->findChild<QWidget *>(QStringLiteral("Contents"))->setFocus();
    }
    QVERIFY(QTest::qWaitForWindowActive(beside));
    // What each key reaches, not what it does: the entries would open
    // windows and dialogs.
    for (QAction *action : s.companions.actions())
        QObject::disconnect(action, nullptr, &s.companions, nullptr);
    QStringList reached, expected;
    for (QAction *action : s.companions.actions()) {
        // The shortcut of a disabled action does not trigger it, so such an action is neither
        // pressed nor expected.
        if (!action->isEnabled())
            continue;
        const QString key = action->shortcut().toString();
        // A key the window keeps for itself is still pressed below, but not expected. If it
        // reached the menu's entry after all, «reached» would hold one key too many and the
        // comparison would fail.
        if (!own.contains(key))
            expected << key;
        // The action still emits its signal after the disconnection above; just the companions no
        // longer act on it. A shortcut claimed by two actions at once triggers neither, so the spy
        // would show a clash as a key not reached.
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(QApplication::focusWidget(), action->shortcut());
        if (triggered.size() == 1)
            reached << key;
    }
    QCOMPARE(reached, expected);
    // Two empty lists would be equal as well, so a minimum number of keys is demanded.
    QVERIFY(expected.size() >= 6);
    if (window == u"reference") {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Find);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Search"));
    }
    QCOMPARE(s.reports, QStringList());
}

// F1 explains the question on screen and Ctrl+F opens the reference at the
// standard shown, neither touching the walk; the reference opens a
// standard in the window while a recommendation is on screen.
void WalkTest::referenceBesideTheWalk()
{
    Session s;
    s.answer(false);
    // Taken before the help opens, to show afterwards that reading it changed nothing in the
    // window.
    const WindowView before = s.view();
    QVERIFY(s.companions.questionHelpAction()->isEnabled());
    s.companions.questionHelpAction()->trigger();
    QVERIFY(s.companions.referenceWindow() && s.companions.referenceWindow()->isVisible());
    QCOMPARE(s.view(), before);
    QCOMPARE(s.companions.record().current().answers(), QList<bool>{false});

    s.answer(parse(QStringLiteral("Да Нет Нет Да")));
    // At a recommendation there is no question to explain.
    QVERIFY(!s.companions.questionHelpAction()->isEnabled());
    // Sends the request directly in the reference window's name, so this checks how the request is
    // carried out, not the control that makes it.
    Q_EMIT s.companions.referenceWindow()->openInWindowRequested(entriesNamedBy(recommendations::S221).constFirst());
    QCoreApplication::processEvents();
    QCOMPARE(s.form.view().screen, Screen::Catalogue);
    QCOMPARE(entryNumber(s.form.view().entry), QStringLiteral("2.2.1"));
    // The standard just opened in the window is the one the reference must now show.
    s.companions.referenceAction()->trigger();
    QCOMPARE(s.companions.referenceWindow()->shownCode(), QStringLiteral("2.2.1"));
    QCOMPARE(s.reports, QStringList());
}

// One known walk, saved as text and as PDF: every question with its answer,
// the recommendation and the standard opened, with the date and version.
void WalkTest::walkHandedIn()
{
    Session s;
    s.answer(parse(QStringLiteral("Нет Нет Нет Нет")));
    s.choose(catalogueEntries().indexOf(entriesNamedBy(recommendations::S51_52_55).constFirst()));
    // A fixed date and version make the document the same on every run, so its whole text can be
    // compared.
    const QDateTime when(QDate(2026, 12, 16), QTime(10, 5));
    const WalkDocument document(s.companions.record().toHandIn(), when, QStringLiteral("7.25"));
    // The questions are numbered 1 to 4 in the order met, not by the tree's 1, 6, 9 and 12. Fields
    // not filled in keep their label and an empty value, so the set of header lines stays the
    // same.
    const QString expected = QStringLiteral(
        "Ход решения\n"
        "Формат: 2\n"
        "Ученик:\n"
        "Дата: 16 декабря 2026, 10:05\n"
        "Версия: Орванта 7.25\n"
        "Задача:\n"
        "Было:\n"
        "Стало:\n"
        "\n"
        "1. Относится ли задача к задачам на измерение?\n"
        "   Ответ: Нет\n"
        "2. Проверьте полноту веполя. Веполь полный - \"Да\". Веполь неполный - \"Нет\".\n"
        "   Ответ: Нет\n"
        "3. Проверьте наличие вредных связей. Если вредные связи есть - \"Да\". Если нет - \"Нет\".\n"
        "   Ответ: Нет\n"
        "4. Допустимо ли введение веществ и полей? Если допустимо - \"Да\". Если недопустимо - \"Нет\".\n"
        "   Ответ: Нет\n"
        "\n"
        "Рекомендация: Применить стандарты 5.1., 5.2., 5.5.\n"
        "Открыты: 5.1.1.1. Вместо вещества используют \"пустоту\".\n"
        "Идея:\n");
    QCOMPARE(document.plainText(), expected);

    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("ход.txt"));
    QVERIFY(s.companions.saveWalk(text));
    QFile saved(text);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Read back as UTF-8. The comparison that follows starts at the first question, because the
    // lines above it differ from run to run.
    const QString savedText = QString::fromUtf8(saved.readAll());
    // The saved file carries today's date and the student's fields; the
    // walk is the document's.
    QCOMPARE(savedText.mid(savedText.indexOf(QStringLiteral("\n1. "))),
             expected.mid(expected.indexOf(QStringLiteral("\n1. "))));

    const QString pdfPath = dir.filePath(QStringLiteral("ход.pdf"));
    // writeWholeFile() returns the text of the failure, so an empty string means the file was
    // written.
    QVERIFY(writeWholeFile(pdfPath, document.pdf()).isEmpty());
    // Placed after the checks of the text, so those still run where the tool is missing; a skip
    // ends the function here.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    // Every line of the text is in the PDF, with the list's numbers drawn
    // apart. (pdftotext joins a line that breaks after a dash.)
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(u'-').simplified();
    // Both sides lose their hyphens and have runs of white space reduced to one blank, because the
    // PDF breaks its lines elsewhere. «Веполь полный - "Да".» is looked for as «Веполь полный
    // "Да".».
    for (const QString &line : expected.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("Формат:"))) // for the program that reads the text back
            continue;
        QString words = QString(line).remove(u'-').simplified();
        // Takes off a question's leading number, so «1. Относится» becomes «Относится». A number
        // further along the line, such as that of an opened standard, stays and is looked for.
        words.remove(QRegularExpression(QStringLiteral("^\\d+\\. ")));
        QVERIFY2(printed.contains(words), qPrintable(QStringLiteral("«%1» not in the PDF: %2").arg(words, printed)));
    }
}

void WalkTest::writeFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder gone") << "folder";
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("a folder in the file's place") << "directory";
    QTest::newRow("a file in the folder's place") << "file as folder";
    QTest::newRow("a full disk") << "full";
    QTest::newRow("a folder even root may not write") << "proc";
}

// A file that cannot be written gives a message naming it, and nothing
// else changes: an existing file keeps its bytes.
void WalkTest::writeFailures()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("ход.txt"));
    if (kind == u"folder") {
        path = dir.filePath(QStringLiteral("нет такой папки/ход.txt"));
    } else if (kind == u"read-only") {
        QVERIFY(writeWholeFile(path, "before").isEmpty());
        // The file is written first, as the folder refuses new files from here on. Folder and file
        // are both locked, so neither writing into the file nor replacing it through the folder
        // should succeed.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile::setPermissions(path, QFile::ReadOwner);
    } else if (kind == u"directory") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ход.txt")));
    } else if (kind == u"file as folder") {
        // The file itself becomes part of the path: the target is then «ход.txt/ход.txt», whose
        // parent is not a folder.
        QVERIFY(writeWholeFile(path, "before").isEmpty());
        path += QStringLiteral("/ход.txt");
    } else if (kind == u"full") {
        // The old contents must be there beforehand, to show below that a write breaking off part
        // way leaves them whole.
        QVERIFY(writeWholeFile(path, "before").isEmpty());
    } else {
#ifndef Q_OS_LINUX
        QSKIP("a folder under /proc is Linux's");
#endif
        // The system creates no ordinary files here, whatever the user's rights, so this row still
        // tests a refusal when the tests run as root.
        path = QStringLiteral("/proc/self/ход.txt");
    }
    QString failure;
    if (kind == u"full") {
        // The disk fills after three bytes.
        if (!fixtures::underFileSizeLimit(3, [&] { failure = writeWholeFile(path, "after, longer than the room"); }))
            QSKIP("a full disk is simulated by a file size limit, Linux's");
    } else {
        failure = writeWholeFile(path, "after");
    }
    // Restored before the first check, since a failed check returns at once and the temporary
    // folder could not then be emptied and removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root writes into a read-only folder all the same.
    if (kind == u"read-only" && failure.isEmpty() && QFileInfo(path).isWritable())
        QSKIP("this user may write where the permissions say no");
    // The path is compared in the platform's own notation, the form in which the message shows it.
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    if (kind == u"full")
        QVERIFY2(failure.startsWith(QStringLiteral("Не хватило места на диске: ")), qPrintable(failure));
    // These are the two kinds with an old file at the very path written to. In the «file as
    // folder» case the old file lies one level up.
    if (kind == u"read-only" || kind == u"full") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("before"));
    }
}

void WalkTest::statusLineFollowsTheScreen_data()
{
    QTest::addColumn<QStringList>("steps"); // «Да», «Нет», «Инфо» (Button4) and «Сброс»
    QTest::addColumn<QString>("where"); // the status line before « · »
    QTest::newRow("at the start") << QStringList() << "Вопрос 1";
    QTest::newRow("an answer") << QStringList{QStringLiteral("Нет")} << "Вопрос 2";
    QTest::newRow("Info opened") << QStringList{QStringLiteral("Нет"), QStringLiteral("Инфо")} << "Общая информация";
    // Closing Info leads to question 1, not back to the second question it was opened from,
    // because it starts a new walk.
    QTest::newRow("Info closed") << QStringList{QStringLiteral("Нет"), QStringLiteral("Инфо"), QStringLiteral("Инфо")}
                                 << "Вопрос 1";
    // The «Нет» given before Info no longer counts: the four after it make a whole walk by
    // themselves.
    QTest::newRow("Info closed, then answers")
        << QStringList{QStringLiteral("Нет"), QStringLiteral("Инфо"), QStringLiteral("Инфо"), QStringLiteral("Нет"),
                       QStringLiteral("Нет"), QStringLiteral("Нет"),  QStringLiteral("Нет")}
        << "Рекомендация";
    QTest::newRow("a reset at a recommendation")
        << QStringList{QStringLiteral("Нет"), QStringLiteral("Нет"), QStringLiteral("Нет"), QStringLiteral("Нет"),
                       QStringLiteral("Сброс")}
        << "Вопрос 1";
}

// The status line names the screen shown after every step, whichever
// button made it.
void WalkTest::statusLineFollowsTheScreen()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, where);
    Session s;
    for (const QString &step : steps) {
        // Two words stand for buttons. Any other step is taken as an answer, and anything but «Да»
        // counts as «Нет», so a misspelt step would go unnoticed.
        if (step == u"Инфо")
            s.form.Button4.Click();
        else if (step == u"Сброс")
            s.form.Button3.Click();
        else
            s.answer(step == u"Да");
    }
    // Keeps the part before the first « · », so «Вопрос 1 · Правая кнопка…» compares as «Вопрос 1»
    // and the hint after it may change freely.
    QCOMPARE(s.form.StatusBar1.SimpleText().section(QStringLiteral(" · "), 0, 0), where);
}

// «А если» on a step of an earlier walk branches from that walk, not from
// the current one.
void WalkTest::whatIfOnAnEarlierWalk()
{
    Session s;
    s.answer(parse(QStringLiteral("Нет Да Да")));
    s.form.Button4.Click(); // Info starts a new walk
    s.form.Button4.Click();
    // The current walk gets the opposite first answer, so the two walks cannot be mistaken for
    // each other in the result.
    s.answer(true);
    s.companions.walkWindowAction()->trigger();
    WalkWindow *window = s.companions.walkWindow();
    QVERIFY(window);
    QCOMPARE(window->tree()->topLevelItemCount(), 2);
    // The second answer of the earlier walk «Нет Да Да».
    window->tree()->setCurrentItem(window->tree()->topLevelItem(0)->child(1));
    window->whatIfButton()->click();
    // The leading «Нет» can only come from the earlier walk, as the current one began with «Да».
    // The reversed second answer follows it and the third is dropped.
    QCOMPARE(s.companions.record().current().answers(), parse(QStringLiteral("Нет Нет")));
    QCOMPARE(s.view(), Session::freshAfter(parse(QStringLiteral("Нет Нет"))));
    QCOMPARE(s.reports, QStringList());
}

// Supplies main(), with the application object the windows need, and runs the test class. The moc
// file is included after it because a class with Q_OBJECT defined in a source file has its
// generated code compiled along with that file.
QTEST_MAIN(WalkTest)
#include "tst_walk.moc"
