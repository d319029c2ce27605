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

// Command-line program that reads one scene file and writes it as JPEG, PNG or descriptive text,
// each output chosen by its file ending. main checks the arguments and file endings before it
// reads anything, then parses the scene, renders it at the requested scale and, for a twin, again
// at double scale. Colour reduction and the writing of pictures come after both renders. Exit
// status 2 stands for unusable arguments and 1 for a failure in the work itself.
constexpr int jpegQuality = 92;

const char usage[] = "usage: orvanta-draw [--scale S] [--size N] [--colors 256] [--twin OUTPUT] INPUT.scene\n"
                     "                    OUTPUT.(jpg|png|txt)...\n";

struct Options {
    int scale = 1;
    // Zero means not given; positiveInt accepts nothing below 1, so the two cannot be confused.
    int size = 0;
    int colours = 0;
    QString input;
    QStringList outputs;
    // Drawn again at twice the scale, for screens of twice the density.
    QString twin;
};

// Qt's own chatter (for instance about a missing runtime directory) would only
// clutter the build log; real failures are reported by this program itself.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void complain(const QString &message) { std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData()); }

// Leaves out untouched on failure. Text that is empty, not a number or too large for an int fails
// through ok.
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
    // Needed because scale is 1 by default: without the flag, an explicit "--scale 1" beside
    // --size would go unnoticed.
    bool scaleGiven = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        // value() yields an empty string past the end of the list, so an option given last without
        // its value ends in the problem message of its branch.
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
        } else if (a == u"--twin") {
            if (value.isEmpty())
                problem = QStringLiteral("--twin wants the file to draw the picture into at twice the scale");
            o.twin = value;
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
    // At least an input and one output are needed. No message is printed here, since main shows
    // the usage text for each empty result.
    if (files.size() < 2)
        return std::nullopt;
    o.input = files.takeFirst();
    o.outputs = files;
    return o;
}

enum class Kind { Jpeg, Png, Words, Unknown };

// Goes by the ending alone, in upper or lower case: "A.JPG" is Jpeg.
Kind kindOf(const QString &file)
{
    const QString lower = file.toLower();
    if (lower.endsWith(u".jpg") || lower.endsWith(u".jpeg"))
        return Kind::Jpeg;
    if (lower.endsWith(u".png"))
        return Kind::Png;
    if (lower.endsWith(u".txt"))
        return Kind::Words;
    return Kind::Unknown;
}

bool writeWords(const scene::Scene &scene, const QString &output)
{
    QFile out(output);
    // The order matters: the description is made and written once the file is open, and
    // errorString() then belongs to whichever step failed.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(describe(scene).toUtf8() + '\n') < 0) {
        complain(QStringLiteral("%1: %2").arg(output, out.errorString()));
        return false;
    }
    return true;
}

// Any kind but Jpeg is saved as PNG, so callers must filter out Words and Unknown beforehand.
bool writePicture(const QImage &image, Kind kind, const QString &output)
{
    if (kind == Kind::Jpeg) {
        const QString failure = writeJpeg(image, output, jpegQuality);
        if (!failure.isEmpty()) {
            complain(QStringLiteral("%1: %2").arg(output, failure));
            return false;
        }
    } else if (!image.save(output, "PNG")) {
        complain(QStringLiteral("%1: cannot write the PNG file").arg(output));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs inside the build, where there may be no display at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object, so that messages from its start-up are filtered
    // too.
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);

    const auto options = parseArguments(QCoreApplication::arguments());
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    // Checked for all outputs up front, so a wrong ending in the last one does not leave the
    // earlier ones written.
    for (const QString &output : options->outputs) {
        if (kindOf(output) == Kind::Unknown) {
            complain(QStringLiteral("orvanta-draw: the output must end in .jpg, .jpeg, .png or .txt"));
            return 2;
        }
    }
    // The twin is a picture at another scale, so a .txt ending is refused for it below.
    const Kind twinKind = options->twin.isEmpty() ? Kind::Unknown : kindOf(options->twin);
    if (!options->twin.isEmpty() && twinKind != Kind::Jpeg && twinKind != Kind::Png) {
        complain(QStringLiteral("orvanta-draw: the twin must end in .jpg, .jpeg or .png"));
        return 2;
    }
    // Has to come after the QGuiApplication, as Qt's font database needs one.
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

    // The picture at each scale asked for, drawn once whatever the outputs.
    QImage image;
    QImage twin;
    try {
        const scene::Scene scene = scene::parse(source);
        double scale = options->scale;
        if (options->size) {
            // One number sets both sides, which works only when they are equal.
            if (scene.size.width() != scene.size.height()) {
                complain(QStringLiteral("%1:1: --size needs a square picture").arg(options->input));
                return 1;
            }
            // May be fractional: size 48 for a scene 32 wide gives a scale of 1.5.
            scale = double(options->size) / scene.size.width();
        }
        for (const QString &output : options->outputs) {
            if (kindOf(output) == Kind::Words) {
                if (!writeWords(scene, output))
                    return 1;
            } else if (image.isNull()) {
                // Rendered when the first picture output is met and reused for the others. If all
                // outputs are text, image stays null and the later steps pass over it.
                image = render(scene, scale);
            }
        }
        // Rendered anew rather than enlarged, so lines and text are laid out for the doubled
        // scale.
        if (!options->twin.isEmpty())
            twin = render(scene, 2 * scale);
    } catch (const scene::Error &e) {
        // Catches errors from parsing as well as from rendering, for instance a text that does not
        // fit, and reports them with the scene's line number.
        complain(QStringLiteral("%1:%2: %3").arg(options->input).arg(e.line()).arg(QString::fromUtf8(e.what())));
        return 1;
    }

    // Picture and twin get separate palettes, each cut from its own pixels. The reduced image is
    // what a JPEG output receives as well.
    if (options->colours) {
        if (!image.isNull())
            image = reduceColours(image, options->colours);
        if (!twin.isNull())
            twin = reduceColours(twin, options->colours);
    }
    for (const QString &output : options->outputs) {
        const Kind kind = kindOf(output);
        if (kind != Kind::Words && !writePicture(image, kind, output))
            return 1;
    }
    if (!twin.isNull() && !writePicture(twin, twinKind, options->twin))
        return 1;
    return 0;
}
