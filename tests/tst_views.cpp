// SPDX-License-Identifier: GPL-3.0-or-later
// The companion windows' decisions without a window: the reference's Back
// and Forward, the links of a description, the walk window's rows with
// what «А если…» replays on each, and the trainer's page of problems.
#include "catalogue/named_entries.h"
#include "kettle_problem.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"
#include "reference/description_links.h"
#include "reference/history.h"
#include "reference/reference_pack.h"
#include "training/trainer_page.h"
#include "training/walk_rows.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;
using namespace orvanta::training;

// Lets a ProblemFilter be a column of trainerList's table: addColumn and QFETCH pass values
// through Qt's meta-type system. The macro specialises a Qt template, so it has to stand at global
// scope with the type's full name.
Q_DECLARE_METATYPE(orvanta::training::ProblemFilter)

namespace {

// "2" or "2:7": a text, and a line in it.
ReferencePlace placeOf(const QString &written)
{
    // split gives at least one part even for empty text, so at(0) is always there; text that is no
    // number becomes 0.
    const QStringList parts = written.split(u':');
    // A line of -1 stands for a text opened without a line, so "2" and "2:7" are different places:
    // {2, -1} and {2, 7}.
    return {parts.at(0).toInt(), parts.size() > 1 ? parts.at(1).toInt() : -1, {}};
}

// "1 2 3:7"
QList<ReferencePlace> placesOf(const QString &written)
{
    QList<ReferencePlace> places;
    for (const QString &place : written.split(u' ', Qt::SkipEmptyParts))
        places << placeOf(place);
    return places;
}

// A walk by its answers, as the window records it: each question's
// paragraph and entry, and the recommendation where the answers end.
RecordedWalk walkOf(const QList<bool> &answers)
{
    RecordedWalk walk;
    for (int n = 0; n < answers.size(); ++n) {
        // The question of step n comes from the n answers before it, without answer n itself. For
        // «Нет, Да» the empty prefix gives question 1 and «Нет» gives question 6. The result is
        // dereferenced at once, so every shorter prefix has to be one the tree can follow.
        const int question = followAnswers(answers.mid(0, n))->question;
        walk.steps << HandedStep{questionParagraph(question), answers.at(n), question};
    }
    // A walk stopped at a question keeps its recommendation unset. That is how a walk still under
    // way differs here from one that has ended.
    if (const std::optional<WalkPoint> end = followAnswers(answers); end && end->ended())
        walk.recommendation = end->recommendation;
    return walk;
}

RecordedWalk walkOf(const QString &words) { return walkOf(answersFromWords(words).value()); }

using fixtures::Kettle;
// The kettle's key model, both written into the problem file by trainerPage() and expected in the
// notice. A student may leave out the words in brackets: «П(эл) -> В2 -> П(т) -> В1» is accepted
// as right.
const QString KettleModel = QStringLiteral("П(эл) -> В2 (нагреватель) -> П(т) -> В1 (вода)");

// A problem file's text read as the trainer reads it.
training::ProblemRead problemOf(const QString &text, const QString &file)
{
    return training::readProblem(text.toUtf8(), file);
}

// The trainer's page over problem files, its results kept in `folder`.
TrainerPage pageOver(const QStringList &texts, const QTemporaryDir &folder)
{
    ProblemSet set;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Files are numbered from 1 and padded to two digits, so the texts become "01.txt",
        // "02.txt" and so on. A fault names its file, and trainerList_data() builds its expected
        // faults with these same names.
        const training::ProblemRead read
            = problemOf(texts[i], QStringLiteral("%1.txt").arg(int(i) + 1, 2, 10, QLatin1Char('0')));
        if (read.ok())
            set.problems << read.problem;
        else
            set.findings << read.fault;
    }
    // The results file lies in the caller's folder, so the folder has to be declared before the
    // page and so be destroyed after it. A new folder for each row keeps one row's results out of
    // the next.
    return TrainerPage(set, Results(folder.filePath(QStringLiteral("training.ini"))), std::nullopt);
}

// A step of the student: "start" (the problem chosen), "model <line>",
// "skip" (without the model), "walk <answers>" in the main window, "back"
// («Шаг назад»), "own" (on one's own way). Where the page starts a walk,
// the main window goes back to the first question, as the window has it.
void act(TrainerPage &page, const QString &step)
{
    // Only the first word is the verb; the rest keeps its own spaces and commas. "walk Да, Нет"
    // gives "walk" and «Да, Нет», which is the whole walk so far and not just the newest answer.
    const QString verb = step.section(u' ', 0, 0);
    const QString rest = step.section(u' ', 1);
    // Set by the three calls that can begin a walk. The other steps leave it false, so a "walk" or
    // "back" is not followed by a return to the first question.
    bool walkBegins = false;
    if (verb == u"start")
        walkBegins = page.start(page.view().currentRow);
    else if (verb == u"model")
        walkBegins = page.checkModel(rest);
    else if (verb == u"skip")
        walkBegins = page.skipModel();
    else if (verb == u"walk")
        page.follow(walkOf(rest));
    else if (verb == u"back")
        page.follow(walkOf(page.stepBack().value_or(QList<bool>{})));
    else if (verb == u"own")
        page.goOnOwnWay();
    else
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    // An empty walk stands for the main window back at question 1. The list type is written out
    // because a bare {} would fit both overloads of walkOf.
    if (walkBegins)
        page.follow(walkOf(QList<bool>{}));
}

// The buttons the page offers, by their captions.
QString buttonsOf(const TrainerPageView &view)
{
    // The captions are joined in this fixed order, so the expected strings in trainerPage_data()
    // have to list them the same way, with «Решать» first and «Стандарты рекомендации» last.
    QStringList shown;
    if (view.startEnabled)
        shown << QStringLiteral("Решать");
    if (view.model.asking)
        shown << QStringLiteral("Проверить модель") << QStringLiteral("Без модели");
    if (view.stepBack)
        shown << QStringLiteral("Шаг назад");
    if (view.goOn)
        shown << QStringLiteral("Продолжить по своему ответу");
    if (view.standardsShown)
        shown << QStringLiteral("Стандарты рекомендации");
    return shown.join(QStringLiteral(", "));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each one once for every row
// that the slot of the same name with _data has filled in. Values in a row must follow the order
// and types of its columns, and QFETCH asks for them by column name. Each test builds its own
// history, walks or page, so no state passes between rows.
class TestViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Steps: "open 2", "open 2:7" (at a line), "pass 3" (a row the arrow
    // keys reach), "settle" (dwelt on), "back", "forward". What each step
    // shows and where the history ends.
    void referenceHistory_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown"); // the texts shown, in order
        QTest::addColumn<QString>("places");
        // The index, from 0, of the place now shown within "places". It also decides whether Back
        // and Forward are expected to be possible.
        QTest::addColumn<int>("at");
        // True when the place shown was only passed with the arrow keys, so that the next row
        // passed takes its place and does not add a step.
        QTest::addColumn<bool>("passing");

        // The steps are cut at commas alone, so no space may follow a comma: " open 2" would have
        // an empty verb, match no branch of the test and do nothing.
        const auto steps = [](const char *list) { return QString::fromUtf8(list).split(u','); };
        QTest::newRow("open A, B, C") << steps("open 1,open 2,open 3") << "1 2 3"
                                      << "1 2 3" << 2 << false;
        // Back only moves the index, from 2 to 1 to 0. All three places stay, which is what leaves
        // Forward something to return to.
        QTest::newRow("Back, Back") << steps("open 1,open 2,open 3,back,back") << "1 2 3 2 1"
                                    << "1 2 3" << 0 << false;
        QTest::newRow("Back at the first shows nothing") << steps("open 1,back") << "1"
                                                         << "1" << 0 << false;
        // After two steps back the index is 0. Opening 4 cuts off 2 and 3 before it is added,
        // which leaves "1 4" with the index at 1.
        QTest::newRow("open D after Back drops Forward")
            << steps("open 1,open 2,open 3,back,back,open 4") << "1 2 3 2 1 4"
            << "1 4" << 1 << false;
        QTest::newRow("Forward at the end shows nothing") << steps("open 1,open 2,forward") << "1 2"
                                                          << "1 2" << 1 << false;
        QTest::newRow("Back, Forward") << steps("open 1,open 2,open 3,back,forward") << "1 2 3 2 3"
                                       << "1 2 3" << 2 << false;
        QTest::newRow("the same text at another line is a step") << steps("open 1,open 1:7") << "1 1"
                                                                 << "1 1:7" << 1 << false;
        // Row 2 is added after 1, then 3 replaces 2 and 4 replaces 3. Every row is shown on the
        // way, but only the last remains, so one Back leads to 1.
        QTest::newRow("rows passed leave one step") << steps("open 1,pass 2,pass 3,pass 4") << "1 2 3 4"
                                                    << "1 4" << 1 << true;
        QTest::newRow("the first row passed is a step") << steps("pass 2,pass 3") << "2 3"
                                                        << "3" << 0 << true;
        // settle turns the passed row 2 into a step of its own, so 3 is added after it and does
        // not replace it.
        QTest::newRow("a row dwelt on stays") << steps("open 1,pass 2,settle,pass 3") << "1 2 3"
                                              << "1 2 3" << 2 << true;
        // Opening the row already shown returns false, so the trail gains no second 2. It still
        // fixes the row in the history: the next pass adds 3 and leaves 2 alone.
        QTest::newRow("the passed row opened stays, not shown again") << steps("open 1,pass 2,open 2,pass 3") << "1 2 3"
                                                                      << "1 2 3" << 2 << true;
        // Place 2:7 is not equal to place 2, so it is shown and added. The trail holds only text
        // numbers and therefore reads "1 2 2".
        QTest::newRow("the passed row opened at a line is a step of its own")
            << steps("open 1,pass 2,open 2:7") << "1 2 2"
            << "1 2 2:7" << 2 << false;
        QTest::newRow("a link from a passed row keeps the row") << steps("open 1,pass 2,open 5") << "1 2 5"
                                                                << "1 2 5" << 2 << false;
        // Leaving a passed row by Back makes it a lasting step: after Forward returns to 2,
        // passing 3 adds a place and does not overwrite 2.
        QTest::newRow("Back from a passed row keeps it ahead")
            << steps("open 1,pass 2,back,forward,pass 3") << "1 2 1 2 3"
            << "1 2 3" << 2 << true;
        // Back leads from 3 to 2. Passing 4 drops the 3 ahead and adds 4, then 5 replaces 4, so
        // the places end as "1 2 5".
        QTest::newRow("rows passed after Back drop Forward")
            << steps("open 1,pass 2,settle,pass 3,settle,back,pass 4,pass 5") << "1 2 3 2 4 5"
            << "1 2 5" << 2 << true;
    }

    void referenceHistory()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, places);
        QFETCH(int, at);
        QFETCH(bool, passing);
        ReferenceHistory history;
        QVERIFY(history.isEmpty());
        QStringList trail;
        for (const QString &step : steps) {
            const QString verb = step.section(u' ', 0, 0);
            // For "settle", "back" and "forward" there is nothing after the verb, and the place
            // made from the empty text is not used.
            const ReferencePlace place = placeOf(step.section(u' ', 1));
            // Stays empty when a step shows nothing new: a settle, Back at the first place,
            // Forward at the last, or opening the row already in view. Such a step adds nothing to
            // the trail.
            std::optional<ReferencePlace> moved;
            if (verb == u"open") {
                if (history.open(place))
                    moved = place;
            } else if (verb == u"pass") {
                history.pass(place);
                moved = place;
            } else if (verb == u"settle") {
                history.settle();
            } else if (verb == u"back") {
                moved = history.back();
            } else if (verb == u"forward") {
                moved = history.forward();
            }
            if (moved) {
                trail << QString::number(moved->text);
                // What a move returns and what the history then says is shown have to agree after
                // each step, not just at the end.
                QCOMPARE(history.shown(), *moved);
            }
        }
        QCOMPARE(trail.join(u' '), shown);
        const QList<ReferencePlace> expected = placesOf(places);
        // The last two values are whether Back and Forward are possible: at 0 of three places that
        // is false and true. The outer round brackets are needed because the macro would otherwise
        // split its arguments at the commas inside the braces.
        QCOMPARE(history.view(), (ReferenceHistoryView{expected, at, passing, at > 0, at + 1 < expected.size()}));
    }

    // The standard numbers of a line that become links, and where each goes.
    void descriptionLinks_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown"); // the text's own standard, empty for the introduction
        QTest::addColumn<QStringList>("links");

        QTest::newRow("a number in a sentence") << "Как и в стандарте 1.1.2, веполь нужно построить."
                                                << "1.1.3" << QStringList{"«1.1.2» → 1.1.2"};
        // A point written straight after the number belongs to the link's text but not to the code
        // it leads to.
        QTest::newRow("a number at the end of a sentence, with its point")
            << "Иначе см. 1.1.2. Далее пример."
            << "1.1.3" << QStringList{"«1.1.2.» → 1.1.2"};
        QTest::newRow("a range: both ends")
            << "все стандарты 1.1.1–1.1.8 и 1.2.3: какой подойдет"
            << "" << QStringList{"«1.1.1» → 1.1.1", "«1.1.8» → 1.1.8", "«1.2.3» → 1.2.3"};
        QTest::newRow("the related standards, the text's own left out")
            << "Связанные стандарты: 1.1.1., 1.1.3., 2.4.10., 5.1.1.3."
            << "1.1.3" << QStringList{"«1.1.1.» → 1.1.1", "«2.4.10.» → 2.4.10", "«5.1.1.3.» → 5.1.1.3"};
        // 5.1.1 has no catalogue row of its own to open here, so the text of the link and its
        // target differ: 5.1.1 leads to 5.1.1.1.
        QTest::newRow("5.1.1 opens its first way") << "каждый из девяти приемов стандарта 5.1.1 (раздел 3)."
                                                   << "" << QStringList{"«5.1.1» → 5.1.1.1"};
        QTest::newRow("numbers of no standard are text")
            << "Орванта 1.0.4; стандарт 1.1.9, группа 1.1., 6.1.1 и 12.1.1.1; 2.4.13."
            << "" << QStringList{};
        QTest::newRow("in the introduction every standard is a link")
            << "Стандарт 1.1.3. Переход к внешнему комплексному веполю"
            << "" << QStringList{"«1.1.3.» → 1.1.3"};
    }

    void descriptionLinks()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(QStringList, links);
        QStringList found;
        // With -1 no entry counts as the text's own, so nothing is left out. The namespace has to
        // be written because inside the class the bare name finds the test slot.
        for (const DescriptionLink &link : orvanta::descriptionLinks(line, shown.isEmpty() ? -1 : entryOfCode(shown))) {
            // The entry is an index into catalogueCodes(), and the link's code has to be the one
            // at that index, also where the text was the shorter 5.1.1.
            QCOMPARE(link.code, catalogueCodes().at(link.entry));
            found << link.toString(line);
        }
        QCOMPARE(found, links);
    }

    // Walks by their answers (the live one last, or -1: one handed in); a
    // row picked as "walk" (its row), "walk.step" or "" (the row chosen
    // when the rows are listed): its text, «А если…» and what it replays.
    void walkRows_data()
    {
        QTest::addColumn<QStringList>("walks");
        QTest::addColumn<int>("live");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("text"); // how the row starts
        QTest::addColumn<QString>("whatIf");
        QTest::addColumn<QString>("replays");
        QTest::addColumn<QString>("leads"); // how it starts
        // Expected true for rows of an earlier or handed-in walk and false for rows of the live
        // one, whichever row of the walk is picked.
        QTest::addColumn<bool>("resumable");

        // The caption when the row has no answer to turn round: a walk's own row, a recommendation
        // or a question not yet answered. The replayed answers and "leads" are then empty.
        const QString none = QStringLiteral("А если…?");
        const QString no = QStringLiteral("А если «Нет»?");
        const QString yes = QStringLiteral("А если «Да»?");
        const QString toQuestion = QStringLiteral("Если ответить «Нет»: вопрос: ");
        // Steps in "pick" count from 0, the row's text from 1, so "0.1" is the row "2.". The
        // answer before it, «Нет», is kept and its own «Да» is turned round, which gives «Нет,
        // Нет» and question 9; the third answer is dropped.
        QTest::newRow("an answered step: the answers up to it, the other one last")
            << QStringList{"Нет, Да, Да"} << 0 << "0.1"
            << "2. Проверьте полноту веполя" << no << "Нет, Нет" << toQuestion + questionText(9) << false;
        QTest::newRow("the live walk's last answer is chosen")
            << QStringList{"Нет, Да, Да"} << 0 << ""
            << "3. " << no << "Нет, Да, Нет" << toQuestion + questionText(15) << false;
        QTest::newRow("after a step back: the walk ends at the next question")
            << QStringList{"Нет, Да"} << 0 << "0"
            << "Текущий ход → вопрос 3 без ответа" << none << ""
            << "" << false;
        QTest::newRow("at the first question nothing is answered") << QStringList{""} << 0 << ""
                                                                   << "1. " + questionText(1) + " — ?" << none << ""
                                                                   << "" << false;
        QTest::newRow("at a recommendation its row is chosen")
            << QStringList{"Нет, Да, Да, Да"} << 0 << ""
            << "Рекомендация: Применить стандарты 1.2.1." << none << ""
            << "" << false;
        QTest::newRow("the last step's other answer leads to a recommendation")
            << QStringList{"Нет, Да, Да, Да"} << 0 << "0.3"
            << "4. " << no << "Нет, Да, Да, Нет"
            << "Если ответить «Нет»: рекомендация: Применить стандарты 5.1., 5.2., 5.5." << false;
        QTest::newRow("an earlier walk: named by number and where it ended")
            << QStringList{"Да, Да", "Нет, Да, Да"} << 1 << "0"
            << "Ход 1 → группы 4.1." << none << ""
            << "" << true;
        // Both walks have a step 1, but the answers come from the picked walk: «Да, Да» becomes
        // «Да, Нет». The live walk would have given «Нет, Нет».
        QTest::newRow("«А если» on an earlier walk replays that walk's answers")
            << QStringList{"Да, Да", "Нет, Да, Да"} << 1 << "0.1"
            << "2. " << no << "Да, Нет" << toQuestion + questionText(6) << true;
        QTest::newRow("«А если» on the live walk replays its own")
            << QStringList{"Да, Да", "Нет, Да, Да"} << 1 << "1.0"
            << "1. " << yes << "Да"
            << "Если ответить «Да»: вопрос: " + questionText(2) << false;
        // The earlier walk reached a recommendation, yet the row chosen belongs to the live walk:
        // its only answer, «Да», with «Нет» to replay.
        QTest::newRow("the live walk stays chosen among earlier ones")
            << QStringList{"Нет, Да, Да, Да", "Да"} << 1 << ""
            << "1. " << no << "Нет" << toQuestion + questionText(6) << false;
        // With no live walk the walk's own row is chosen at first, not its recommendation, and it
        // carries no «А если…» of its own.
        QTest::newRow("a walk handed in: its own row is chosen")
            << QStringList{"Нет, Да, Да, Да"} << -1 << ""
            << "Сданный ход → 1.2.1., 1.2.2., 1.2.4., 1.2.5." << none << ""
            << "" << true;
        QTest::newRow("a walk handed in: «А если» on a step")
            << QStringList{"Нет, Да, Да, Да"} << -1 << "0.0"
            << "1. " << yes << "Да"
            << "Если ответить «Да»: вопрос: " + questionText(2) << true;
    }

    void walkRows()
    {
        QFETCH(QStringList, walks);
        QFETCH(int, live);
        QFETCH(QString, pick);
        QFETCH(QString, text);
        QFETCH(QString, whatIf);
        QFETCH(QString, replays);
        QFETCH(QString, leads);
        QFETCH(bool, resumable);
        QList<RecordedWalk> recorded;
        for (const QString &words : walks)
            recorded << walkOf(words);
        // The namespace is needed here as well: the bare name would find this slot and not the
        // function that builds the rows.
        const WalkRowsView view = training::walkRows(recorded, live);
        QVERIFY(view.current >= 0);
        const WalkRow *row = &view.rows.at(view.current);
        if (!pick.isEmpty()) {
            const int walk = pick.section(u'.', 0, 0).toInt();
            const int step = pick.contains(u'.') ? pick.section(u'.', 1).toInt() : -1;
            // The walk's own row and its recommendation both have step -1, and a note shares the
            // step number of its answer. Depth tells them apart: 0 for the walk, 1 for a step, 2
            // for a note.
            const int depth = step < 0 ? 0 : 1;
            // Cleared so that a pick matching no row fails below, with all rows printed, and does
            // not quietly test the chosen row.
            row = nullptr;
            for (const WalkRow &each : view.rows) {
                if (each.walk == walk && each.step == step && each.depth == depth && !row)
                    row = &each;
            }
            QVERIFY2(row, qPrintable(view.toString()));
        }
        QVERIFY2(row->text.startsWith(text), qPrintable(row->text));
        QCOMPARE(row->whatIf, whatIf);
        QCOMPARE(answerWords(row->whatIfAnswers), replays);
        // Every string starts with an empty one, so an empty expectation is checked on its own:
        // the row must then say nothing about where it leads.
        QVERIFY2(leads.isEmpty() ? row->leads.isEmpty() : row->leads.startsWith(leads), qPrintable(row->leads));
        QCOMPARE(row->resumable, resumable);
        // Each row after the one it belongs to.
        for (int n = 1; n < view.rows.size(); ++n)
            QVERIFY(view.rows.at(n).depth <= view.rows.at(n - 1).depth + 1);
    }

    // Under a recommendation, the standards it names, each opening its
    // catalogue row, marked once opened; the others opened in one row; a
    // note where the answer differs from the model, under its step.
    void walkRowsOfARecommendation()
    {
        RecordedWalk walk = walkOf(QStringLiteral("Нет, Да, Да, Да"));
        // One opened standard is named by the recommendation and one is not. 1.2.2. is therefore
        // marked «(открыт)» in its place, while 2.2.1. goes to the row «Открыты также».
        walk.opened = entriesNamedBy(QStringLiteral("1.2.2. 2.2.1."));
        // Notes go by the index of their step: the empty first one belongs to step 1, the second
        // to step 2. The list may be shorter than the walk, here two notes for four steps.
        walk.notes = {QString(), QStringLiteral("веполь неполный")};
        const WalkRowsView view = training::walkRows({walk}, 0);
        QStringList shown;
        for (const WalkRow &row : view.rows) {
            // Drops the walk's own row, which has depth 0, and the answered steps with their
            // notes, which have a step number. Depth is written as dashes, and a star marks a row
            // that has a catalogue entry to open.
            if (row.step < 0 && row.depth > 0)
                shown << QString(row.depth, u'-') + row.text + (row.entry.isEmpty() ? QString() : QStringLiteral(" *"));
        }
        const QStringList expected{
            QStringLiteral("-Рекомендация: Применить стандарты 1.2.1., 1.2.2., 1.2.4., 1.2.5."),
            QStringLiteral("--1.2.1. Устранение вредной связи введением постороннего вещества *"),
            QStringLiteral("--1.2.2. Устранение вредной связи видоизменением имеющихся веществ (открыт) *"),
            QStringLiteral("--1.2.4. Противодействие вредным связям с помощью поля *"),
            QStringLiteral("--1.2.5. \"Отключение\" магнитных связей *"),
            QStringLiteral("-Открыты также: 2.2.1.")};
        QCOMPARE(shown, expected);
        // The note under step 2, which opens to show it, with that step's «А если».
        const auto note = std::find_if(view.rows.begin(), view.rows.end(),
                                       [](const WalkRow &row) { return row.text.startsWith(u"По модели: "); });
        // This has to come before the iterator is used: QVERIFY leaves the test on failure, so the
        // lines below never read past the end.
        QVERIFY(note != view.rows.end());
        QCOMPARE(note->text, QStringLiteral("По модели: веполь неполный"));
        QCOMPARE(note->depth, 2);
        QCOMPARE(note->step, 1);
        QCOMPARE(answerWords(note->whatIfAnswers), QStringLiteral("Нет, Нет"));
        // The row just before the note has to be its step, and expanded, or the note would be
        // hidden in the tree.
        QVERIFY((note - 1)->expanded && (note - 1)->step == 1);
    }

    // The trainer's page through an attempt at the kettle (answers «Да Да»),
    // with its key model or without: each step's answer and mark, the
    // reasoning in view, the buttons offered and how the notice starts.
    void trainerPage_data()
    {
        QTest::addColumn<bool>("model"); // the kettle with its key model
        // Steps are cut at semicolons because the answers of a walk contain commas.
        QTest::addColumn<QString>("steps"); // separated by «;»
        QTest::addColumn<QString>("marks");
        // Both the reasoning beside the steps and the one kept after «Шаг назад» are gathered
        // here, joined by "|" with empty ones left out.
        QTest::addColumn<QString>("reasoning"); // the key's, shown on the page
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("notice");

        const QString second = QStringLiteral("Следят лишь затем, чтобы выключить, — «Да».");
        QTest::newRow("chosen, not started") << false << ""
                                             << ""
                                             << ""
                                             << "Решать"
                                             << "Выберите задачу и нажмите Enter.";
        QTest::newRow("started") << false << "start"
                                 << ""
                                 << ""
                                 << "Решать"
                                 << "Задача 1. Чайник. Чайник должен";
        QTest::newRow("a right answer") << false << "start; walk Да"
                                        << "Да ✓ верно"
                                        << ""
                                        << "Решать"
                                        << "Вопрос 1: верно.";
        // The miss brings the key's reasoning and two ways on: take the answer back or go on with
        // it. The right answer before it shows no reasoning.
        QTest::newRow("a miss is marked as a miss, not as right")
            << false << "start; walk Да; walk Да, Нет"
            << "Да ✓ верно | Нет ✗ в задаче «Да»" << second << "Решать, Шаг назад, Продолжить по своему ответу"
            << "Вопрос 2: в задаче ответ «Да». " + second + " Шаг назад — Ctrl+Z.";
        QTest::newRow("a miss at the first question") << false << "start; walk Нет"
                                                      << "Нет ✗ в задаче «Да»"
                                                      << "Нужно следить за водой — «Да»."
                                                      << "Решать, Шаг назад, Продолжить по своему ответу"
                                                      << "Вопрос 1: в задаче ответ «Да».";
        // The missed step is gone from the marks, yet its reasoning is still in view. It now comes
        // from the page's "again" fields and not from a step row.
        QTest::newRow("the explanation stays after «Шаг назад»") << false << "start; walk Да, Нет; back"
                                                                 << "Да ✓ верно" << second << "Решать"
                                                                 << "Вопрос 2 снова: в задаче ответ «Да». " + second;
        // After "own" the next answer is neither right nor wrong, as the problem has no key for
        // that path. The miss can still be taken back, but going on is no longer offered.
        QTest::newRow("on one's own way past a miss")
            << false << "start; walk Да, Нет; own; walk Да, Нет, Нет"
            << "Да ✓ верно | Нет ✗ в задаче «Да» | Нет своим путем" << second << "Решать, Шаг назад"
            << "Вопрос 3: своим путем.";
        QTest::newRow("the end of the problem") << false << "start; walk Да, Да"
                                                << "Да ✓ верно | Да ✓ верно"
                                                << ""
                                                << "Решать, Стандарты рекомендации"
                                                << "Рекомендация совпала с задачей. Результат: решена без ошибок.";
        // The marks look the same as in a faultless attempt, but the miss at question 2 still
        // counts against the result: one of two steps was right at the first try.
        QTest::newRow("the end after a step back") << false << "start; walk Да, Нет; back; walk Да, Да"
                                                   << "Да ✓ верно | Да ✓ верно"
                                                   << ""
                                                   << "Решать, Стандарты рекомендации"
                                                   << "Рекомендация совпала с задачей. Результат: 1 из 2 шагов.";
        // Ending at a different recommendation does not finish the problem. The standards are not
        // offered, and the notice points back to question 1, where the walk left the key.
        QTest::newRow("another recommendation: only back")
            << false << "start; walk Нет; own; walk Нет, Нет, Нет, Нет"
            << "Нет ✗ в задаче «Да» | Нет своим путем | Нет своим путем | Нет своим путем"
            << "Нужно следить за водой — «Да»."
            << "Решать, Шаг назад"
            << "Ход привел к другой рекомендации. В задаче: Применить стандарты группы 4.1. Вернитесь к вопросу 1.";
        QTest::newRow("the model step") << true << "start"
                                        << ""
                                        << ""
                                        << "Решать, Проверить модель, Без модели"
                                        << "Задача 1. Чайник.";
        // While the model is being asked for, a walk from the main window is not taken: no step
        // appears and the notice does not change.
        QTest::newRow("the main window's answers wait for the model") << true << "start; walk Да"
                                                                      << ""
                                                                      << ""
                                                                      << "Решать, Проверить модель, Без модели"
                                                                      << "Задача 1. Чайник.";
        QTest::newRow("a wrong model: asked again") << true << "start; model П(эл) -> В2 -> В1"
                                                    << ""
                                                    << ""
                                                    << "Решать, Проверить модель, Без модели"
                                                    << "Модель отличается от ключа:";
        QTest::newRow("a line that does not read: asked again") << true << "start; model П(эл) -> -> В1"
                                                                << ""
                                                                << ""
                                                                << "Решать, Проверить модель, Без модели"
                                                                << "Модель не читается";
        QTest::newRow("a right model: the walk begins")
            << true << "start; model П(эл) -> В2 -> П(т) -> В1"
            << ""
            << ""
            << "Решать"
            << "Модель верна. Ключ: " + KettleModel + ". Отвечайте в главном окне.";
        // Only the first wrong model is asked again. After the second the model buttons are gone
        // and the walk begins, though the notice still opens with the difference from the key.
        QTest::newRow("a second wrong model: the key, the walk begins")
            << true << "start; model П(эл) -> В2 -> В1; model П -> В1"
            << ""
            << ""
            << "Решать"
            << "Модель отличается от ключа:";
        QTest::newRow("without the model") << true << "start; skip; walk Да"
                                           << "Да ✓ верно"
                                           << ""
                                           << "Решать"
                                           << "Вопрос 1: верно.";
        // act() sends an empty walk as soon as the walk begins. That walk must not replace the
        // notice, or the outcome of the model step would vanish before it could be read.
        QTest::newRow("the model's outcome told until the first answer") << true << "start; skip"
                                                                         << ""
                                                                         << ""
                                                                         << "Решать"
                                                                         << "Без модели. Отвечайте в главном окне.";
    }

    void trainerPage()
    {
        QFETCH(bool, model);
        QFETCH(QString, steps);
        QFETCH(QString, marks);
        QFETCH(QString, reasoning);
        QFETCH(QString, buttons);
        QFETCH(QString, notice);
        QTemporaryDir results;
        // Puts the line «Модель:» just before the first question's answer, which is found by the
        // opening words of its reasoning. If those words change in the kettle text, nothing is
        // replaced and the rows with a model run without one.
        const QString kettle = model
            ? QString(Kettle).replace(QStringLiteral("Ответ: Да. Нужно"),
                                      QStringLiteral("Модель: %1\nОтвет: Да. Нужно").arg(KettleModel))
            : Kettle;
        TrainerPage page = pageOver({kettle}, results);
        for (const QString &step : steps.split(u';', Qt::SkipEmptyParts))
            act(page, step.trimmed());
        const TrainerPageView view = page.view();
        QStringList shown;
        // The reasoning kept from a step taken back comes first, then that of each step in order.
        // Empty ones are removed before joining, so the expected text has no stray separators.
        QStringList explained{view.againReasoning};
        for (const TrainerStepRow &step : view.steps) {
            shown << step.answer + u' ' + step.mark;
            explained << step.reasoning;
        }
        explained.removeAll(QString());
        QCOMPARE(shown.join(QStringLiteral(" | ")), marks);
        QCOMPARE(explained.join(u'|'), reasoning);
        QCOMPARE(buttonsOf(view), buttons);
        QVERIFY2(view.notice.startsWith(notice), qPrintable(view.toString()));
        // The steps asked are the main window's, and the key's answers the problem's.
        for (qsizetype i = 0; i < view.steps.size(); ++i) {
            QVERIFY(!view.steps[i].question.isEmpty());
            // The key goes by position: the kettle has two answers, both «Да», so the first two
            // steps carry «Да», even one answered on one's own way. Later steps have no key.
            QCOMPARE(view.steps[i].key, i < 2 ? QStringLiteral("Да") : QString());
        }
        // The key model is shown only once the model step is over, and
        // never when skipped.
        QCOMPARE(!view.model.key.isEmpty(), steps.contains(u"model") && !view.model.asking);
    }

    // «Шаг назад» brings back the page as it was before the miss, with the
    // miss's reasoning kept in view until the question is answered again;
    // answered right, the page is as if it had never been missed.
    void trainerStepBackKeepsTheExplanation()
    {
        QTemporaryDir results;
        TrainerPage page = pageOver({Kettle}, results);
        act(page, QStringLiteral("start"));
        act(page, QStringLiteral("walk Да"));
        // Taken before the miss, so that the comparison below covers the whole view and catches
        // any field the step back fails to restore.
        const TrainerPageView before = page.view();
        act(page, QStringLiteral("walk Да, Нет"));
        QVERIFY(page.view().stepBack);
        act(page, QStringLiteral("back"));
        TrainerPageView expected = before;
        // The number of the question asked again, counted from 1; 0 means that none is, as checked
        // once it has been answered.
        expected.again = 2;
        expected.againKey = QStringLiteral("Да");
        expected.againReasoning = QStringLiteral("Следят лишь затем, чтобы выключить, — «Да».");
        expected.notice = QStringLiteral("Вопрос 2 снова: в задаче ответ «Да». ") + expected.againReasoning;
        QCOMPARE(page.view(), expected);
        act(page, QStringLiteral("walk Да, Да"));
        QCOMPARE(page.view().again, 0);
        // The steps are right now, but the attempt remembers the miss: one of the two was right at
        // the first try.
        QCOMPARE(page.view().result, QStringLiteral("1 из 2 шагов"));
    }

    // The list: each problem with its best result, «Задач: N из M» under
    // the filter, the files left out named with the line and the reason,
    // and what the page says when nothing is listed.
    void trainerList_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("steps");
        // Level first, then class; 0 in either place sets no limit, so the default filter lists
        // every problem.
        QTest::addColumn<ProblemFilter>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("unread");
        QTest::addColumn<QString>("empty");

        // The kettle's answers lead to group 4.1., so a file that names 2.1. contradicts its own
        // answers and is left out with a fault.
        const QString otherRecommendation
            = QString(Kettle).replace(QStringLiteral("группы 4.1."), QStringLiteral("группы 2.1."));
        // A second problem made from the kettle, with a level and another title. The newline in
        // the replaced text limits the change to a place where the word ends its line.
        const QString levelTwo = QString(Kettle)
                                     .replace(QStringLiteral("Условие:"), QStringLiteral("Уровень: 2\nУсловие:"))
                                     .replace(QStringLiteral("Чайник\n"), QStringLiteral("Утюг\n"));
        // The expected text comes from the same reader as the page's, so the rows check that the
        // fault reaches the page, not its wording. The name must be the one pageOver() gives:
        // "02.txt" as second file, "01.txt" alone.
        const QString notRead = problemOf(otherRecommendation, QStringLiteral("02.txt")).fault.toString();
        const QString notReadAlone = problemOf(otherRecommendation, QStringLiteral("01.txt")).fault.toString();
        // A file left out counts in neither number, hence «1 из 1» for two files.
        QTest::newRow("a file that does not read is named with its line")
            << QStringList{Kettle, otherRecommendation} << "" << ProblemFilter{}
            << QStringList{"1. Чайник — не решалась"} << "Задач: 1 из 1" << QStringList{notRead} << "";
        QTest::newRow("every file read") << QStringList{Kettle, levelTwo} << "" << ProblemFilter{}
                                         << QStringList{"1. Чайник — не решалась", "2. Утюг — не решалась"}
                                         << "Задач: 2 из 2" << QStringList{} << "";
        // The problem keeps its number 2 although it is the only row listed, and the second count
        // still covers both problems.
        QTest::newRow("a level") << QStringList{Kettle, levelTwo} << "" << ProblemFilter{2, 0}
                                 << QStringList{"2. Утюг — не решалась"} << "Задач: 1 из 2" << QStringList{} << "";
        QTest::newRow("nothing of that class")
            << QStringList{Kettle, levelTwo} << "" << ProblemFilter{0, 1} << QStringList{} << "Задач: 0 из 2"
            << QStringList{} << "Таких задач нет: выберите другой уровень или класс.";
        // An empty list has two causes with different messages: no problem was read at all, as
        // here, or the filter hides those that were.
        QTest::newRow("no problems at all")
            << QStringList{otherRecommendation} << "" << ProblemFilter{} << QStringList{} << "Задач: 0 из 0"
            << QStringList{notReadAlone} << "Задач нет.";
        QTest::newRow("a result kept in its row")
            << QStringList{Kettle, levelTwo} << "start; walk Да, Нет; back; walk Да, Да" << ProblemFilter{}
            << QStringList{"1. Чайник — 1 из 2 шагов", "2. Утюг — не решалась"} << "Задач: 2 из 2" << QStringList{}
            << "";
    }

    void trainerList()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, steps);
        QFETCH(ProblemFilter, filter);
        QFETCH(QStringList, rows);
        QFETCH(QString, count);
        QFETCH(QStringList, unread);
        QFETCH(QString, empty);
        QTemporaryDir results;
        TrainerPage page = pageOver(files, results);
        for (const QString &step : steps.split(u';', Qt::SkipEmptyParts))
            act(page, step.trimmed());
        // The default filter is not set, so the other rows also check what filter a new page
        // starts with.
        if (filter != ProblemFilter{})
            page.setFilter(filter);
        const TrainerPageView view = page.view();
        QStringList shown;
        for (const TrainerListRow &row : view.rows)
            shown << row.text;
        QCOMPARE(shown, rows);
        QCOMPARE(view.count, count);
        QCOMPARE(view.unread, unread);
        QCOMPARE(view.empty, empty);
        QCOMPARE(view.startEnabled, !rows.isEmpty());
        // Counts the rows listed, not the problems: with level 2 the only row is «2. Утюг», and
        // its index is 0. With nothing listed it is -1, there is no title and «Решать» is off.
        QCOMPARE(view.currentRow, rows.isEmpty() ? -1 : 0);
        QCOMPARE(view.title.isEmpty(), rows.isEmpty());
        QCOMPARE(view.filter, filter);
    }
};

QTEST_GUILESS_MAIN(TestViews)
#include "tst_views.moc"
