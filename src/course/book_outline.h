// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference/reference_pack.h"
#include "training/problem.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta::course {

// What the books are made of: the 84 descriptions and the introduction as
// the reference reads them, and the training problems in their order.
struct CourseContent {
    QList<ReferenceText> standards; // in catalogue order
    QStringList introduction; // its lines, the problems at its end included
    QList<training::Problem> problems;
};

// A part of a book: it starts on a new page. Its HTML names its pictures
// by `src`: "model-N" is the book's model N drawn, "empty-triangle" a Su-Field
// triangle with empty places to fill in. A card is a standard's row: the
// card printed for it (the reference's card) is the part.
struct BookPart {
    QString html;
    int card = -1;
    bool operator==(const BookPart &) const = default;
};

// What a book holds, in words: its title, the headings its contents list
// (a heading of the second level indented by two blanks), how many models
// it draws, and the lines each printed copy must show.
struct BookView {
    QString title;
    QStringList headings;
    int models = 0;
    QStringList required;
    bool operator==(const BookView &) const = default;
    QString toString() const;
};

struct Book {
    QString title;
    QList<BookPart> parts;
    // The model lines the parts draw, by number.
    QStringList models;
    // Text each printed copy must show, such as each group's heading: the
    // build reads the PDF back and looks for them.
    QStringList required;

    BookView view() const;
};

// The student's workbook: how models are written, then for each group of
// each class the rule of each of its standards, a standard's model drawn,
// one worked example with its models drawn, two exercises from the problem
// bank with room to write and an empty Su-Field triangle to fill in; the
// glossary at the end.
Book workbook(const CourseContent &content);

// The teacher's guide: every problem's key (the model, each question with
// its answer and reasoning, the recommendation, the solution), the common
// mistakes question by question, the question tree's quirks and the
// «Не путать» notes of the descriptions.
Book teacherGuide(const CourseContent &content);

// The 84 cards, one part each, in catalogue order.
Book cardBook(const CourseContent &content);

// The group a problem teaches: that of the first standard its solution
// names ("2.4"); empty when it names none.
QString taughtGroup(const training::Problem &problem);

// The paragraphs of the introduction's numbered section (1 to 7), without
// its heading and empty lines.
QStringList introductionSection(const QStringList &introduction, int number);

} // namespace orvanta::course
