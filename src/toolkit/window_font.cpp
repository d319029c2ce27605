// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace tk {

namespace {

// The classic dialog font is not on a Linux desktop. Wine's "MS Sans
// Serif" has its metrics (the first question is 242 pixels wide at 8 pt,
// as the layout was drawn for) and Cyrillic letters, so the centred texts
// land where the layout puts them. Its letters are drawn for the classic
// pixel sizes only; on a denser screen Liberation Sans, whose letters are
// as wide (241 pixels for the same question), stays sharp. Windows has
// Arial in its place, of the same widths.
//
// A relative font file is looked for beside the program, where the
// Windows build puts it: that build holds no path of the machine it was
// built on.
const QString DenseFamily = QStringLiteral("Liberation Sans");

QString family()
{
    static const QString chosen = [] {
        if (qApp && qApp->devicePixelRatio() > 1.0)
            return DenseFamily;
        const QString file
            = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ORVANTA_UI_FONT_FILE));
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? DenseFamily : families.first();
    }();
    return chosen;
}

} // namespace

QFont windowFont(int pixelSize)
{
    QFont font;
    font.setFamilies({family(), QStringLiteral("Arial")});
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}

QFont windowFont(int pixelSize, qreal scale, int logicalDpi)
{
    if (scale == 1.0)
        return windowFont(pixelSize);
    QFont font = windowFont(pixelSize);
    font.setFamilies({DenseFamily, QStringLiteral("Arial")});
    // A point size, unlike a pixel size, may be a fraction.
    font.setPointSizeF(pixelSize * scale * 72.0 / logicalDpi);
    return font;
}

QFont windowFontFor(const QString &text, int pixelSize, qreal scale, const QPaintDevice *device)
{
    QFont font = windowFont(pixelSize, scale, device->logicalDpiY());
    if (scale == 1.0)
        return font;
    const qreal wanted = QFontMetricsF(windowFont(pixelSize)).horizontalAdvance(text) * scale;
    const qreal natural = QFontMetricsF(font, device).horizontalAdvance(text);
    if (wanted <= 0 || natural <= 0)
        return font;
    // The letters are widened by whole percents; what is left, less than
    // half a percent, goes into the spaces between them.
    font.setStretch(std::clamp(qRound(100 * wanted / natural), 1, 4000));
    const qreal stretched = QFontMetricsF(font, device).horizontalAdvance(text);
    if (stretched > 0)
        font.setLetterSpacing(QFont::PercentageSpacing, 100 * wanted / stretched);
    return font;
}

} // namespace tk
