// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace orvanta::course {

// The folder of the course books in the content folder.
inline const QString BookFolder = QStringLiteral("KURS");

enum class BookKind { Workbook, TeacherGuide, Cards };

// A course book as the menu offers it: its title and its file, relative to
// the content folder ("KURS/rabochaya-tetrad.pdf").
struct CourseBook {
    BookKind kind = BookKind::Workbook;
    QString title;
    QString file;
    bool operator==(const CourseBook &) const = default;
};

// The three books, in the menu's order.
QList<CourseBook> courseBooks();

// The books missing from a content folder, by title; empty when all are
// there.
QStringList missingBooks(const QString &contentFolder);

} // namespace orvanta::course
