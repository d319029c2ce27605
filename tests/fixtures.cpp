// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"

#include "jpeg_recipes.h"

#include "catalogue/catalogue_entries.h"
#include "readers/code_page_1251.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QTest>

#include <cstdio>
#include <jpeglib.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace orvanta;

namespace fixtures {

// Brings the source to packed RGB first, so that the row callback can read three bytes a pixel
// whatever format came in. The component count and colour space handed to compressRows must agree
// with what that callback writes: one, three or four samples a pixel.
QByteArray jpeg(const QImage &source, JpegKind kind, int quality)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const bool gray = kind == JpegKind::Gray;
    const bool cmyk = kind == JpegKind::Cmyk || kind == JpegKind::AdobeCmyk;
    const auto configure = [&](jpeg_compress_struct &info) {
        jpeg_set_quality(&info, quality, TRUE);
        if (kind == JpegKind::Progressive)
            jpeg_simple_progression(&info);
        // The two CMYK kinds differ in this marker and in the polarity of their samples; the two
        // must change together. Other kinds keep the library's setting.
        if (cmyk)
            info.write_Adobe_marker = kind == JpegKind::AdobeCmyk;
    };
    const auto row = [&](int y, unsigned char *samples) {
        const uchar *rgb = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int r = rgb[3 * x], g = rgb[3 * x + 1], b = rgb[3 * x + 2];
            if (gray) {
                samples[x] = uchar(qGray(r, g, b));
            } else if (cmyk) {
                // Black is taken out first and the other inks are scaled to what remains: RGB 200,
                // 100, 50 gives k 55, c 0, m 127, y 191. Pure black has k 255, where the scaling
                // would divide by zero, so its other inks are set to 0.
                const int k = 255 - std::max({r, g, b});
                const int c = k == 255 ? 0 : (255 - r - k) * 255 / (255 - k);
                const int m = k == 255 ? 0 : (255 - g - k) * 255 / (255 - k);
                const int yy = k == 255 ? 0 : (255 - b - k) * 255 / (255 - k);
                const int values[4] = {c, m, yy, k};
                for (int i = 0; i < 4; ++i)
                    samples[4 * x + i] = uchar(kind == JpegKind::AdobeCmyk ? 255 - values[i] : values[i]);
            } else {
                samples[3 * x] = uchar(r);
                samples[3 * x + 1] = uchar(g);
                samples[3 * x + 2] = uchar(b);
            }
        }
    };
    return compressRows(image.width(), image.height(),
                        gray       ? 1
                            : cmyk ? 4
                                   : 3,
                        gray       ? JCS_GRAYSCALE
                            : cmyk ? JCS_CMYK
                                   : JCS_RGB,
                        configure, row);
}

QByteArray solidJpeg(int width, int height, QColor color, JpegKind kind)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return jpeg(image, kind);
}

// Changes only the dimensions in the first frame header and leaves the compressed data as it was,
// so the header can claim a size the picture does not have. Ends the program when no header is
// found.
QByteArray withClaimedSize(QByteArray bytes, int width, int height)
{
    for (qsizetype i = 2; i + 9 < bytes.size(); ++i) {
        const auto marker = uchar(bytes[i + 1]);
        // C4, C8 and CC lie within the range of frame markers but do not start a frame.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (uchar(bytes[i]) == 0xFF && frameHeader) {
            // After the marker come two length bytes and the precision, then height before width,
            // high byte first: 300 is written as 01 2C. Only the low 16 bits of each size are
            // kept.
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height & 0xFF);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width & 0xFF);
            return bytes;
        }
    }
    qFatal("no frame header");
}

// Finds the offset of the FF byte of the n-th such marker, counting from 1. Whole segments are
// jumped over, so marker-like bytes inside one, such as an embedded thumbnail, are not counted.
qsizetype markerOffset(const QByteArray &bytes, unsigned char marker, int n)
{
    const auto at = [&](qsizetype i) { return uchar(bytes[i]); };
    qsizetype i = 2;
    while (i + 3 < bytes.size()) {
        if (at(i) != 0xFF) {
            ++i; // entropy-coded data
            continue;
        }
        const uchar code = at(i + 1);
        // A stuffed zero, a fill byte and the restart markers carry no length to jump by. Moving
        // one byte lets the second FF of a pair be tried as the start of a marker.
        if (code == 0x00 || code == 0xFF || (code >= 0xD0 && code <= 0xD7)) {
            ++i;
            continue;
        }
        if (code == marker && --n == 0)
            return i;
        // The stored length includes its own two bytes but not the marker: a length of 17 moves on
        // by 19.
        i += 2 + ((at(i + 2) << 8) | at(i + 3));
    }
    qFatal("marker not found");
}

// The reverse of the program's own table: Qt's encoder does not know code
// page 1251 where Qt has no ICU (Windows).
QByteArray cp1251(const QString &text)
{
    // Built once, on the first call. Should two bytes stand for the same character, the later one
    // is kept.
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> reverse;
        for (int byte = 0; byte < 256; ++byte)
            reverse.insert(readers::codePage1251Character(static_cast<unsigned char>(byte)), char(byte));
        return reverse;
    }();
    QByteArray encoded;
    encoded.reserve(text.size());
    for (const QChar c : text) {
        const auto found = bytes.constFind(c.unicode());
        if (found == bytes.constEnd())
            qFatal("U+%04X is not in code page 1251", c.unicode());
        encoded.append(*found);
    }
    return encoded;
}

// Replaces what the file held. Its folder must already exist, as opening a file does not create
// one.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Returns whether the work was run: false when the limit cannot be read or set, and on other
// systems. The limit holds for the whole process, so it also affects files written by other
// threads meanwhile.
bool underFileSizeLimit(qint64 bytes, const std::function<void()> &work)
{
#ifdef Q_OS_LINUX
    rlimit was{};
    if (getrlimit(RLIMIT_FSIZE, &was) != 0)
        return false;
    // Only the soft limit is lowered. The hard one stays, which lets the process raise the soft
    // limit back without privileges.
    rlimit limit = was;
    limit.rlim_cur = rlim_t(bytes);
    // Past the limit a write is cut short (or fails with EFBIG) instead of
    // the process being ended by SIGXFSZ.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::signal(SIGXFSZ, handler);
        return false;
    }
    work();
    // The limit goes back before the signal handler; in the other order a write in between could
    // still end the process.
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, handler);
    return true;
#else
    Q_UNUSED(bytes);
    Q_UNUSED(work);
    return false;
#endif
}

// The previous folder is remembered before the change, and relative paths then resolve inside the
// temporary one.
ContentFolder::ContentFolder() : previous_(QDir::currentPath())
{
    QDir(dir_.path()).mkpath(QStringLiteral("STANDART"));
    QDir(dir_.path()).mkpath(QStringLiteral("risunok"));
    QDir::setCurrent(dir_.path());
}

// Runs before the members are destroyed, so the process has left the temporary folder by the time
// dir_ goes.
ContentFolder::~ContentFolder() { QDir::setCurrent(previous_); }

void ContentFolder::write(const QString &relative, const QByteArray &bytes) const { writeFile(path(relative), bytes); }

void ContentFolder::remove(const QString &relative) const { QFile::remove(path(relative)); }

// The same path gives the same colour, so a test can work out which picture it was given. Each
// channel keeps the top two bits of a hash byte, plus 32: B7 becomes 128, then 160. With four
// levels a channel there are 64 colours, so different paths may share one.
QColor colourFor(const QString &relativePath)
{
    const QByteArray hash = QCryptographicHash::hash(relativePath.toUtf8(), QCryptographicHash::Md5);
    // Far enough apart that JPEG's rounding cannot make two alike.
    return QColor((uchar(hash[0]) & 0xC0) + 32, (uchar(hash[1]) & 0xC0) + 32, (uchar(hash[2]) & 0xC0) + 32);
}

void ContentFolder::fillComplete() const
{
    write(QStringLiteral("STANDART/введение.txt"), cp1251(QStringLiteral("Введение\r\nВторая строка")));
    write(QStringLiteral("risunok/0_0_0_0.jpg"), solidJpeg(316, 120, colourFor(QStringLiteral("risunok/0_0_0_0.jpg"))));
    for (const QString &entry : catalogueEntries()) {
        if (entry.trimmed().isEmpty())
            continue;
        // An entry starting "1.2.3. " gives "1.2.3.", then "1_2_3_", and chop drops the last mark
        // to leave 1_2_3. The code must therefore end in a dot and fit within nine characters.
        QString code = entry.left(9).section(u' ', 0, 0).replace(u'.', u'_');
        code.chop(1);
        write(QStringLiteral("STANDART/%1.txt").arg(code), cp1251(code));
        // Pictures go by the first five characters alone. Entries that share them write the same
        // files again with the same colours.
        const QString base = entry.left(5).replace(u'.', u'_');
        for (int n = 1; n <= 3; ++n) {
            const QString picture = QStringLiteral("risunok/%1_%2.jpg").arg(base).arg(n);
            write(picture, solidJpeg(32, 16, colourFor(picture)));
        }
    }
}

} // namespace fixtures

namespace fixtures {

OffscreenScreen::OffscreenScreen(int argc, char *argv[], const QRect &screen)
{
    for (int i = 0; i < argc; ++i)
        arguments_ << QByteArray(argv[i]);
    const int platform = int(arguments_.indexOf(QByteArray("-platform")));
    // Only the bare name "offscreen" counts as an argument; a value with options of its own is
    // left as given.
    const bool offscreen = qgetenv("QT_QPA_PLATFORM") == "offscreen"
        || (platform >= 0 && platform + 1 < arguments_.size() && arguments_[platform + 1] == "offscreen");
    if (offscreen && dir_.isValid()) {
        // Named relative to the current folder: the platform's options are
        // split at colons, and a Windows path has one after its drive.
        const QString config = QDir::current().relativeFilePath(dir_.filePath(QStringLiteral("screen.json")));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": %1, "y": %2, "width": %3, "height": %4,
                                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(screen.x())
                           .arg(screen.y())
                           .arg(screen.width())
                           .arg(screen.height())
                           .toUtf8());
            // Closing flushes the description to disk before the platform reads it. The option is
            // appended last because Qt takes the last -platform over earlier ones and over the
            // environment.
            file.close();
            arguments_ << QByteArray("-platform") << QByteArray("offscreen:configfile=") + QFile::encodeName(config);
        }
    }
    // The pointers reach into the byte arrays themselves, so they are taken only once the list is
    // complete; changing arguments_ later could leave them dangling. The closing null follows the
    // argv convention and is not counted in argc_.
    for (QByteArray &argument : arguments_)
        pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
    argc_ = int(arguments_.size());
}

} // namespace fixtures
