// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small content that the tests make themselves: JPEG pictures of every
// colour space, texts in code page 1251, a content folder to run in.

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace fixtures {

// The arguments of a window test that runs on Qt's offscreen platform,
// given a screen of this size: a "-platform offscreen:configfile=…" after
// the test's own arguments, which wins over a "-platform offscreen" among
// them (as the Windows build's runner passes it) and over the variable
// QT_QPA_PLATFORM=offscreen. On any other platform the arguments are the
// test's own.
class OffscreenScreen {
public:
    OffscreenScreen(int argc, char *argv[], const QRect &screen);
    int &argc() { return argc_; }
    char **argv() { return pointers_.data(); }

private:
    QTemporaryDir dir_{QStringLiteral("offscreen-screen-XXXXXX")};
    QList<QByteArray> arguments_;
    std::vector<char *> pointers_;
    int argc_ = 0;
};

enum class JpegKind { Rgb, Gray, Cmyk, AdobeCmyk, Progressive };

// Encodes `image` as a JPEG of the given kind.
QByteArray jpeg(const QImage &image, JpegKind kind = JpegKind::Rgb, int quality = 90);

// A picture filled with one colour.
QByteArray solidJpeg(int width, int height, QColor color, JpegKind kind = JpegKind::Rgb);

// Rewrites the size in a JPEG's frame header, leaving the data as they are.
QByteArray withClaimedSize(QByteArray jpegBytes, int width, int height);

// Where the n-th (from 1) segment with this marker starts.
qsizetype markerOffset(const QByteArray &jpegBytes, unsigned char marker, int n);

QByteArray cp1251(const QString &text);

void writeFile(const QString &path, const QByteArray &bytes);

// Runs `work` while no file may grow beyond `bytes`, as if the disk were
// full there: a write past it is cut short. False, with nothing run, where
// the limit cannot be set this way (Linux only).
bool underFileSizeLimit(qint64 bytes, const std::function<void()> &work);

// A temporary folder with STANDART and risunok that is the current
// directory while the object lives.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();

    QString path(const QString &relative) const { return dir_.filePath(relative); }
    void write(const QString &relative, const QByteArray &bytes) const;
    void remove(const QString &relative) const;

    // Every file the program can ask for, each a small valid one: the
    // descriptions name their file, the pictures have distinct colours.
    void fillComplete() const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The colour of the picture fixtures::ContentFolder writes at a path.
QColor colourFor(const QString &relativePath);

} // namespace fixtures
