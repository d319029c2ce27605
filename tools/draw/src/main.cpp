// SPDX-License-Identifier: GPL-3.0-or-later
#include "describe.h"
#include "jpegwriter.h"
#include "quantize.h"
#include "render.h"
#include "richtext.h"
#include "scene.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

constexpr int jpegQuality = 92;

const char usage[] = "usage: orvanta-draw [--scale S] [--size N] [--colors 256] INPUT.scene OUTPUT.(jpg|png|txt)\n";

struct Options {
    int scale = 1;
    int size = 0;
    int colours = 0;
    QString input;
    QString output;
};

// Qt's own chatter (for instance about a missing runtime directory) would only
// clutter the build log; real failures are reported by this program itself.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void complain(const QString &message) { std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData()); }

bool positiveInt(const QString &text, int max, int &out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1 || v > max)
        return false;
    out = v;
    return true;
}

// Returns nothing after printing why the arguments are unusable.
std::optional<Options> parseArguments(const QStringList &args)
{
    Options o;
    QStringList files;
    bool scaleGiven = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString value = args.value(i + 1);
        QString problem;
        if (a == u"--scale") {
            if (!positiveInt(value, 16, o.scale))
                problem = QStringLiteral("--scale wants a whole number from 1 to 16");
            scaleGiven = true;
            ++i;
        } else if (a == u"--size") {
            if (!positiveInt(value, 4096, o.size))
                problem = QStringLiteral("--size wants a whole number from 1 to 4096");
            ++i;
        } else if (a == u"--colors") {
            if (value != u"256")
                problem = QStringLiteral("--colors supports only 256");
            o.colours = 256;
            ++i;
        } else if (a.startsWith(u"--")) {
            problem = QStringLiteral("unknown option %1").arg(a);
        } else {
            files << a;
        }
        if (!problem.isEmpty()) {
            complain(QStringLiteral("orvanta-draw: ") + problem);
            return std::nullopt;
        }
    }
    if (scaleGiven && o.size) {
        complain(QStringLiteral("orvanta-draw: give either --scale or --size, not both"));
        return std::nullopt;
    }
    if (files.size() != 2)
        return std::nullopt;
    o.input = files[0];
    o.output = files[1];
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs inside the build, where there may be no display at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);

    const auto options = parseArguments(QCoreApplication::arguments());
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString lower = options->output.toLower();
    const bool jpeg = lower.endsWith(u".jpg") || lower.endsWith(u".jpeg");
    const bool words = lower.endsWith(u".txt");
    if (!jpeg && !words && !lower.endsWith(u".png")) {
        complain(QStringLiteral("orvanta-draw: the output must end in .jpg, .jpeg, .png or .txt"));
        return 2;
    }
    if (!RichText::fontAvailable()) {
        complain(QStringLiteral("orvanta-draw: the font \"DejaVu Sans\" is missing (package fonts-dejavu-core)"));
        return 1;
    }

    QFile file(options->input);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("%1: %2").arg(options->input, file.errorString()));
        return 1;
    }
    const QString source = QString::fromUtf8(file.readAll());

    QImage image;
    try {
        const scene::Scene scene = scene::parse(source);
        if (words) {
            QFile out(options->output);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || out.write(describe(scene).toUtf8() + '\n') < 0) {
                complain(QStringLiteral("%1: %2").arg(options->output, out.errorString()));
                return 1;
            }
            return 0;
        }
        double scale = options->scale;
        if (options->size) {
            if (scene.size.width() != scene.size.height()) {
                complain(QStringLiteral("%1:1: --size needs a square picture").arg(options->input));
                return 1;
            }
            scale = double(options->size) / scene.size.width();
        }
        image = render(scene, scale);
    } catch (const scene::Error &e) {
        complain(QStringLiteral("%1:%2: %3").arg(options->input).arg(e.line()).arg(QString::fromUtf8(e.what())));
        return 1;
    }

    if (options->colours)
        image = reduceColours(image, options->colours);

    if (jpeg) {
        const QString failure = writeJpeg(image, options->output, jpegQuality);
        if (!failure.isEmpty()) {
            complain(QStringLiteral("%1: %2").arg(options->output, failure));
            return 1;
        }
    } else if (!image.save(options->output, "PNG")) {
        complain(QStringLiteral("%1: cannot write the PNG file").arg(options->output));
        return 1;
    }
    return 0;
}
