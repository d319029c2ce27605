// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta {

// One text of the reference: a standard's description or the introduction.
struct ReferenceText {
    // The standard's row in the catalogue, from 0; -1 for the introduction.
    int entry = -1;
    // "1.1.1" for a standard, empty for the introduction.
    QString code;
    // The catalogue's title of the standard, or the introduction's heading.
    QString title;
    // The file it comes from, relative to the content folder.
    QString path;
    // Its lines; empty when the file could not be read.
    QStringList lines;
    // Why the file could not be read, as the catalogue reports it; empty
    // when it was read.
    QString failure;
};

// The 84 descriptions in catalogue order, then the introduction, read from
// the current directory as the catalogue reads them.
QList<ReferenceText> readReferenceTexts();

// The texts of the catalogue's standards, without reading anything: the
// code, title and path of each, and of the introduction last.
QList<ReferenceText> referenceTextsUnread();

// Reads one text's file into it, or notes why it cannot be read.
void readReferenceText(ReferenceText &text);

// The standard codes of the catalogue's 84 rows: "1.1.1" ... "5.5.3".
QStringList catalogueCodes();

// The catalogue row from 0 of a code such as "2.4.10" (a trailing point is
// allowed: "2.4.10."); -1 when no standard has it.
int entryOfCode(QString code);

// The catalogue's title of a row, without its number.
QString titleOfEntry(int entry);

} // namespace orvanta

namespace orvanta {

// The illustration files the catalogue shows for a row, in the order of
// its «Рис» cycle: risunok/1_1_1_1.jpg, risunok/1_1_1_2.jpg, ...; none for
// a standard the catalogue shows with the blank picture.
QStringList illustrationFiles(int entry);

} // namespace orvanta
