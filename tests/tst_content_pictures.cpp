// SPDX-License-Identifier: GPL-3.0-or-later
#include "describe.h"
#include "picture_model.h"
#include "scene.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace picture_model;

namespace {

// Checks that the illustrations agree with the texts they belong to, and that the code doing this
// check finds the faults it should. A scene is read into a before and an after model; the formula
// it names is looked up in the matching line of the description, parsed, and compared with what is
// drawn. The table-driven tests run these steps, the spoken description and the parsing of marks
// on small scenes built in memory. An unreadable file and an empty one both come back from the
// file helper as an empty string.
QString sourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The line of a description that starts with `prefix` ("Было: ").
QString modelLine(const QString &description, const QString &prefix)
{
    // The text is split at LF alone, so a line of a CR LF file still ends in CR until it is
    // trimmed. The first matching line wins, and the prefix stays in the result.
    for (const QString &line : description.split(u'\n')) {
        if (line.startsWith(prefix))
            return line.trimmed();
    }
    return {};
}

// What is wrong with one side of a picture against its description's line.
QStringList checkSide(const Model &drawn, const QString &formula, const QString &descriptionLine)
{
    if (formula.isEmpty())
        return {QStringLiteral("the scene does not name its model")};
    // A formula with reading errors returns only those; comparing it as well would add differences
    // that merely follow from the misreading.
    const Model written = readFormula(formula);
    if (!written.errors.isEmpty())
        return written.errors;
    QString comment;
    // Being well formed is not enough: the formula must also stand as a whole model in the
    // description. On success the remark in brackets after it lands in comment, as "сведений о В1
    // нет" does for "В1 (сведений о В1 нет)", and the symbols named there go to differences with
    // the two models.
    if (!findModel(descriptionLine, formula, &comment))
        return {QStringLiteral("\"%1\" is not a model in \"%2\"").arg(formula, descriptionLine)};
    return differences(drawn, written, symbolsIn(comment));
}

// The node and the arrow fill the left side, with the arrow ending at x = 130. Test drawings
// replace %1 and start at x = 180 or more, so they land in the after model.
const QString Sceneful = QStringLiteral(R"(size 316 120
node a 30 60 В_1
arrow => 100 60 130 60
%1
)");

} // namespace

// Each slot whose name ends in _data fills the table for the slot it is named after, which Qt Test
// then runs once per row. The two slots without a table walk the real .scene files.
class ContentPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureDrawsTheModelOfItsText();
    void drawnAndWrittenModelsDiffer_data();
    void drawnAndWrittenModelsDiffer();
    void aModelStandsOnItsOwnInTheText_data();
    void aModelStandsOnItsOwnInTheText();
    void wordsReadLinksAsTheIntroductionDoes_data();
    void wordsReadLinksAsTheIntroductionDoes();
    void aModelThatKeepsItsFormulaSaysWhatChanged();
    void marksAreChecked_data();
    void marksAreChecked();
};

// Each illustration carries its model before and after in "# Было:" and
// "# Стало:" lines; those must be models of its description, and what is
// drawn must be exactly those models.
void ContentPicturesTest::everyPictureDrawsTheModelOfItsText()
{
    const QDir pictures(QStringLiteral(ORVANTA_SOURCE_DIR "/content/risunok"));
    QStringList problems;
    int checked = 0;
    for (const QString &name : pictures.entryList({QStringLiteral("*.scene")}, QDir::Files, QDir::Name)) {
        const Scene scene = readScene(sourceText(pictures.filePath(name)));
        for (const QString &e : scene.errors)
            problems.append(name + QStringLiteral(": ") + e);
        if (!scene.drawsModel) {
            if (!scene.wasLine.isEmpty() || !scene.becameLine.isEmpty())
                problems.append(name + QStringLiteral(": names a model but draws none"));
            continue;
        }
        const QString code = name.section(u'_', 0, -2); // 1_2_5 of 1_2_5_1.scene
        const QString description = sourceText(QStringLiteral(ORVANTA_SOURCE_DIR "/content/STANDART/%1.txt").arg(code));
        // sourceText cannot tell a missing file from an empty one; either way there are no lines
        // to check against.
        if (description.isEmpty()) {
            problems.append(name + QStringLiteral(": no description ") + code);
            continue;
        }
        for (const QString &p :
             checkSide(scene.before, scene.wasLine, modelLine(description, QStringLiteral("Было: "))))
            problems.append(name + QStringLiteral(", before: ") + p);
        for (const QString &p :
             checkSide(scene.after, scene.becameLine, modelLine(description, QStringLiteral("Стало: "))))
            problems.append(name + QStringLiteral(", after: ") + p);
        ++checked;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(u'\n' + problems.join(u'\n')));
    // With a wrong folder the loop would have no names and the first check would pass on nothing,
    // so at least one comparison is demanded.
    QVERIFY2(checked > 0, "no picture draws a model");
}

// The faults the check exists for, each on a small scene drawn right of "=>".
void ContentPicturesTest::drawnAndWrittenModelsDiffer_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("expected");

    // The three signs after the labels link the corners. Here "->" is П(маг) -> В2(Ф) and "<-",
    // read from the right, is В2(Ф) -> В1; the plain "-" has no place in the formula, and the
    // empty list expects no difference for it.
    QTest::newRow("the same model") << QStringLiteral("triangle 180 38 80 48 П_маг В_1 В_2(Ф) - -> <-")
                                    << QStringLiteral("П(маг) -> В2(Ф) -> В1") << QStringList();
    QTest::newRow("a backwards kind") << QStringLiteral("triangle 180 38 80 48 П В_1 В_2 - -> <--")
                                      << QStringLiteral("П -> В2 - -> В1") << QStringList();
    // Two links of different kinds join the same pair, so links must be compared by kind as well
    // as by their ends. The "." leaves the triangle's third side open for the two shifted links.
    QTest::newRow("two links between one pair")
        << QStringLiteral("triangle t 180 38 80 48 П В_1 В_2 - -> .\nlink t.right -> t.left shift 5\n"
                          "link t.right ~> t.left shift -5")
        << QStringLiteral("П -> В2 -> В1, В2 ~> В1") << QStringList();
    QTest::newRow("the harmful link left out")
        << QStringLiteral("triangle 180 38 80 48 П В_1 В_2 - -> <-") << QStringLiteral("П -> В2 -> В1, В2 ~> В1")
        << QStringList{QStringLiteral("not drawn: В2 ~> В1")};
    // A link of the wrong kind counts twice: once as drawn without being written and once as
    // written without being drawn.
    QTest::newRow("dashed where the text has a working action")
        << QStringLiteral("node f 200 38 П_т\nnode g 260 38 Ф\nlink f --> g") << QStringLiteral("П(т) -> Ф")
        << QStringList{QStringLiteral("drawn but not in the text: П(т) - -> Ф"),
                       QStringLiteral("not drawn: П(т) -> Ф")};
    QTest::newRow("the input field missing")
        << QStringLiteral("node b 200 86 В_1(Ф)\nnode p 255 38 П_2\nlink b -> p")
        << QStringLiteral("П(маг) -> В1(Ф) -> П2")
        << QStringList{QStringLiteral("no label П(маг)"), QStringLiteral("not drawn: П(маг) -> В1(Ф)")};
    QTest::newRow("an additive spelled otherwise than in the text")
        << QStringLiteral("node b 200 86 (В_1В_3)\nnode p 255 38 П_2\nlink b -> p") << QStringLiteral("В1(В3) -> П2")
        << QStringList{QStringLiteral("a label the text does not name: (В1В3)"),
                       QStringLiteral("drawn but not in the text: (В1В3) -> П2"), QStringLiteral("no label В1(В3)"),
                       QStringLiteral("not drawn: В1(В3) -> П2")};
}

void ContentPicturesTest::drawnAndWrittenModelsDiffer()
{
    QFETCH(QString, drawing);
    QFETCH(QString, formula);
    QFETCH(QStringList, expected);
    const Scene scene = readScene(Sceneful.arg(drawing));
    QCOMPARE(scene.errors, QStringList());
    const Model written = readFormula(formula);
    QCOMPARE(written.errors, QStringList());
    // Rows may list their entries in any order, but only this list is sorted: differences has to
    // return its own in the same string order.
    expected.sort();
    QCOMPARE(differences(scene.after, written, {}), expected);
}

void ContentPicturesTest::aModelStandsOnItsOwnInTheText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("comment");

    QTest::newRow("the whole line") << QStringLiteral("Было: В1 (сведений о В1 нет).") << QStringLiteral("В1") << true
                                    << QStringLiteral("сведений о В1 нет");
    // The remark (а) belongs to the first alternative, so the second one is found with an empty
    // comment.
    QTest::newRow("a second alternative") << QStringLiteral("Стало: П1 -> В1 -> П2 (а) или В1 -> В2 -> П2, где")
                                          << QStringLiteral("В1 -> В2 -> П2") << true << QString();
    QTest::newRow("only the start of a chain")
        << QStringLiteral("Было: П1 -> В1 -> П2.") << QStringLiteral("П1 -> В1") << false << QString();
    QTest::newRow("only the end of a chain")
        << QStringLiteral("Было: П1 -> В1 -> П2.") << QStringLiteral("В1 -> П2") << false << QString();
    // The comma joins two chains into one model, so the first chain alone does not count even
    // though it ends where the comma stands.
    QTest::newRow("one of two links of a model") << QStringLiteral("Стало: П1 -> В2 -> В1, П2 -> В2 (двойной веполь).")
                                                 << QStringLiteral("П1 -> В2 -> В1") << false << QString();
    QTest::newRow("followed by what it uses")
        << QStringLiteral("Стало: П(маг) -> Ф -> В1 с использованием эффекта в Ф.")
        << QStringLiteral("П(маг) -> Ф -> В1") << true << QString();
    QTest::newRow("a symbol inside prose")
        << QStringLiteral("Было: В1 в среде В3.") << QStringLiteral("В1") << false << QString();
}

void ContentPicturesTest::aModelStandsOnItsOwnInTheText()
{
    QFETCH(QString, line);
    QFETCH(QString, formula);
    QFETCH(bool, found);
    QFETCH(QString, comment);
    QString got;
    QCOMPARE(findModel(line, formula, &got), found);
    // Rows that are not found expect an empty comment too, so a failed search must not leave text
    // in got.
    QCOMPARE(got, comment);
}

// What a screen reader says of a picture reads each sign as the
// introduction does; each row is a fragment drawn right of the "=>" arrow.
void ContentPicturesTest::wordsReadLinksAsTheIntroductionDoes_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("after");

    QTest::newRow("a field acts") << QStringLiteral("node f 200 38 П_маг\nnode b 260 86 В_1\nlink f -> b")
                                  << QStringLiteral("П(маг) действует на В1");
    // The same "->" is worded by what it joins: from a substance to a field it creates the field,
    // while a field's arrow acts on its target.
    QTest::newRow("a substance creates a field")
        << QStringLiteral("node b 200 86 В_2\nnode p 260 38 П_2\nlink b -> p") << QStringLiteral("В2 создает поле П2");
    QTest::newRow("a field between substances")
        << QStringLiteral("node a 180 86 Ф_1\nnode f 230 38 П_маг\nnode b 280 86 Ф_2\nlink a -> f\nlink f -> b")
        << QStringLiteral("Ф1 создает поле П(маг); П(маг) действует на Ф2");
    QTest::newRow("dashed") << QStringLiteral("node f 200 38 П\nnode b 260 86 В_1\nlink f --> b")
                            << QStringLiteral("П недостаточно действует на В1");
    QTest::newRow("wavy") << QStringLiteral("node b 200 86 В_2\nnode c 260 86 В_1\nlink b ~> c")
                          << QStringLiteral("В2 вредно действует на В1");
    QTest::newRow("two heads") << QStringLiteral("node b 200 86 В_1\nnode c 260 86 В_3\nlink b <-> c")
                               << QStringLiteral("В1 взаимодействует с В3");
    QTest::newRow("two heads, dashed") << QStringLiteral("node b 200 86 В_1\nnode c 260 86 В_2\nlink b <--> c")
                                       << QStringLiteral("В1 без поля не взаимодействует с В2");
    QTest::newRow("plain line") << QStringLiteral("node f 200 38 П\nnode b 260 86 В_1\nlink f - b")
                                << QStringLiteral("П связано с В1");
    // The unlinked node is named after the links. A lone node on a side without links gets no such
    // words: the left side of each row reads just "В1".
    QTest::newRow("a node the links no longer reach")
        << QStringLiteral("node t 200 38 П_т\nnode f 260 38 Ф\nnode b 260 86 В_1\nlink t -> f")
        << QStringLiteral("П(т) действует на Ф; В1 ни с чем не связано");
    QTest::newRow("a question mark beside В1")
        << QStringLiteral("node b 200 64 В_1\ntext left 214 69 ?") << QStringLiteral("о В1 ничего не известно");
    QTest::newRow("a question mark beside a linked В1")
        << QStringLiteral("node b 200 64 В_1\ntext left 214 69 ?\nnode p 260 38 П_2\nlink b -> p")
        << QStringLiteral("В1 создает поле П2; о В1 ничего не известно");
    QTest::newRow("a mark says what changed")
        << QStringLiteral("node f 200 38 П\nnode b 260 86 В_2\nlink f -> b\nmark b porous В_2 пористое")
        << QStringLiteral("П действует на В2; В2 пористое");
    // The pulses mark carries words and is read out; the pauses mark has none and adds nothing to
    // the sentence.
    QTest::newRow("a mark without words only draws")
        << QStringLiteral("node f 200 38 П_1\nnode g 260 38 П_2\nnode b 230 86 В_2\nlink f -> b\nlink g -> b\n"
                          "mark f pulses П_1 в такт с П_2\nmark g pauses")
        << QStringLiteral("П1 действует на В2; П2 действует на В2; П1 в такт с П2");
}

void ContentPicturesTest::wordsReadLinksAsTheIntroductionDoes()
{
    QFETCH(QString, drawing);
    QFETCH(QString, after);
    // The first text is read as the title and the last as the caption, so the fragment goes
    // between them. The left node is called before because rows use short names such as a and b
    // for their own nodes.
    const QString source = QStringLiteral("size 316 120\ntext 158 16 Заголовок\nnode before 30 60 В_1\n"
                                          "arrow => 100 60 130 60\n%1\ntext 158 111 Подпись\n")
                               .arg(drawing);
    QCOMPARE(describe(scene::parse(source)), QStringLiteral("Заголовок. До: В1. После: %1. Подпись.").arg(after));
}

// Where «Было» and «Стало» have the same formula (2.2.4: a rigid tool made
// hinged), the picture must still show the change inside the model, and a
// screen reader must hear it: the words before and after differ.
void ContentPicturesTest::aModelThatKeepsItsFormulaSaysWhatChanged()
{
    const QDir pictures(QStringLiteral(ORVANTA_SOURCE_DIR "/content/risunok"));
    static const QRegularExpression sides(QStringLiteral(" До: (.*) После: (.*)\\. [^.]*\\.$"));
    QStringList same;
    int checked = 0;
    for (const QString &name : pictures.entryList({QStringLiteral("*.scene")}, QDir::Files, QDir::Name)) {
        const QString source = sourceText(pictures.filePath(name));
        const Scene models = readScene(source);
        // Two absent formulas are equal as well, so scenes that name none have to be dropped
        // before the comparison.
        if (models.wasLine.isEmpty() || models.wasLine != models.becameLine)
            continue;
        const auto m = sides.match(describe(scene::parse(source)));
        if (!m.hasMatch() || m.captured(1) == m.captured(2))
            same.append(name);
        ++checked;
    }
    QVERIFY2(same.isEmpty(), qPrintable(QStringLiteral("before and after read alike: ") + same.join(u' ')));
    QVERIFY(checked >= 6);
}

void ContentPicturesTest::marksAreChecked_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    QTest::newRow("an unknown style") << QStringLiteral("mark b dotted В_1 в точках")
                                      << QStringLiteral("'dotted' is not a mark (hatched, porous, pieces, grains, "
                                                        "liquid, striped, pulses, pauses, irregular, words)");
    QTest::newRow("no such node") << QStringLiteral("mark c porous пористое")
                                  << QStringLiteral("no node named 'c' before this line");
    // The words style is refused bare, whereas the pauses mark in the table of spoken rows is
    // accepted without any.
    QTest::newRow("words without words") << QStringLiteral("mark b words")
                                         << QStringLiteral("a 'words' mark needs its words");
    QTest::newRow("marked twice") << QStringLiteral("mark b porous пористое\nmark b grains порошок")
                                  << QStringLiteral("node 'b' is already marked");
}

void ContentPicturesTest::marksAreChecked()
{
    QFETCH(QString, line);
    QFETCH(QString, error);
    try {
        // The node b gives the marks a target. The text under test comes last, so the two lines
        // before it must be accepted for its error to appear.
        scene::parse(QStringLiteral("size 316 120\nnode b 30 60 В_1\n") + line);
        QFAIL("the scene was read");
    } catch (const scene::Error &e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
}

// No window is opened here, so a core application is enough. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ContentPicturesTest)
#include "tst_content_pictures.moc"
