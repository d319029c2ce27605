// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the reference's search takes for each keystroke over the
// whole content pack: the search alone, and the window's whole answer
// (search, results list filled), as queries are typed letter by letter.
#include "gui/reference_window.h"
#include "measure.h"
#include "reference/reference_pack.h"
#include "reference/text_search.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvanta;

namespace {

// What a student or an engineer might type: one word, two, a word form,
// a short prefix that matches much.
const QStringList Queries = {QStringLiteral("магнитная жидкость"),    QStringLiteral("ферромагнитные частицы"),
                             QStringLiteral("вредное действие поля"), QStringLiteral("резонанс"),
                             QStringLiteral("полнота веполя"),        QStringLiteral("п")};

// Takes the times by value and sorts its own copy, so the caller's order stays. At least one time
// is needed. For 1680 times, the 95th percentile is read at index 1680 * 95 / 100 = 1596, and the
// maximum is the last value.
void print(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("  %s: median %.3f ms, 95th percentile %.3f ms, max %.3f ms over %zu keystrokes\n", what,
                bench::medianOf(times), times.at(times.size() * 95 / 100), times.back(), times.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString content = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ORVANTA_CONTENT_DIR);
    // Must come before the texts are read and the window is made, since neither is given a path.
    if (!QDir::setCurrent(content)) {
        std::fprintf(stderr, "no content folder %s\n", qPrintable(content));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const QList<ReferenceText> texts = readReferenceTexts();
    const double reading = double(timer.nsecsElapsed()) / 1e6;
    // Restarted so that the index's time leaves out reading the files.
    timer.restart();
    const SearchIndex index(texts);
    const double indexing = double(timer.nsecsElapsed()) / 1e6;
    qsizetype characters = 0;
    for (const ReferenceText &text : texts) {
        for (const QString &line : text.lines)
            characters += line.size();
    }
    std::printf("reference search over %lld texts, %lld characters: reading %.1f ms, index %.1f ms\n",
                qlonglong(texts.size()), qlonglong(characters), reading, indexing);

    // The queries have 84 characters together, so 20 rounds give 1680 searches.
    constexpr int Rounds = 20;
    std::vector<double> searchTimes;
    for (int round = 0; round < Rounds; ++round) {
        for (const QString &query : Queries) {
            // Every prefix is searched, from the first letter to the whole query, as each key
            // typed would ask for it.
            for (qsizetype typed = 1; typed <= query.size(); ++typed) {
                timer.restart();
                const auto hits = index.find(query.left(typed));
                searchTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
                // A size is never negative, so this never returns; it only puts the result to use.
                if (hits.size() < 0)
                    return 1;
            }
        }
    }
    print("search alone", searchTimes);

    ReferenceWindow window;
    window.show();
    // Handles the events that showing the window has queued, so that they do not fall into the
    // first keystroke's time.
    QApplication::processEvents();
    // Found by its object name, so a change of that name has to be made here too.
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("Search"));
    std::vector<double> windowTimes;
    // A quarter of the rounds, 5, gives 420 keystrokes.
    for (int round = 0; round < Rounds / 4; ++round) {
        for (const QString &query : Queries) {
            // Cleared before the timer restarts, so the call itself is not counted.
            field->clear();
            for (const QChar c : query) {
                timer.restart();
                field->insert(QString(c));
                // Inside the timed span, so that events queued by the insertion count towards the
                // answer.
                QApplication::processEvents();
                windowTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
    }
    print("the window's answer (search and results list)", windowTimes);
    std::printf("  (target: at most 50 ms a keystroke)\n");
    return 0;
}
