// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/course_books.h"

#include <QDir>
#include <QFileInfo>

namespace orvanta::course {

// Lists the course's three PDF books and tells which of them a content folder lacks. The check
// walks the same list, so a book added to it is looked for too, at its path relative to that
// folder.
QList<CourseBook> courseBooks()
{
    // Latin file names: an archive or installer carries them unchanged on
    // any system.
    const auto in = [](const char *name) { return BookFolder + u'/' + QLatin1StringView(name); };
    return {{BookKind::Workbook, QStringLiteral("Рабочая тетрадь"), in("rabochaya-tetrad.pdf")},
            {BookKind::TeacherGuide, QStringLiteral("Пособие преподавателя"), in("posobie-prepodavatelya.pdf")},
            {BookKind::Cards, QStringLiteral("Карточки стандартов"), in("kartochki-standartov.pdf")}};
}

QStringList missingBooks(const QString &contentFolder)
{
    QStringList missing;
    for (const CourseBook &book : courseBooks()) {
        // A directory of that name counts as missing too.
        if (!QFileInfo(QDir(contentFolder).filePath(book.file)).isFile())
            missing << book.title;
    }
    return missing;
}

} // namespace orvanta::course
