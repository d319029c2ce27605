// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the model notation takes: reading every model line of
// the descriptions (the examples' «Было» and «Стало», the standards' own),
// matching each example's «Было» against every standard, and one
// keystroke in the model window, from the line typed to the model drawn.
#include "gui/model_canvas.h"
#include "measure.h"
#include "model/model_desk.h"
#include "model/notation.h"
#include "model/standard_models.h"
#include "reference/reference_pack.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvanta;

// Sets up three timings in turn: reading the notation, matching the examples, and typing into the
// desk. The content folder comes from the first argument, or from the built-in path when there is
// none.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString content = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ORVANTA_CONTENT_DIR);
    // The pack is read below without a path being passed, so the folder has to be current before
    // the first read.
    if (!QDir::setCurrent(content)) {
        std::fprintf(stderr, "no content folder %s\n", qPrintable(content));
        return 1;
    }
    QStringList lines;
    QList<model::StandardModel> standards;
    for (const ReferenceText &text : readReferenceTexts()) {
        // The timed loop skips texts without a code in the same way, so both passes cover the same
        // standards.
        if (text.code.isEmpty())
            continue;
        standards << model::standardModelOf(text.lines);
        for (const QString &line : text.lines) {
            if (line.startsWith(QStringLiteral("Было:")))
                lines << line;
        }
    }
    QList<model::Model> examples;
    std::vector<double> reading;
    std::vector<double> matching;
    // With 21 rounds, the median is the value at index 10, with ten on either side.
    for (int round = 0; round < 21; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Emptied each round, so that matching always works on one round's examples and the count
        // printed at the end is not multiplied by 21.
        examples.clear();
        qsizetype models = 0;
        for (const QString &line : lines) {
            const model::ChangeRead read = model::readChange(line);
            // Each has_value() adds 0 or 1, so a line gives none, one or two models.
            models += read.before.has_value() + read.after.has_value();
            if (read.before)
                examples << *read.before;
        }
        // Read again only for its cost; matching uses the list built before the loop.
        QList<model::StandardModel> again;
        for (const ReferenceText &text : readReferenceTexts()) {
            if (!text.code.isEmpty())
                again << model::standardModelOf(text.lines);
        }
        reading.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (round == 0)
            std::printf("model notation over %lld lines with «Было:» (%lld models) and %lld standards\n",
                        qlonglong(lines.size()), qlonglong(models), qlonglong(again.size()));
        // Restarted after the first round's printing, so that output does not count as matching.
        timer.restart();
        for (const model::Model &example : examples)
            model::suggestStandards(example, standards, 8);
        matching.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("  reading every model line and the standards' models (files included): median %.1f ms\n",
                bench::medianOf(reading));
    // The divisor is at least 1, so a pack without examples does not divide by zero.
    std::printf("  matching all %lld example models against the standards: median %.1f ms (%.3f ms each)\n",
                qlonglong(examples.size()), bench::medianOf(matching),
                bench::medianOf(matching) / std::max<qsizetype>(1, examples.size()));

    // A keystroke: the desk's whole view and the drawing painted again.
    model::ModelDesk desk(standards);
    ModelCanvas canvas(QStringLiteral("bench"));
    canvas.resize(360, 220);
    QImage surface(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    const QString typed = QStringLiteral("П(мех) -> В2 (губки тисков) -> В1 (деталь), В2 ~> В1 (насечка мнет)");
    std::vector<double> keystrokes;
    for (int round = 0; round < 5; ++round) {
        // The desk gets the whole text up to the nth character, as a field holds it after that
        // key, so unfinished notation is timed too.
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            desk.setBefore(typed.left(n));
            // Built for its cost alone; the drawing takes its model from desk.before().
            const model::ModelDeskView view = desk.view();
            canvas.setModel(desk.before());
            canvas.render(&surface);
            keystrokes.push_back(double(timer.nsecsElapsed()) / 1e6);
            Q_UNUSED(view);
        }
    }
    // Sorted for the percentile and the maximum, as medianOf sorts only its own copy. The 67
    // characters typed 5 times give 335 times, so the 95th percentile is at index 335 * 95 / 100 =
    // 318.
    std::sort(keystrokes.begin(), keystrokes.end());
    std::printf("  a keystroke in the model window to the model drawn: median %.3f ms, 95th percentile %.3f ms, "
                "max %.3f ms over %zu keystrokes\n",
                bench::medianOf(keystrokes), keystrokes.at(keystrokes.size() * 95 / 100), keystrokes.back(),
                keystrokes.size());
    return 0;
}
