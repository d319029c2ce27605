#include "toolkit/window_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace tk {

namespace {

// The classic dialog font is not on a Linux desktop. Wine's scalable
// "MS Sans Serif" has its metrics (the first question is 242 pixels wide
// at 8 pt, as the layout was drawn for) and Cyrillic letters, so the
// centred texts land where the layout puts them.
QString family()
{
    static const QString chosen = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(ORVANTA_UI_FONT_FILE));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.first();
    }();
    return chosen;
}

} // namespace

QFont windowFont(int pixelSize)
{
    QFont font(family());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace tk
