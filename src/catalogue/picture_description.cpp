#include "catalogue/picture_description.h"

#include "catalogue/catalogue_entries.h"
#include "content/content_paths.h"
#include "content/file_bytes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
// A few sentences; more is not a description.
constexpr qint64 MaxWordsBytes = 4096;
}

QString describePictureFile(const QString &fileName)
{
    if (fileName == content::BlankPicturePath)
        return QStringLiteral("Пустая панель рисунка");
    static const QRegularExpression illustration(QStringLiteral("^(\\d)_(\\d)_(\\d)_(\\d)$"));
    const auto match = illustration.match(QFileInfo(fileName).completeBaseName());
    if (!match.hasMatch())
        return QStringLiteral("Рисунок");
    const QString base = match.captured(1) + u'_' + match.captured(2) + u'_' + match.captured(3);
    const QString number = QStringLiteral("Рисунок %1 из %2 к стандарту %3.%4.%5.")
                               .arg(match.captured(4), IllustrationCountOf(base), match.captured(1),
                                    match.captured(2), match.captured(3));
    const QString shows = pictureInWords(fileName);
    return shows.isEmpty() ? number : number + u' ' + shows;
}

QString pictureInWords(const QString &fileName)
{
    // Beside each picture, in UTF-8; a picture without one is named only
    // by its number.
    const QFileInfo picture(fileName);
    const QString side = picture.path() + u'/' + picture.completeBaseName() + QStringLiteral(".txt");
    auto bytes = content::readFileBytes(side, MaxWordsBytes);
    if (!bytes.ok())
        return QString();
    return QString::fromUtf8(bytes.value()).simplified();
}

QString describeLegend()
{
    return QStringLiteral(
        "Обозначения вепольного анализа. Неполный веполь: одно вещество В1 с пунктирной стрелкой; "
        "два вещества В1 и В2 с двойной стрелкой; вещество В1 и поле П с пунктирной стрелкой. "
        "Полный веполь: треугольник, поле П вверху, вещества В1 и В2 внизу.");
}
