// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-course-books CONTENT BOOKS CHECKS
// orvanta-course-books --check BOOKS CHECKS STAMP
//
// Makes the course books from the built content folder CONTENT: the
// workbook, the teacher's guide and the 84 cards, as A4 PDF files in
// BOOKS, and for each book the lines its pages must show (BOOK.required,
// one a line) in CHECKS. With --check, reads the books back and checks
// them (book_check.h); when they pass, or cannot be read back for want of
// Poppler, writes STAMP.
#include "book_check.h"
#include "book_pages.h"

#include "course/book_outline.h"
#include "course/course_books.h"
#include "gui/model_canvas.h"
#include "gui/standard_card.h"
#include "model/notation.h"
#include "training/problem_set.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

using namespace orvanta;

// The model drawn as «Модель задачи» and the hand-in draw it, at twice the
// size for paper.
QImage modelPicture(const QString &text)
{
    // The canvas is never shown: it is sized to its own hint and rendered straight into the image.
    // This needs the QApplication that main creates.
    ModelCanvas canvas(text);
    canvas.resize(canvas.sizeHint());
    canvas.setModel(model::readModel(text).model);
    // Twice the pixels with a device pixel ratio of 2 keeps the logical size while doubling the
    // detail. The ratio must be set before rendering, or the drawing would fill only a quarter of
    // the image.
    QImage image(canvas.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    canvas.render(&image);
    return image;
}

// A Su-Field triangle as the legend draws it, its places left empty: the
// field on top, the product below left, the tool below right.
QImage emptyTriangle()
{
    // Logical size; the image has 640 by 400 pixels. All coordinates below are logical ones.
    const QSize size(320, 200);
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF box(76, 34);
    const QPointF field(160, 38), product(62, 150), tool(258, 150);
    // Turns a centre into its box: the field at (160, 38) takes x 122 to 198 and y 21 to 55.
    const auto place = [&](QPointF centre) { return QRectF(centre - QPointF(box.width() / 2, box.height() / 2), box); };
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1.2, Qt::DashLine));
    // The offsets are half the box, 38 across and 17 down, so the dashed lines end on the edges of
    // the boxes: this one runs from (190, 55) under the field to (238, 133) on top of the tool.
    p.drawLine(field + QPointF(30, 17), tool + QPointF(-20, -17));
    p.drawLine(tool - QPointF(38, 0), product + QPointF(38, 0));
    p.drawLine(field + QPointF(-30, 17), product + QPointF(20, -17));
    p.setPen(QPen(Qt::black, 1.4));
    for (QPointF centre : {field, product, tool})
        p.drawRoundedRect(place(centre), 5, 5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(0x55, 0x55, 0x55));
    // The field's label fits above its box, which begins at y = 21; the other two start at 170,
    // just below boxes that end at 167.
    p.drawText(QRectF(0, 0, size.width(), 20), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("поле П"));
    p.drawText(QRectF(product.x() - 60, 170, 120, 20), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("изделие В1"));
    p.drawText(QRectF(tool.x() - 60, 170, 120, 20), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("инструмент В2"));
    return image;
}

// h1 and h2 also feed the printed contents, which list heading levels 1 and 2; h3 stays out of
// them. Changing sizes here moves page breaks, and the contents follow because they are computed
// from the layout.
const QString BookStyle
    = QStringLiteral("body { font-family: 'DejaVu Sans'; font-size: 10pt; } "
                     "p { margin-top: 0; margin-bottom: 5px; } "
                     "li { margin-bottom: 3px; } "
                     "h1 { font-size: 17pt; margin-top: 0; margin-bottom: 8px; } "
                     "h2 { font-size: 13pt; margin-top: 14px; margin-bottom: 5px; } "
                     "h3 { font-size: 11pt; margin-top: 12px; margin-bottom: 4px; color: #333366; } "
                     ".summary { color: #444444; } "
                     ".exercise { margin-top: 8px; } "
                     ".label { color: #555555; font-size: 9pt; }");

// Turns a book's parts into documents ready for writeBookPdf, which then owns nothing: the
// documents stay with the returned PrintedBook. Picture problems are appended to failures and do
// not stop the book.
course_books::PrintedBook printed(const course::Book &book, const course::CourseContent &content, QStringList &failures)
{
    course_books::PrintedBook out;
    out.title = book.title;
    out.subtitle = QStringLiteral("Орванта. Стандарты на решение изобретательских задач");
    // Each model is drawn once, at its index in book.models; the HTML refers to it by that index
    // as model-0, model-1 and so on.
    QList<QImage> models;
    for (const QString &text : book.models)
        models << modelPicture(text);
    const QImage triangle = emptyTriangle();
    for (const course::BookPart &part : book.parts) {
        // A part with a card index of 0 or more is a standard's card, built from the reference
        // text at that position in content.standards; its html is not used. Other parts are made
        // from their HTML.
        if (part.card >= 0) {
            QStringList pictureFailures;
            const QList<QImage> pictures = cardPictures(part.card, &pictureFailures);
            failures << pictureFailures;
            out.parts.push_back(standardCardDocument(content.standards.at(part.card), pictures));
            continue;
        }
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultStyleSheet(BookStyle);
        for (int n = 0; n < models.size(); ++n) {
            // The quotes are part of the search, so "model-1" is not found in a part that only
            // uses "model-10".
            if (part.html.contains(QStringLiteral("\"model-%1\"").arg(n)))
                document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("model-%1").arg(n)),
                                      models.at(n));
        }
        document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("empty-triangle")), triangle);
        // Comes after the style sheet and the pictures: the style sheet works only on HTML set
        // later, and the image names must resolve when the document is laid out.
        document->setHtml(part.html);
        out.parts.push_back(std::move(document));
    }
    return out;
}

} // namespace

// Reads the books back: no window system is needed.
int checkMain(int argc, char **argv)
{
    // main calls this only with exactly five arguments, so indices 2 to 4 exist.
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QString note;
    const QStringList faults = course_books::checkBooks(arguments[2], arguments[3], &note);
    // The note goes to standard output and leaves the result a success; only faults lead to exit
    // code 1.
    if (!note.isEmpty())
        std::printf("%s\n", qPrintable(note));
    for (const QString &fault : faults)
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    if (!faults.isEmpty())
        return 1;
    // Opening the file is enough to create the stamp, and nothing is written into it. With faults
    // this point is not reached, so no stamp is made.
    QFile stamp(arguments[4]);
    return stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) ? 0 : 1;
}

// Exit codes: 0 when all went well, 1 for any failure, 2 for wrong usage.
int main(int argc, char **argv)
{
    // Decided before a QApplication exists, since creating one would require a window system
    // platform.
    if (argc == 5 && qstrcmp(argv[1], "--check") == 0)
        return checkMain(argc, argv);
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr,
                     "usage: orvanta-course-books CONTENT BOOKS CHECKS\n"
                     "       orvanta-course-books --check BOOKS CHECKS STAMP\n");
        return 2;
    }
    // Both folders are made absolute before the working folder changes; otherwise a relative BOOKS
    // would end up inside CONTENT.
    const QString books = QFileInfo(arguments[2]).absoluteFilePath();
    const QString checks = QFileInfo(arguments[3]).absoluteFilePath();
    // The readers below are not told where CONTENT is, so the working folder has to be set before
    // them.
    if (!QDir::setCurrent(arguments[1])) {
        std::fprintf(stderr, "%s: no such content folder\n", qPrintable(arguments[1]));
        return 1;
    }
    QDir().mkpath(books);
    QDir().mkpath(checks);

    course::CourseContent content;
    QStringList failures;
    // Texts with an entry are appended in the order they are read, and the cards later pick them
    // by position. A text that failed is noted but still appended, so the ones after it do not
    // shift.
    for (const ReferenceText &text : readReferenceTexts()) {
        if (!text.failure.isEmpty())
            failures << text.path + QStringLiteral(": ") + text.failure;
        if (text.entry >= 0)
            content.standards << text;
        else
            content.introduction = text.lines;
    }
    const training::ProblemSet set = training::readProblemSet(training::ProblemFolder);
    // Findings make the run fail at the end, but the books are still made from the problems that
    // were read.
    for (const training::Finding &finding : set.findings)
        failures << finding.toString();
    content.problems = set.problems;

    const QList<course::CourseBook> files = course::courseBooks();
    for (const course::CourseBook &file : files) {
        course::Book book;
        switch (file.kind) {
        case course::BookKind::Workbook:
            book = course::workbook(content);
            break;
        case course::BookKind::TeacherGuide:
            book = course::teacherGuide(content);
            break;
        case course::BookKind::Cards:
            book = course::cardBook(content);
            break;
        }
        course_books::PrintedBook pages = printed(book, content, failures);
        const QString name = QFileInfo(file.file).fileName();
        const int count = course_books::writeBookPdf(pages, QDir(books).filePath(name),
                                                     QStringLiteral("Орванта %1").arg(QStringLiteral(ORVANTA_VERSION)));
        // No list is written for a book that could not be saved, and the loop goes on with the
        // next one.
        if (count == 0) {
            failures << QDir(books).filePath(name) + QStringLiteral(": cannot be written");
            continue;
        }
        // Named after the PDF, as x.pdf and x.required, because checkBooks finds the book from the
        // list's name.
        QFile required(QDir(checks).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".required")));
        if (!required.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || required.write((book.required.join(u'\n') + u'\n').toUtf8()) < 0)
            failures << required.fileName() + QStringLiteral(": cannot be written");
        std::printf("%s: %d pages\n", qPrintable(name), count);
    }
    // Failures are gathered through the whole run and shown together. Any one of them gives exit
    // code 1, even when every PDF has been written.
    for (const QString &failure : failures)
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}
