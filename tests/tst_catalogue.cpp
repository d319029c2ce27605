// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/picture_description.h"
#include "fixtures.h"
#include "toolkit/application.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QWidget>

using namespace orvanta;

namespace {

// Positions in the list, from 0.
enum Entry {
    // These numbers must follow the order of catalogueEntries(): the tests compare the form's
    // entry with catalogueEntries().at(position), so a row put in or taken out there moves the
    // values here.
    S111 = 0,
    S112 = 1,
    S113 = 2,
    S114 = 3,
    S221 = 15,
    S241 = 24,
    S2410 = 33,
    S2412 = 35,
    S311 = 36,
    S421 = 45,
    S5111 = 59,
    S5113 = 61,
    S553 = 83,
    // Empty1, Blank1 and Blank3 stand after the standards and name none; blankRowsChangeNothing
    // chooses them.
    Empty1 = 84,
    Blank1 = 86,
    Blank3 = 88
};

// A form with its catalogue open, on a content folder of its own. Members are built in this order
// and destroyed in reverse, so the folder outlives the form that reads from it.
struct Catalogue {
    fixtures::ContentFolder folder;
    TForm12 form;
    QStringList reports;

    Catalogue()
    {
        // The files have to be in place before the clicks below open the catalogue.
        folder.fillComplete();
        // Set before the clicks, so that a failure while opening is collected too and shows up
        // where a test expects an empty list.
        tk::Application().setReportHook([this](const QString &text) { reports.append(text); });
        form.Button1Click();
        form.Button1Click(); // a recommendation: the catalogue is shown
    }
    // The hook captures this and would point to a dead object after the test. The destructor's
    // body runs before the members go, so reports still exists until the hook is taken away.
    ~Catalogue() { tk::Application().setReportHook({}); }

    // Calls the change handler itself, so choosing the row that is already current runs it again.
    // Inside Dispatch a failed read ends up in reports instead of leaving the test, which
    // failedSelection relies on.
    void choose(int position)
    {
        form.ComboBox1.setItemIndex(position);
        tk::Application().Dispatch([this] { form.ComboBox1Change(); });
    }
    void nextPicture()
    {
        tk::Application().Dispatch([this] { form.Button6Click(); });
    }
    // The path the image pane holds. After a failed load the tests expect the earlier path here,
    // so it tells which picture stayed.
    QString picture() const { return form.Image1.FileName(); }
};

} // namespace

// Drives the form as a user would, by choices and clicks on the picture button, and then checks
// its fields, the button, the pane and the collected reports. A slot ending in _data supplies the
// rows for the slot of the same name. A test that needs the form builds a new Catalogue for each
// row, so broken files and earlier choices do not leak into the next one.
class CatalogueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a screen reader hears is worked out only while one listens.
    void initTestCase() { QAccessible::setActive(true); }
    void selection_data();
    void selection();
    void blankRowsChangeNothing_data();
    void blankRowsChangeNothing();
    void failedSelection_data();
    void failedSelection();
    void illustrationCycles_data();
    void illustrationCycles();
    void cycleWithMissingIllustration();
    void newChoiceRestartsTheCycle();
    void failedFirstIllustrationStillShowsButton();
    void choosingWithTheKeyboard();
    void sequencesOfChoices_data();
    void sequencesOfChoices();
    void picturesSayWhatTheyShow_data();
    void picturesSayWhatTheyShow();
};

// The last number of the file name is the picture's place, the ones before it are the standard:
// 4_2_1_2 is picture 2 of standard 4.2.1. The total is not in the name and has to come from the
// catalogue.
void CatalogueTest::picturesSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("beside");
    QTest::addColumn<QString>("words");
    QTest::newRow("first of three") << "risunok/1_1_1_1.jpg"
                                    << ""
                                    << "Рисунок 1 из 3 к стандарту 1.1.1.";
    QTest::newRow("second of two") << "risunok/4_2_1_2.jpg"
                                   << ""
                                   << "Рисунок 2 из 2 к стандарту 4.2.1.";
    QTest::newRow("the only one") << "risunok/2_4_1_1.jpg"
                                  << ""
                                  << "Рисунок 1 из 1 к стандарту 2.4.1.";
    QTest::newRow("blank") << "risunok/0_0_0_0.jpg"
                           << ""
                           << "Пустая панель рисунка";
    // The line break between the two sentences becomes a blank, and the one at the end leaves
    // nothing behind.
    QTest::newRow("with its words, lines joined") << "risunok/1_1_1_1.jpg"
                                                  << "До: В1.\nПосле: П, В1, В2.\n"
                                                  << "Рисунок 1 из 3 к стандарту 1.1.1. До: В1. После: П, В1, В2.";
}

void CatalogueTest::picturesSayWhatTheyShow()
{
    QFETCH(QString, file);
    QFETCH(QString, beside);
    QTEST(describePictureFile(file, beside), "words");
    // Dropping the four characters of ".jpg" gives the text file next to the picture: 1_1_1_1.jpg
    // goes with 1_1_1_1.txt.
    QCOMPARE(wordsFileOf(file), file.chopped(4) + QStringLiteral(".txt"));
}

// An empty button means that it is hidden. Otherwise its caption names the picture the next click
// will show, which is why a standard with three starts with "Рис.3". Where noPicture is true the
// count is still "1", yet the blank picture is shown.
void CatalogueTest::selection_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("descriptionPath");
    QTest::addColumn<QString>("entryClass");
    QTest::addColumn<QString>("pictureBase");
    QTest::addColumn<bool>("noPicture");
    QTest::addColumn<QString>("pictureCount");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");

    const QString blank = QStringLiteral("risunok/0_0_0_0.jpg");
    QTest::newRow("1.1.1. three") << int(S111) << "STANDART/1_1_1.txt"
                                  << "1"
                                  << "1_1_1" << false << "3"
                                  << "Рис.3"
                                  << "risunok/1_1_1_1.jpg";
    QTest::newRow("1.1.2. one") << int(S112) << "STANDART/1_1_2.txt"
                                << "1"
                                << "1_1_2" << false << "1"
                                << ""
                                << "risunok/1_1_2_1.jpg";
    QTest::newRow("1.1.3. two") << int(S113) << "STANDART/1_1_3.txt"
                                << "1"
                                << "1_1_3" << false << "2"
                                << "Рис.2"
                                << "risunok/1_1_3_1.jpg";
    QTest::newRow("1.1.4. listed") << int(S114) << "STANDART/1_1_4.txt"
                                   << "1"
                                   << "1_1_4" << true << "1"
                                   << "" << blank;
    QTest::newRow("2.2.1. listed last") << int(S221) << "STANDART/2_2_1.txt"
                                        << "2"
                                        << "2_2_1" << true << "1"
                                        << "" << blank;
    QTest::newRow("2.4.1.") << int(S241) << "STANDART/2_4_1.txt"
                            << "2"
                            << "2_4_1" << false << "1"
                            << ""
                            << "risunok/2_4_1_1.jpg";
    // The base keeps one digit of the last number, so 2.4.10. and 2.4.12. get "2_4_1" as well.
    // That picture file exists for 2.4.1., and noPicture is what tells these standards to show the
    // blank one instead.
    QTest::newRow("2.4.10. shares 2.4.1.'s base") << int(S2410) << "STANDART/2_4_10.txt"
                                                  << "2"
                                                  << "2_4_1" << true << "1"
                                                  << "" << blank;
    QTest::newRow("2.4.12.") << int(S2412) << "STANDART/2_4_12.txt"
                             << "2"
                             << "2_4_1" << true << "1"
                             << "" << blank;
    QTest::newRow("4.2.1. two") << int(S421) << "STANDART/4_2_1.txt"
                                << "4"
                                << "4_2_1" << false << "2"
                                << "Рис.2"
                                << "risunok/4_2_1_1.jpg";
    // Classes 3 and 5 leave the picture values as an earlier choice set them.
    QTest::newRow("3.1.1. class") << int(S311) << "STANDART/3_1_1.txt"
                                  << "3"
                                  << "" << false << ""
                                  << "" << blank;
    // The form is new here, so no earlier choice has set the base, the flag or the count, and they
    // are still empty or false.
    QTest::newRow("5.1.1.1.") << int(S5111) << "STANDART/5_1_1_1.txt"
                              << "5"
                              << "" << false << ""
                              << "" << blank;
    QTest::newRow("5.1.1.3., trailing blank") << int(S5113) << "STANDART/5_1_1_3.txt"
                                              << "5"
                                              << "" << false << ""
                                              << "" << blank;
    QTest::newRow("5.5.3.") << int(S553) << "STANDART/5_5_3.txt"
                            << "5"
                            << "" << false << ""
                            << "" << blank;
}

void CatalogueTest::selection()
{
    QFETCH(int, position);
    QFETCH(QString, descriptionPath);
    QFETCH(QString, button);
    Catalogue c;
    c.choose(position);

    // Checked first, so that a failed read is named by its own message and not by some field that
    // differs because of it.
    QCOMPARE(c.reports, QStringList());
    QCOMPARE(c.form.SelectedEntry, catalogueEntries().at(position));
    // The prefix is the first nine characters of the entry as listed.
    QCOMPARE(c.form.EntryPrefix, c.form.SelectedEntry.left(9));
    QCOMPARE(c.form.DescriptionPath, descriptionPath);
    QTEST(c.form.EntryClass, "entryClass");
    QTEST(c.form.PictureBase, "pictureBase");
    QTEST(c.form.NoPicture, "noPicture");
    QTEST(c.form.PictureCount, "pictureCount");
    // The caption is compared only while the button shows; a hidden one may carry the caption of
    // an earlier standard, as newChoiceRestartsTheCycle checks.
    QCOMPARE(c.form.Button6.Visible(), !button.isEmpty());
    if (!button.isEmpty())
        QCOMPARE(c.form.Button6.Caption(), button);
    QTEST(c.picture(), "picture");
    // Depends on initTestCase having made accessibility active.
    QCOMPARE(c.form.Image1.widget()->accessibleName(), describePictureFile(c.picture()));
    // The fixture's description holds its own code.
    QCOMPARE(QStringLiteral("STANDART/%1.txt").arg(c.form.Memo2.Text()), descriptionPath);
    // failedSelection expects the same place and size even when the description cannot be read.
    QCOMPARE(c.form.Memo2.Top(), 70);
    QCOMPARE(c.form.Memo2.Height(), 226);
}

void CatalogueTest::blankRowsChangeNothing_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("empty") << int(Empty1);
    QTest::newRow("one blank") << int(Blank1);
    QTest::newRow("last one blank") << int(Blank3);
}

// Nothing changes for a row that names no standard, and the illustrations
// of the standard before go on.
void CatalogueTest::blankRowsChangeNothing()
{
    QFETCH(int, position);
    Catalogue c;
    c.choose(S111);
    // Moves away from the state a new choice gives. Picture 3 with "Рис.1" is now shown; if the
    // blank row loaded the standard again, picture 1 and "Рис.3" would come back and the checks
    // below would fail.
    c.nextPicture();
    const QString entry = c.form.SelectedEntry;
    c.choose(position);
    QCOMPARE(c.reports, QStringList());
    QCOMPARE(c.form.SelectedEntry, entry);
    QCOMPARE(c.form.DescriptionPath, QStringLiteral("STANDART/1_1_1.txt"));
    QCOMPARE(c.form.Memo2.Text(), QStringLiteral("1_1_1"));
    QVERIFY(c.form.Button6.Visible());
    QCOMPARE(c.form.Button6.Caption(), QStringLiteral("Рис.1"));
    QCOMPARE(c.picture(), QStringLiteral("risunok/1_1_1_3.jpg"));
    // The cycle goes on from where it was, from picture 3 to picture 1.
    c.nextPicture();
    QCOMPARE(c.picture(), QStringLiteral("risunok/1_1_1_1.jpg"));
}

// The expected values show how far a choice got before it failed. Those of 1.1.3., such as "1_1_3"
// and "2", mark steps that were not reached or do not apply to the class; those of the chosen
// standard mark steps already done.
void CatalogueTest::failedSelection_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QByteArray>("content"); // empty: the file is missing
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("description"); // what the pane shows after
    QTest::addColumn<QString>("entryClass");
    QTest::addColumn<QString>("pictureBase");
    QTest::addColumn<QString>("pictureCount");
    QTest::addColumn<bool>("noPicture");
    QTest::addColumn<QString>("button");

    // Before each row: 1.1.3. chosen and its second picture shown.
    QTest::newRow("description missing") << int(S421) << "STANDART/4_2_1.txt" << QByteArray()
                                         << "Cannot open file STANDART/4_2_1.txt."
                                         << "1_1_3"
                                         << "1"
                                         << "1_1_3"
                                         << "2" << false << "";
    // The file exists but holds 2097152 characters, more than the pane takes. Apart from the
    // report the outcome equals that of a missing file: the old description and class stay.
    QTest::newRow("description too large")
        << int(S421) << "STANDART/4_2_1.txt" << QByteArray(2 * 1024 * 1024, 'x') << "Text exceeds memo capacity."
        << "1_1_3"
        << "1"
        << "1_1_3"
        << "2" << false << "";
    // Description and class are already new, while base and count stay those of 1.1.3., since
    // class 3 does not set them. The button is hidden although the count still says 2.
    QTest::newRow("blank picture missing, class 3")
        << int(S311) << "risunok/0_0_0_0.jpg" << QByteArray() << "Cannot open file risunok/0_0_0_0.jpg."
        << "3_1_1"
        << "3"
        << "1_1_3"
        << "2" << false << "";
    // Unlike class 3, a listed standard has set its own base, count and flag by the time the blank
    // picture fails to load.
    QTest::newRow("blank picture missing, listed")
        << int(S114) << "risunok/0_0_0_0.jpg" << QByteArray() << "Cannot open file risunok/0_0_0_0.jpg."
        << "1_1_4"
        << "1"
        << "1_1_4"
        << "1" << true << "";
    // The button is there although the first picture failed, so the second can still be reached.
    QTest::newRow("first illustration missing")
        << int(S421) << "risunok/4_2_1_1.jpg" << QByteArray() << "Cannot open file risunok/4_2_1_1.jpg."
        << "4_2_1"
        << "4"
        << "4_2_1"
        << "2" << false << "Рис.2";
    // The file can be opened but is no JPEG, so the report comes from decoding. With a count of 1
    // there is no button.
    QTest::newRow("first illustration not a JPEG")
        << int(S112) << "risunok/1_1_2_1.jpg" << QByteArray("BM..") << "JPEG error #53."
        << "1_1_2"
        << "1"
        << "1_1_2"
        << "1" << false << "";
}

void CatalogueTest::failedSelection()
{
    QFETCH(int, position);
    QFETCH(QString, broken);
    QFETCH(QByteArray, content);
    QFETCH(QString, button);
    Catalogue c;
    // Leaves values behind that differ from those of the rows' standards, and a second picture, so
    // that a step left out can be told from one that was done.
    c.choose(S113);
    c.nextPicture();
    QCOMPARE(c.picture(), QStringLiteral("risunok/1_1_3_2.jpg"));

    // The file is broken only now, after the first choice has read what it needed.
    if (content.isEmpty())
        c.folder.remove(broken);
    else
        c.folder.write(broken, content);
    c.choose(position);

    QFETCH(QString, report);
    // Compares the whole list, so a second report for the same failure would be noticed as well.
    QCOMPARE(c.reports, QStringList{report});
    // Steps before the failed read stay done, later ones are not done.
    QCOMPARE(c.form.SelectedEntry, catalogueEntries().at(position));
    QCOMPARE(c.form.Memo2.Top(), 70);
    QCOMPARE(c.form.Memo2.Height(), 226);
    QTEST(c.form.Memo2.Text(), "description");
    QTEST(c.form.EntryClass, "entryClass");
    QTEST(c.form.PictureBase, "pictureBase");
    QTEST(c.form.PictureCount, "pictureCount");
    QTEST(c.form.NoPicture, "noPicture");
    QCOMPARE(c.form.Button6.Visible(), !button.isEmpty());
    if (!button.isEmpty())
        QCOMPARE(c.form.Button6.Caption(), button);
    // Whatever failed, the picture from before the choice stays, even where the blank one was
    // meant to replace it.
    QCOMPARE(c.picture(), QStringLiteral("risunok/1_1_3_2.jpg"));
}

// The caption at one step names the picture of the next: after the choice it is "Рис.3", and the
// first click shows picture 3. With three pictures the first click jumps to the last one, and from
// there the order is 1, 2, 3.
void CatalogueTest::illustrationCycles_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("captions"); // after the choice, then after each click
    QTest::addColumn<QList<int>>("pictures");
    QTest::newRow("three: 1, 3, 1, 2, 3")
        << int(S111) << QStringList{"Рис.3", "Рис.1", "Рис.2", "Рис.3", "Рис.1"} << QList<int>{1, 3, 1, 2, 3};
    // With two pictures the last is also the second, so the jump cannot be seen and the pictures
    // simply alternate.
    QTest::newRow("two: 1, 2, 1, 2") << int(S421) << QStringList{"Рис.2", "Рис.1", "Рис.2", "Рис.1"}
                                     << QList<int>{1, 2, 1, 2};
}

void CatalogueTest::illustrationCycles()
{
    QFETCH(int, position);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, pictures);
    Catalogue c;
    c.choose(position);
    const QString base = c.form.PictureBase;
    // Step 0 is the state right after the choice, hence no click before it.
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (i > 0)
            c.nextPicture();
        QCOMPARE(c.form.Button6.Caption(), captions[i]);
        QCOMPARE(c.picture(), QStringLiteral("risunok/%1_%2.jpg").arg(base).arg(pictures[i]));
    }
    QCOMPARE(c.reports, QStringList());
}

void CatalogueTest::cycleWithMissingIllustration()
{
    Catalogue c;
    c.folder.remove(QStringLiteral("risunok/1_1_1_3.jpg"));
    c.choose(S111);
    const QString missing = QStringLiteral("Cannot open file risunok/1_1_1_3.jpg.");
    // The cycle moves on even if a picture fails. The choice shows picture 1; the first click
    // tries 3, reports it and keeps 1, but the caption goes on to "Рис.1". Two more clicks show 1
    // and 2, and the fourth fails on 3 again and keeps 2.
    const struct {
        const char *caption;
        const char *picture;
        bool reported;
    } clicks[] = {
        {"Рис.1", "risunok/1_1_1_1.jpg", true},
        {"Рис.2", "risunok/1_1_1_1.jpg", false},
        {"Рис.3", "risunok/1_1_1_2.jpg", false},
        {"Рис.1", "risunok/1_1_1_2.jpg", true},
    };
    for (const auto &click : clicks) {
        // Emptied before the click so that a report belongs to this click and not to an earlier
        // one.
        c.reports.clear();
        c.nextPicture();
        QCOMPARE(c.form.Button6.Caption(), QString::fromUtf8(click.caption));
        QCOMPARE(c.picture(), QString::fromUtf8(click.picture));
        QCOMPARE(c.reports, click.reported ? QStringList{missing} : QStringList());
    }
}

void CatalogueTest::newChoiceRestartsTheCycle()
{
    Catalogue c;
    c.choose(S111);
    // Goes to picture 3 first, so that a position carried over to the next standard would show.
    c.nextPicture();
    c.choose(S421);
    QCOMPARE(c.form.Button6.Caption(), QStringLiteral("Рис.2"));
    QCOMPARE(c.picture(), QStringLiteral("risunok/4_2_1_1.jpg"));
    // One illustration: the button goes, its caption stays until next shown.
    c.choose(S112);
    QVERIFY(!c.form.Button6.Visible());
    QCOMPARE(c.form.Button6.Caption(), QStringLiteral("Рис.2"));
    // The same standard again loads it again and restarts its cycle.
    c.choose(S111);
    c.nextPicture();
    // The row has not changed, but choose still runs the handler. Picture 3 was shown, and the
    // checks below want picture 1 and "Рис.3" again.
    c.choose(S111);
    QCOMPARE(c.form.Button6.Caption(), QStringLiteral("Рис.3"));
    QCOMPARE(c.picture(), QStringLiteral("risunok/1_1_1_1.jpg"));
}

// Follows the same failure as a row of failedSelection one step further: the click has to load
// picture 2 although picture 1 never appeared.
void CatalogueTest::failedFirstIllustrationStillShowsButton()
{
    Catalogue c;
    c.folder.remove(QStringLiteral("risunok/1_1_3_1.jpg"));
    c.choose(S113);
    QVERIFY(c.form.Button6.Visible());
    QCOMPARE(c.form.Button6.Caption(), QStringLiteral("Рис.2"));
    c.nextPicture();
    QCOMPARE(c.picture(), QStringLiteral("risunok/1_1_3_2.jpg"));
}

// Goes through the real drop-down list instead of choose, so it also covers the way from a key
// press to the change handler.
void CatalogueTest::choosingWithTheKeyboard()
{
    Catalogue c;
    c.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(c.form.widget()));
    c.form.ComboBox1.DropDown();
    QWidget *view = c.form.ComboBox1.ListWidget();
    QTRY_VERIFY(view->isVisible());
    // Nothing is chosen yet: the first Down goes to the first entry.
    QTest::keyClick(view, Qt::Key_Down);
    // The second Down moves from position 0 to position 1, which is 1.1.2.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    // Waits, because the choice may reach the form only after further events have run.
    QTRY_COMPARE(c.form.DescriptionPath, QStringLiteral("STANDART/1_1_2.txt"));
    QVERIFY(!c.form.ComboBox1.DroppedDown());
    QCOMPARE(c.picture(), QStringLiteral("risunok/1_1_2_1.jpg"));
}

void CatalogueTest::sequencesOfChoices_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("button");
    const QString blank = QStringLiteral("risunok/0_0_0_0.jpg");
    // 1.1.4. sets noPicture, and 1.1.1. has to clear it again. The next row checks the opposite
    // order.
    QTest::newRow("no picture, then pictures") << QList<int>{S114, S111} << "risunok/1_1_1_1.jpg"
                                               << "Рис.3";
    QTest::newRow("pictures, then none") << QList<int>{S111, S114} << blank << "";
    // Both standards have the base "2_4_1", so the change from blank to picture must not depend on
    // the base being different.
    QTest::newRow("2.4.10. shares 2.4.1.'s base") << QList<int>{S2410, S241} << "risunok/2_4_1_1.jpg"
                                                  << "";
    // 3.1.1. leaves the flag as 1.1.4. set it, so 1.1.2. has to reset it by itself even with
    // another choice in between.
    QTest::newRow("class 3, then a picture") << QList<int>{S114, S311, S112} << "risunok/1_1_2_1.jpg"
                                             << "";
    QTest::newRow("two, then three pictures") << QList<int>{S421, S113, S111} << "risunok/1_1_1_1.jpg"
                                              << "Рис.3";
    // The blank row comes last, and picture and button must still be those of 1.1.1.
    QTest::newRow("blank row keeps the last") << QList<int>{S114, S111, Blank1} << "risunok/1_1_1_1.jpg"
                                              << "Рис.3";
}

// What the pane shows after several choices in a row, read from its pixels:
// nothing of an earlier choice may decide what a later one shows.
void CatalogueTest::sequencesOfChoices()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    Catalogue c;
    c.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(c.form.widget()));
    for (int choice : choices)
        c.choose(choice);
    QCOMPARE(c.reports, QStringList());
    // Checks the path alone; the pixels below show whether the pane really draws that picture.
    QCOMPARE(c.picture(), picture);
    // The first drawing starts the decoding, which may finish later.
    c.form.Image1.widget()->grab();
    // Waits up to 30 seconds. A grab taken earlier might still show what was there before the
    // decoding.
    QTRY_VERIFY_WITH_TIMEOUT(!c.form.Image1.Decoding(), 30000);
    const QImage shown = c.form.Image1.widget()->grab().toImage();
    const QColor expected = fixtures::colourFor(picture);
    const QColor seen = shown.pixelColor(4, 4);
    // JPEG does not keep colours exactly, so the three channel differences may add up to 23: 5, 7
    // and 6 give 18 and pass, 8, 8 and 8 give 24 and fail.
    QVERIFY2(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green())
                     + std::abs(seen.blue() - expected.blue())
                 < 24,
             qPrintable(QStringLiteral("the pane shows %1, %2 is %3").arg(seen.name(), picture, expected.name())));
    QCOMPARE(c.form.Button6.Visible(), !button.isEmpty());
    if (!button.isEmpty())
        QCOMPARE(c.form.Button6.Caption(), button);
}

// Supplies main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
