// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTextDocument;

namespace course_books {

// A book laid out on A4 with margins of 2 cm: a contents page first, each
// part from a new page, every page numbered at its foot. The contents list
// the parts' headings of the first and second level with their pages.
struct PrintedBook {
    QString title;
    QString subtitle;
    std::vector<std::unique_ptr<QTextDocument>> parts;
};

// Writes the book as a PDF file; returns the number of pages, or 0 when
// the file could not be written.
int writeBookPdf(PrintedBook &book, const QString &path, const QString &creator);

} // namespace course_books
