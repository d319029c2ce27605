// SPDX-License-Identifier: GPL-3.0-or-later
// The companion windows' decisions without a window: the reference's Back
// and Forward and the links of a description.
#include "reference/description_links.h"
#include "reference/history.h"
#include "reference/reference_pack.h"

#include <QTest>

using namespace orvanta;

namespace {

// "2" or "2:7": a text, and a line in it.
ReferencePlace placeOf(const QString &spec)
{
    const QStringList parts = spec.split(u':');
    return {parts.at(0).toInt(), parts.size() > 1 ? parts.at(1).toInt() : -1, {}};
}

// "1 2 3:7"
QList<ReferencePlace> placesOf(const QString &specs)
{
    QList<ReferencePlace> places;
    for (const QString &spec : specs.split(u' ', Qt::SkipEmptyParts))
        places << placeOf(spec);
    return places;
}

} // namespace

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
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("passing");

        const auto steps = [](const char *list) { return QString::fromUtf8(list).split(u','); };
        QTest::newRow("open A, B, C") << steps("open 1,open 2,open 3") << "1 2 3"
                                      << "1 2 3" << 2 << false;
        QTest::newRow("Back, Back") << steps("open 1,open 2,open 3,back,back") << "1 2 3 2 1"
                                    << "1 2 3" << 0 << false;
        QTest::newRow("Back at the first shows nothing") << steps("open 1,back") << "1"
                                                         << "1" << 0 << false;
        QTest::newRow("open D after Back drops Forward")
            << steps("open 1,open 2,open 3,back,back,open 4") << "1 2 3 2 1 4"
            << "1 4" << 1 << false;
        QTest::newRow("Forward at the end shows nothing") << steps("open 1,open 2,forward") << "1 2"
                                                          << "1 2" << 1 << false;
        QTest::newRow("Back, Forward") << steps("open 1,open 2,open 3,back,forward") << "1 2 3 2 3"
                                       << "1 2 3" << 2 << false;
        QTest::newRow("the same text at another line is a step") << steps("open 1,open 1:7") << "1 1"
                                                                 << "1 1:7" << 1 << false;
        QTest::newRow("rows passed leave one step") << steps("open 1,pass 2,pass 3,pass 4") << "1 2 3 4"
                                                    << "1 4" << 1 << true;
        QTest::newRow("the first row passed is a step") << steps("pass 2,pass 3") << "2 3"
                                                        << "3" << 0 << true;
        QTest::newRow("a row dwelt on stays") << steps("open 1,pass 2,settle,pass 3") << "1 2 3"
                                              << "1 2 3" << 2 << true;
        QTest::newRow("the passed row opened stays, not shown again") << steps("open 1,pass 2,open 2,pass 3") << "1 2 3"
                                                                      << "1 2 3" << 2 << true;
        QTest::newRow("the passed row opened at a line is a step of its own")
            << steps("open 1,pass 2,open 2:7") << "1 2 2"
            << "1 2 2:7" << 2 << false;
        QTest::newRow("a link from a passed row keeps the row") << steps("open 1,pass 2,open 5") << "1 2 5"
                                                                << "1 2 5" << 2 << false;
        QTest::newRow("Back from a passed row keeps it ahead")
            << steps("open 1,pass 2,back,forward,pass 3") << "1 2 1 2 3"
            << "1 2 3" << 2 << true;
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
            const ReferencePlace place = placeOf(step.section(u' ', 1));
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
                QCOMPARE(history.shown(), *moved);
            }
        }
        QCOMPARE(trail.join(u' '), shown);
        const QList<ReferencePlace> expected = placesOf(places);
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
        QTest::newRow("a number at the end of a sentence, with its point")
            << "Иначе см. 1.1.2. Далее пример."
            << "1.1.3" << QStringList{"«1.1.2.» → 1.1.2"};
        QTest::newRow("a range: both ends")
            << "все стандарты 1.1.1–1.1.8 и 1.2.3: какой подойдет"
            << "" << QStringList{"«1.1.1» → 1.1.1", "«1.1.8» → 1.1.8", "«1.2.3» → 1.2.3"};
        QTest::newRow("the related standards, the text's own left out")
            << "Связанные стандарты: 1.1.1., 1.1.3., 2.4.10., 5.1.1.3."
            << "1.1.3" << QStringList{"«1.1.1.» → 1.1.1", "«2.4.10.» → 2.4.10", "«5.1.1.3.» → 5.1.1.3"};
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
        for (const DescriptionLink &link : orvanta::descriptionLinks(line, shown.isEmpty() ? -1 : entryOfCode(shown))) {
            QCOMPARE(link.code, catalogueCodes().at(link.entry));
            found << link.toString(line);
        }
        QCOMPARE(found, links);
    }
};

QTEST_GUILESS_MAIN(TestViews)
#include "tst_views.moc"
