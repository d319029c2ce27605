// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/picture_description.h"

#include "catalogue/catalogue_entries.h"
#include "catalogue/content_paths.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace orvanta {

QString describePictureFile(const QString &fileName, const QString &wordsBeside)
{
    // This test has to come first: 0_0_0_0 also fits the pattern below and would be described as
    // an illustration.
    if (fileName == BlankPicturePath)
        return QStringLiteral("Пустая панель рисунка");
    static const QRegularExpression illustration(QStringLiteral("^(\\d)_(\\d)_(\\d)_(\\d)$"));
    const auto match = illustration.match(QFileInfo(fileName).completeBaseName());
    // Each part is a single digit, so a name with a two-digit part, such as 2_4_10_1, gets the
    // general word.
    if (!match.hasMatch())
        return QStringLiteral("Рисунок");
    // The first three digits are the picture base and the fourth is the illustration's number:
    // 1_1_1_2 asks for the count of 1_1_1 and is described as number 2.
    const QString base = match.captured(1) + u'_' + match.captured(2) + u'_' + match.captured(3);
    const QString number = QStringLiteral("Рисунок %1 из %2 к стандарту %3.%4.%5.")
                               .arg(match.captured(4), illustrationCountOf(base), match.captured(1), match.captured(2),
                                    match.captured(3));
    // Line breaks and runs of blanks in the words become single blanks, so the description stays
    // on one line.
    const QString shows = wordsBeside.simplified();
    return shows.isEmpty() ? number : number + u' ' + shows;
}

QString wordsFileOf(const QString &pictureFile)
{
    const QFileInfo picture(pictureFile);
    // Only the last extension is replaced, and the folder is kept.
    return picture.path() + u'/' + picture.completeBaseName() + QStringLiteral(".txt");
}

QString describeLegend()
{
    return QStringLiteral("Обозначения вепольного анализа. Неполный веполь: одно вещество В1 с пунктирной стрелкой; "
                          "два вещества В1 и В2 с пунктирной двойной стрелкой (взаимодействие нужно, но поля нет); "
                          "вещество В1 и поле П с пунктирной стрелкой. "
                          "Полный веполь: треугольник, поле П вверху, вещества В1 и В2 внизу.");
}

} // namespace orvanta
