// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace course_books {

// Reads each book of BOOKS back with Poppler's pdftotext and checks it
// against CHECKS/<book>.required: every required line is in its text, and
// no word runs into the side margins of 2 cm or off the page (a picture, a
// table or a word too wide for the page; the page numbers lie in the foot).
// Returns
// the faults, one a line; without pdftotext, a note that nothing was
// checked and no fault.
QStringList checkBooks(const QString &books, const QString &checks, QString *note);

} // namespace course_books
