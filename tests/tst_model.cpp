// SPDX-License-Identifier: GPL-3.0-or-later
// The model notation: lines read or refused with their place, what a model
// says about the questions, a model against a key, and the standards whose
// own models fit a student's.
#include "model/comparison.h"
#include "model/facts.h"
#include "model/model_desk.h"
#include "model/model_layout.h"
#include "model/notation.h"
#include "model/standard_models.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace orvanta::model;

namespace {

// Parses a line the calling test expects to be readable. A refusal doesn't end the test: the text
// and its error go to the log as a warning and whatever model the reader left is returned, so the
// failure shows in the caller's own comparison with the reason printed above it.
Model read(const QString &text)
{
    const ModelRead r = readModel(text);
    // noquote() leaves out the quotation marks and escapes that QDebug would put around the
    // strings.
    if (!r.ok())
        qWarning().noquote() << text << "->" << r.error->toString();
    return r.model;
}

// Loads the standards from the source tree, whose path is fixed when the test is built, so these
// tests judge the real texts and not samples. A file that cannot be opened is left out, and a
// missing folder gives an empty list. The count in everyStandardWithAFormulaHasItsModel is what
// notices either case.
QList<StandardModel> shippedStandards()
{
    QList<StandardModel> standards;
    const QDir folder(QStringLiteral(ORVANTA_SOURCE_DIR "/content/STANDART"));
    // Sorting by name fixes the order of the list, which would otherwise follow the file system.
    for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            standards << standardModelOf(QString::fromUtf8(file.readAll()).split(u'\n'));
    }
    return standards;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
// table for the slot of the same name. No state passes between tests: a text goes through read()
// or readModel() into a new model, and from there to the facts, the comparison, the layout or the
// standards. Expected messages are written out whole, so rewording one in the model code means
// changing the row here too.
class TestModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a text with its normal form. Notes in words are dropped, the arrows get one
    // spelling, and links are joined into one chain where one ends at the element the next starts
    // from.
    void readsTheNotation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chains"); // the model written back, without words

        // The space decides what a bracket means: «(мех)» directly after П is the field's kind and
        // stays, «(молоток)» after a space is a note and goes.
        QTest::newRow("complete") << u"П(мех) -> В2 (молоток) -> В1 (гвоздь)"_qs << u"П(мех) -> В2 -> В1"_qs;
        QTest::newRow("harm beside") << u"П -> В2 -> В1, В2 ~> В1 (насечка мнет)"_qs << u"П -> В2 -> В1, В2 ~> В1"_qs;
        QTest::newRow("insufficient") << u"П1 - -> В2 -> В1"_qs << u"П1 - -> В2 -> В1"_qs;
        // The arrow without its inner space is the same link as in the row above, and is written
        // back with the space.
        QTest::newRow("insufficient written together") << u"П1 --> В1"_qs << u"П1 - -> В1"_qs;
        QTest::newRow("incomplete list") << u"В1, В2"_qs << u"В1, В2"_qs;
        QTest::newRow("needed interaction") << u"В1 <- -> В2"_qs << u"В1 <- -> В2"_qs;
        QTest::newRow("two-way") << u"П(эл) -> В2 (индуктор) <-> В1"_qs << u"П(эл) -> В2 <-> В1"_qs;
        // Directly after a substance the bracket holds an additive, which belongs to the element
        // and survives, as does the prime on В1.
        QTest::newRow("primes and additive") << u"П(т) -> В2(В3) -> В1'"_qs << u"П(т) -> В2(В3) -> В1'"_qs;
        // Two brackets with different roles: the first is a group standing as one element, the
        // second, after a space, is its note.
        QTest::newRow("attached outside") << u"П(св) -> (В1 + В3) (покрытие)"_qs << u"П(св) -> (В1 + В3)"_qs;
        QTest::newRow("ferromagnetic") << u"Ф1 (магнит) -> П(маг) -> Ф2"_qs << u"Ф1 -> П(маг) -> Ф2"_qs;
        QTest::newRow("against") << u"П2(маг) (поле витков) против П(маг)"_qs << u"П2(маг) против П(маг)"_qs;
        // After an arrow «и» shares the source and the arrow between both targets, so one written
        // link becomes two. They don't join when written back, since the first ends at В1 and the
        // second starts at П(т).
        QTest::newRow("arrow to both after «и»") << u"П(т) -> В1 и В2"_qs << u"П(т) -> В1, П(т) -> В2"_qs;
        // Here a whole chain follows «и», so it only separates. The first link ends at В1, where
        // the second begins, and they come back as one chain.
        QTest::newRow("«и» between chains") << u"В2 -> В1 и В1 ~> В2"_qs << u"В2 -> В1 ~> В2"_qs;
        // The semicolon separates like a comma, and a Latin B counts as the Cyrillic В, which
        // looks the same on screen.
        QTest::newRow("semicolon, small letters, Latin B") << u"п(т) -> в1; B2 ~> в1"_qs << u"П(т) -> В1, В2 ~> В1"_qs;
        QTest::newRow("remark after colon") << u"П(эл) -> В1: ток нагревает"_qs << u"П(эл) -> В1"_qs;
        QTest::newRow("words between chains")
            << u"П -> В2 -> В1, а дальше по линии П(св) -> В1"_qs << u"П -> В2 -> В1, П(св) -> В1"_qs;
        // Words with no arrow are read without an error into a model with nothing in it. An empty
        // text, by contrast, is refused, as the first row of the next table shows.
        QTest::newRow("words alone") << u"одна система выполняет функцию"_qs << QString();
    }
    void readsTheNotation()
    {
        QFETCH(QString, text);
        QFETCH(QString, chains);
        const ModelRead r = readModel(text);
        // The error is unset after a successful read, and the message may be evaluated even then,
        // so it is looked at before it is used.
        QVERIFY2(r.ok(), qPrintable(r.error ? r.error->toString() : QString()));
        QCOMPARE(r.model.toString(), chains);
    }

    // Positions count characters from 1, and the whole message is compared, so a row fails if the
    // place moves by a single character.
    void refusesWithPlaceAndExpectation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty") << u""_qs
                               << u"Позиция 1: в модели нет ни вещества (В1, В2, Ф…), ни поля (П, П(мех)…)"_qs;
        // The place is the arrow left without a target, not the end of the text: in «П -> В2 ->»
        // the second arrow starts at character 9.
        QTest::newRow("nothing after arrow") << u"П -> В2 ->"_qs << u"Позиция 9: после «->» нужно вещество или поле"_qs;
        QTest::newRow("arrow first") << u"-> В1"_qs << u"Позиция 1: перед стрелкой нужно вещество или поле"_qs;
        QTest::newRow("unknown field kind") << u"П(грав) -> В1"_qs
                                            << u"Позиция 3: неизвестный вид поля «грав»; известны: мех, ак, т, хим, "
                                               u"эл, маг, св, макс, мин"_qs;
        QTest::newRow("field kind not closed") << u"П(мех -> В1"_qs
                                               << u"Позиция 2: вид поля пишут в скобках сразу за П: П(мех), П(т), "
                                                  u"П(эл), П(маг)…"_qs;
        // Without a space the bracket should hold an additive, so the word is refused at its first
        // letter, character 4. The message tells the student to put a space before a note.
        QTest::newRow("words right after a substance")
            << u"В2(молоток) -> В1"_qs
            << u"Позиция 4: в скобках сразу за веществом пишут добавку, "
               u"как В1(В3); пояснение словами — после пробела: В1 (деталь)"_qs;
        // With the space it is a note, and the place given is its opening bracket, because the
        // closing one is nowhere to point at.
        QTest::newRow("note not closed") << u"В2 (молоток -> В1"_qs
                                         << u"Позиция 4: не закрыта скобка пояснения: ожидалось «)»"_qs;
        QTest::newRow("group of one") << u"(В1 + ) -> В2"_qs
                                      << u"Позиция 7: в скобках группы пишут вещества через «+»: (В1 + В3)"_qs;
        // An arrow turns the line into a model, so a word standing in an element's place is an
        // error, though the same word without arrows would be passed over.
        QTest::newRow("words with an arrow") << u"деталь -> резец"_qs
                                             << u"Позиция 1: ожидалось вещество (В1, В2, Ф…) или поле (П, "
                                                u"П(мех)…), а стоит «деталь»"_qs;
        QTest::newRow("unknown sign") << u"В2 => В1"_qs
                                      << u"Позиция 4: после В2 ожидалась стрелка или запятая; слова пишут в скобках "
                                         u"после пробела или после двоеточия"_qs;
    }
    void refusesWithPlaceAndExpectation()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const ModelRead r = readModel(text);
        QVERIFY(!r.ok());
        QCOMPARE(r.error->toString(), error);
    }

    // Each expected entry is the keyword, the standard's number and the model's text, joined by
    // bars. Two bars together mean that no standard was named. The text is the raw one, with notes
    // still in it.
    void findsModelsInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found"); // «Было»/«Стало», the standard named, the model's text

        QTest::newRow("one line") << u"Было: П -> В2 - -> В1 (слабо). Стало: П -> В2 -> В1."_qs
                                  << QStringList{u"Было||П -> В2 - -> В1 (слабо)"_qs, u"Стало||П -> В2 -> В1"_qs};
        // A full stop ends the model and a semicolon doesn't: the words after «;» still belong to
        // «Стало», while «Такие дела» is left out.
        QTest::newRow("in a solution")
            << u"Решено так. Было: В1, В2. Стало: П(эл) -> В2 -> В1; поток сам. Такие дела."_qs
            << QStringList{u"Было||В1, В2"_qs, u"Стало||П(эл) -> В2 -> В1; поток сам"_qs};
        // The number in brackets before the colon is kept apart from the model's text, and its own
        // dots end nothing.
        QTest::newRow("standard named") << u"Было: П ~> В1. Стало (1.2.3): П ~> В3."_qs
                                        << QStringList{u"Было||П ~> В1"_qs, u"Стало|1.2.3|П ~> В3"_qs};
        QTest::newRow("inside quotes") << u"Запись «Было: В1. Стало: П -> В2 -> В1.» значит, что…"_qs
                                       << QStringList{u"Было||В1"_qs, u"Стало||П -> В2 -> В1"_qs};
        // The keyword is only quoted here and no model follows it, so nothing may be found.
        QTest::newRow("the keyword named") << u"запишите модель «Было:», затем ответьте"_qs << QStringList{};
        // Full stops inside brackets, as in «т. е.», don't end the model; the one after В1 does.
        QTest::newRow("full stop inside a note")
            << u"Было: П(т) (т. е. нагрев) -> В1. Дальше"_qs << QStringList{u"Было||П(т) (т. е. нагрев) -> В1"_qs};
    }
    void findsModelsInText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QStringList got;
        // The list is compared in order, so the models must come out in the order they stand in
        // the text.
        for (const ModelText &m : findModels(text))
            got << (m.after ? u"Стало"_qs : u"Было"_qs) + u'|' + m.standard + u'|' + m.text;
        QCOMPARE(got, found);
    }

    // Completeness asks for a field that acts through one substance on another. Each incomplete
    // row lacks a different part of that, and the reason must name the part that is lacking.
    void factsAnswerTheQuestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("harmful");
        QTest::addColumn<bool>("ferromagnetic");
        QTest::addColumn<QString>("completeReason");

        QTest::newRow("substance alone") << u"В1"_qs << false << false << false
                                         << u"В модели нет поля: веполь неполный"_qs;
        QTest::newRow("no tool") << u"П - -> В1"_qs << false << false << false
                                 << u"В модели одно вещество, инструмента нет: веполь неполный"_qs;
        QTest::newRow("needed interaction") << u"В1 <- -> В2"_qs << false << false << false
                                            << u"Взаимодействие В1 <- -> В2 нужно, но поля нет: веполь неполный"_qs;
        // Two substances and a field are all present, yet the field acts on each of them
        // separately, so the model is still incomplete.
        QTest::newRow("field on both, no chain")
            << u"П(т) -> В1 и В2"_qs << false << false << false
            << u"Поле не действует через одно вещество на другое: веполь неполный"_qs;
        // Harm doesn't undo completeness: the second link makes the model harmful while the first
        // chain keeps it complete.
        QTest::newRow("complete with harm") << u"П(мех) -> В2 -> В1, В2 ~> В1"_qs << true << true << false
                                            << u"В модели поле П(мех) действует через В2 на В1: веполь полный"_qs;
        // The field may also stand between the substances: Ф1 acting through П(маг) on Ф2 is
        // complete as well.
        QTest::newRow("second kind") << u"Ф1 -> П(маг) -> Ф2"_qs << true << false << true
                                     << u"В модели Ф1 действует на Ф2 через поле П(маг): веполь полный"_qs;
        // Ф as an additive is enough to make the model ferromagnetic, but it doesn't count as a
        // second substance, so the tool is still missing.
        QTest::newRow("additive ferromagnetic") << u"П(маг) -> В1(Ф)"_qs << false << false << true
                                                << u"В модели одно вещество, инструмента нет: веполь неполный"_qs;
    }
    void factsAnswerTheQuestions()
    {
        QFETCH(QString, text);
        const Facts f = factsOf(read(text));
        // QTEST compares with the column of the given name in the current row, so these names must
        // match the addColumn calls above.
        QTEST(f.complete, "complete");
        QTEST(f.harmful, "harmful");
        QTEST(f.ferromagnetic, "ferromagnetic");
        QTEST(f.completeReason, "completeReason");
    }

    // An empty string stands for agreement. Otherwise the message joins the answer given to the
    // fact that contradicts it.
    void walkAnswerAgainstTheModel()
    {
        const Facts f = factsOf(read(u"П(мех) -> В2 -> В1, В2 ~> В1"_qs));
        QCOMPARE(disagreement(f, CompletenessQuestion, true), QString());
        QCOMPARE(disagreement(f, HarmQuestion, false), u"Ответ «Нет» расходится с моделью: Связь В2 ~> В1 вредная."_qs);
        QCOMPARE(disagreement(f, FerromagneticQuestion, true),
                 u"Ответ «Да» расходится с моделью: Ферромагнитных веществ (Ф) в модели нет."_qs);
        QCOMPARE(disagreement(f, 12, true), QString()); // a question the model does not decide
    }

    // Only structure counts: notes, the order of the chains and details the key leaves open make
    // no difference. An empty list means that the models agree.
    void comparesWithTheKeyByStructure_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("differences");

        const QString key = u"П(т) -> В2 (спираль) -> В1 (вода), П(т) ~> В2"_qs;
        QTest::newRow("same in other words and order")
            << u"П(т) ~> В2 (нагреватель), П(т) -> В2 -> В1 (чайник)"_qs << key << QStringList{};
        // П in the key has no number, so the student's П1 may stand for it.
        QTest::newRow("field number left open by the key")
            << u"П1(т) -> В2 -> В1, П1(т) ~> В2"_qs << key << QStringList{};
        // A link between the right elements but of the wrong kind gives one remark, not one for a
        // missing link and another for an extra one.
        QTest::newRow("wrong link kind") << u"П(т) -> В2 -> В1, П(т) - -> В2"_qs << key
                                         << QStringList{u"в ключе связь П(т) - -> В2 вредная: ~>"_qs};
        QTest::newRow("missing field") << u"В2 -> В1"_qs << u"П(мех) -> В2 -> В1"_qs
                                       << QStringList{u"в модели нет связи П(мех) -> В2"_qs};
        QTest::newRow("other field kind")
            << u"П(эл) -> В2 -> В1"_qs << u"П(мех) -> В2 -> В1"_qs
            << QStringList{u"в ключе поле П(мех), а в модели П(эл) (связь П(мех) -> В2)"_qs};
        // Swapping В1 and В2 touches both links and gives two remarks, with the reversed link
        // first. The order of the list is part of the check.
        QTest::newRow("roles swapped") << u"П -> В1 -> В2"_qs << u"П -> В2 -> В1"_qs
                                       << QStringList{u"связь В1 -> В2 направлена наоборот: в ключе В2 -> В1"_qs,
                                                      u"в ключе вещество В2, а в модели В1 (связь П -> В2)"_qs};
        // The comparison runs both ways: a link that only the student has is reported too.
        QTest::newRow("extra link") << u"П -> В2 -> В1, В2 ~> В1"_qs << u"П -> В2 -> В1"_qs
                                    << QStringList{u"в ключе нет связи В2 ~> В1"_qs};
        QTest::newRow("lone substances") << u"В1"_qs << u"В1, В2"_qs << QStringList{u"в модели нет В2"_qs};
        // A key that names no kind of field accepts any, here П(маг) for П.
        QTest::newRow("key without field kind") << u"П(маг) -> Ф -> В1"_qs << u"П -> Ф -> В1"_qs << QStringList{};
    }
    void comparesWithTheKeyByStructure()
    {
        QFETCH(QString, student);
        QFETCH(QString, key);
        // The student's model goes first and the key second. The order matters, because it is the
        // key whose open details are forgiven.
        QTEST(compareWithKey(read(student), read(key)), "differences");
    }

    void drawnAndSpoken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("triangle");
        QTest::addColumn<QString>("places"); // each element's cell, in the order first written
        QTest::addColumn<QString>("words");

        // In a triangle the field stands at 1,0, the substance that acts at 2,1.6 and the one
        // acted on at 0,1.6.
        QTest::newRow("field on the tool")
            << u"П(мех) -> В2 (молоток) -> В1 (гвоздь)"_qs << true << u"П(мех) 1,0; В2 2,1.6; В1 0,1.6"_qs
            << u"Поле П(мех) действует на В2 (молоток). В2 действует на В1 (гвоздь)."_qs;
        // Places follow the role and not the order of writing: Ф1 comes first in the text but
        // takes the place В2 has in the row above.
        QTest::newRow("the tool makes the field")
            << u"Ф1 -> П(маг) -> Ф2"_qs << true << u"Ф1 2,1.6; П(маг) 1,0; Ф2 0,1.6"_qs
            << u"Ф1 действует на поле П(маг). Поле П(маг) действует на Ф2."_qs;
        // Three linked substances don't make a triangle, so the chain runs along one row in steps
        // of 1.6, which puts В1 at 3 * 1.6 = 4.8. В4 has no links and starts a new row at 1.3.
        QTest::newRow("chain in columns")
            << u"П -> В3 -> В2 ~> В1, В4"_qs << false << u"П 0,0; В3 1.6,0; В2 3.2,0; В1 4.8,0; В4 0,1.3"_qs
            << u"Поле П действует на В3. В3 действует на В2. В2 вредно действует на В1. "
               u"В4, без связей."_qs;
    }
    void drawnAndSpoken()
    {
        QFETCH(QString, text);
        const Model m = read(text);
        const ModelLayout layout = layoutModel(m);
        QStringList places;
        // Places and elements share their indices. QString::number keeps six significant digits,
        // so rounding noise in a product such as 3 * 1.6 doesn't reach the comparison.
        for (int i = 0; i < m.elements.size(); ++i)
            places << m.elements[i].id + u' ' + QString::number(layout.places[i].x()) + u','
                    + QString::number(layout.places[i].y());
        QTEST(layout.triangle, "triangle");
        QTEST(places.join(QStringLiteral("; ")), "places");
        QTEST(modelInWords(m), "words");
    }

    void everyStandardWithAFormulaHasItsModel()
    {
        const QList<StandardModel> standards = shippedStandards();
        // Without this count the loop below would pass on an empty list or with files left out. It
        // has to change whenever a standard is added or removed.
        QCOMPARE(standards.size(), 84);
        QStringList without;
        for (const StandardModel &s : standards) {
            QVERIFY2(!s.number.isEmpty(), qPrintable(s.title));
            // A standard with only one side of its formula is counted as having none, because a
            // change needs both.
            if (!s.before || !s.after)
                without << s.number;
        }
        // Groups 3.1 and 4.1 change the structure and say so in words.
        for (const QString &number : without)
            QVERIFY2(number.startsWith(u"3.1."_qs) || number.startsWith(u"4.1."_qs), qPrintable(number));
    }

    // The expected group is a prefix of the number. Its closing dot matters: «1.1.» doesn't match
    // a number that starts with 1.10. The last row asks only for class 4, whatever the group.
    void standardsForTextbookModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("group"); // the group of the best fit

        QTest::newRow("product alone") << u"В1 (деталь)"_qs << u"1.1."_qs;
        QTest::newRow("harm between tool and product") << u"П(мех) -> В2 -> В1, В2 ~> В1"_qs << u"1.2."_qs;
        QTest::newRow("a field harms") << u"П(хим) ~> В1 (корпус)"_qs << u"1.2."_qs;
        QTest::newRow("feSu-Field to develop") << u"П(маг) -> Ф -> В1"_qs << u"2.4."_qs;
        QTest::newRow("measuring") << u"П1 -> В1 - -> П2"_qs << u"4."_qs;
    }
    void standardsForTextbookModels()
    {
        QFETCH(QString, model);
        QFETCH(QString, group);
        const QList<Suggestion> found = suggestStandards(read(model), shippedStandards(), 5);
        // QVERIFY leaves the test when it fails, so first() below is never called on an empty
        // list.
        QVERIFY(!found.isEmpty());
        // Collects the whole ranking with its reasons, so that a failure shows what was placed
        // above the expected group.
        QStringList seen;
        for (const Suggestion &s : found)
            seen << s.number + QStringLiteral(" (") + s.reasons.join(QStringLiteral(", ")) + u')';
        QVERIFY2(found.first().number.startsWith(group), qPrintable(seen.join(QStringLiteral("; "))));
        QVERIFY2(!found.first().reasons.isEmpty(), qPrintable(seen.join(QStringLiteral("; "))));
    }

    // An empty list means that the change does what the standard asks. Otherwise there is one
    // message for each demand not met.
    void changeAllowedByTheStandard_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("missing");

        QTest::newRow("1.2.1 with a third substance")
            << u"1.2.1"_qs << u"Было: П -> В2 -> В1, В2 ~> В1. Стало: П -> В2 -> В3 (прокладка) -> В1."_qs
            << QStringList{};
        // The harmful link is gone, but «Стало» has the same В1 and В2 as before, so the demand
        // for a new substance is not met.
        QTest::newRow("1.2.1 without one") << u"1.2.1"_qs << u"Было: П -> В2 -> В1, В2 ~> В1. Стало: П -> В2 -> В1."_qs
                                           << QStringList{u"1.2.1 вводит новое вещество, а в «Стало» его нет"_qs};
        // The opposite case: В3 is new, but the harmful link from В2 to В1 is still there.
        QTest::newRow("1.2.1 keeping the harm")
            << u"1.2.1"_qs << u"Было: П -> В2 -> В1, В2 ~> В1. Стало: П -> В2 -> В3 -> В1, В2 ~> В1."_qs
            << QStringList{u"1.2.1 устраняет вредную связь, а в «Стало» она осталась"_qs};
        QTest::newRow("1.1.1 completed") << u"1.1.1"_qs << u"Было: В1. Стало: П(т) -> В2 -> В1."_qs << QStringList{};
        // One change can fail twice: П(т) -> В1 is still incomplete and brings no substance that
        // «Было» didn't have. Both messages are expected, in this order.
        QTest::newRow("1.1.1 still incomplete")
            << u"1.1.1"_qs << u"Было: В1. Стало: П(т) -> В1."_qs
            << QStringList{u"1.1.1 достраивает веполь, а «Стало» — неполный веполь"_qs,
                           u"1.1.1 вводит новое вещество, а в «Стало» его нет"_qs};
        QTest::newRow("2.4.1 to a ferromagnetic tool")
            << u"2.4.1"_qs << u"Было: П(мех) -> В2 -> В1. Стало: П(маг) -> Ф -> В1."_qs << QStringList{};
        // The changed field draws no remark of its own; the only message is about the missing Ф.
        QTest::newRow("2.4.1 without Ф") << u"2.4.1"_qs << u"Было: П(мех) -> В2 -> В1. Стало: П(эл) -> В2 -> В1."_qs
                                         << QStringList{
                                                u"2.4.1 переходит к ферромагнитному веществу, а в «Стало» нет Ф"_qs};
    }
    void changeAllowedByTheStandard()
    {
        QFETCH(QString, standard);
        QFETCH(QString, change);
        // The list is held in a variable because the iterator found below points into it until the
        // end of the test.
        const QList<StandardModel> standards = shippedStandards();
        const auto it = std::find_if(standards.begin(), standards.end(),
                                     [&](const StandardModel &s) { return s.number == standard; });
        QVERIFY(it != standards.end());
        // Inside this test the local name hides the read() helper from the top of the file.
        const ChangeRead read = readChange(change);
        // Both sides are optional and are dereferenced in the next statement, so a change with one
        // side missing has to stop here.
        QVERIFY(read.before && read.after);
        QTEST(checkChange(*read.before, *read.after, *it), "missing");
    }
};

// Runs without a GUI application, so nothing tested here may create a widget. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
