// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_pages.h"

#include "gui/saving.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>

namespace course_books {

namespace {

// Dots per inch of the PDF writer. Page geometry, document layout and painting all use these dots
// as their unit, so 2 cm comes to 2 / 2.54 * 300, about 236 dots.
constexpr int Resolution = 300;
constexpr qreal MarginCm = 2.0;

// One line of the contents. The page counts from the start of its own part, because the length of
// the contents and of the earlier parts is added only in contentsHtml.
struct Heading {
    int level = 1;
    QString text;
    int page = 0; // from 0, within its part
};

// The whole sheet and the text area within the margins, both in the writer's dots with the origin
// at the sheet's top left corner.
struct Geometry {
    QRectF page;
    QRectF body;
};

// Needs the writer's resolution and page layout to be set already. The layout has zero margins, so
// width and height cover the whole sheet and the margins are taken off here alone.
Geometry geometryOf(const QPdfWriter &writer)
{
    const qreal margin = MarginCm / 2.54 * Resolution;
    const QRectF page(0, 0, writer.width(), writer.height());
    return {page, page.adjusted(margin, margin, -margin, -margin)};
}

// Breaks the document into pages the size of the body. The writer as paint device makes point
// sizes come out in its dots, and the document's own margin is zero because the body already
// leaves room. Page counts and block positions hold for the PDF only after this call.
void layOut(QTextDocument &document, QPdfWriter &writer, const Geometry &geometry)
{
    document.documentLayout()->setPaintDevice(&writer);
    document.setDocumentMargin(0);
    document.setPageSize(geometry.body.size());
}

// Collects the non-blank headings of levels 1 and 2 in document order. The document must have been
// through layOut with the same geometry, since the page is worked out from the block's position.
QList<Heading> headingsOf(QTextDocument &document, const Geometry &geometry)
{
    QList<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 2 || block.text().trimmed().isEmpty())
            continue;
        // The layout is one tall column cut into slices of the body's height, so dividing gives
        // the page: with a body 3000 dots high, a heading at 7200 is on page 2 counted from 0, the
        // third.
        const qreal top = document.documentLayout()->blockBoundingRect(block).top();
        headings.append({level, block.text().simplified(), int(top / geometry.body.height())});
    }
    return headings;
}

// firstPages holds, for each part, the number of pages before it, and runs parallel to headings.
// With 13 pages before a part, a heading on its page 2 is printed as 13 + 2 + 1 = 16. Titles and
// headings are plain text, so they are escaped before going into the HTML.
QString contentsHtml(const PrintedBook &book, const QList<QList<Heading>> &headings, const QList<int> &firstPages)
{
    QString rows;
    for (int part = 0; part < headings.size(); ++part) {
        for (const Heading &heading : headings[part]) {
            rows += QStringLiteral("<tr><td%1>%2</td><td align=\"right\">%3</td></tr>")
                        .arg(heading.level == 2 ? QStringLiteral(" style=\"padding-left: 16px;\"")
                                                : QStringLiteral(" style=\"font-weight: bold;\""),
                             heading.text.toHtmlEscaped())
                        .arg(firstPages[part] + heading.page + 1);
        }
    }
    return QStringLiteral("<h1 class=\"title\">%1</h1><p class=\"subtitle\">%2</p><h3>Содержание</h3>"
                          "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">%3</table>")
        .arg(book.title.toHtmlEscaped(), book.subtitle.toHtmlEscaped(), rows);
}

const QString ContentsStyle = QStringLiteral("body { font-family: 'DejaVu Sans'; font-size: 9.5pt; } "
                                             "h1 { font-size: 20pt; margin-bottom: 4px; } "
                                             "h3 { font-size: 13pt; margin-top: 18px; } "
                                             ".subtitle { color: #555555; font-size: 11pt; }");

// Paints all pages of one laid-out document. pageNumber and firstPage are carried from call to
// call, so the numbering runs on from the contents through every part.
void paintPages(QTextDocument &document, QPainter &painter, QPdfWriter &writer, const Geometry &geometry,
                int &pageNumber, bool &firstPage)
{
    const int pages = document.pageCount();
    QFont numberFont(QStringLiteral("DejaVu Sans"));
    numberFont.setPointSizeF(9);
    for (int page = 0; page < pages; ++page) {
        // The writer already has its first page open when painting begins; calling newPage before
        // it would leave a blank sheet at the front.
        if (!firstPage)
            writer.newPage();
        firstPage = false;
        ++pageNumber;
        painter.save();
        // Moves the column up so that this page's slice starts at the body's top left corner.
        painter.translate(geometry.body.left(), geometry.body.top() - page * geometry.body.height());
        // Clipped at the page's foot and head, not at the right margin:
        // what runs past it shows, and the build's check finds it.
        // A line that starts on the page's last dot belongs to the next
        // page: drawn here too it would be hidden, but still in the text.
        const QRectF shown(-geometry.body.left(), page * geometry.body.height(), geometry.page.width(),
                           geometry.body.height() - 1);
        document.drawContents(&painter, shown);
        // Undoes the shift and the clipping, so that the number below is placed in sheet
        // coordinates.
        painter.restore();
        painter.setFont(numberFont);
        // A third of the way into the bottom margin, about 79 dots below the body.
        const qreal foot = geometry.body.bottom() + (geometry.page.bottom() - geometry.body.bottom()) / 3;
        painter.drawText(QRectF(geometry.body.left(), foot, geometry.body.width(), geometry.body.height() / 20),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(pageNumber));
    }
}

} // namespace

// Lays out the parts, fits the contents to them, then paints contents and parts into memory and
// writes the file in one go. The parts' documents are changed by the layout, which is why the book
// is not const.
int writeBookPdf(PrintedBook &book, const QString &path, const QString &creator)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int pageNumber = 0;
    {
        // The inner block ends the painter and then the writer before the buffer is read, because
        // the PDF is complete only once painting has ended.
        QPdfWriter writer(&buffer);
        writer.setTitle(book.title);
        writer.setCreator(creator);
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        const Geometry geometry = geometryOf(writer);

        QList<QList<Heading>> headings;
        QList<int> pageCounts;
        // The parts are laid out once, before the contents, which need their headings and page
        // counts. The same layout is painted later.
        for (const auto &part : book.parts) {
            layOut(*part, writer, geometry);
            headings << headingsOf(*part, geometry);
            pageCounts << part->pageCount();
        }
        // The contents come first; their own length moves every page after
        // them, so they are laid out until that length holds.
        QTextDocument contents;
        // A default style sheet affects only HTML set after it, so it has to come before the loop.
        contents.setDefaultStyleSheet(ContentsStyle);
        int contentsPages = 1;
        for (int attempt = 0; attempt < 4; ++attempt) {
            QList<int> firstPages;
            int next = contentsPages;
            for (int count : pageCounts) {
                // A running sum: with 2 contents pages and parts of 5 and 3 pages, the parts start
                // after 2 and 7 pages.
                firstPages << next;
                next += count;
            }
            contents.setHtml(contentsHtml(book, headings, firstPages));
            layOut(contents, writer, geometry);
            // The guess starts at one page. If the contents take two, the second attempt numbers
            // everything from two and stops when the length agrees. The limit of four attempts
            // keeps a length that flips back and forth from looping forever.
            if (contents.pageCount() == contentsPages)
                break;
            contentsPages = contents.pageCount();
        }

        QPainter painter(&writer);
        bool firstPage = true;
        paintPages(contents, painter, writer, geometry, pageNumber, firstPage);
        for (const auto &part : book.parts)
            paintPages(*part, painter, writer, geometry, pageNumber, firstPage);
    }
    // A non-empty result is taken as a failed write and becomes 0, which the caller tells apart
    // from a page count.
    if (!orvanta::writeWholeFile(path, buffer.data()).isEmpty())
        return 0;
    return pageNumber;
}

} // namespace course_books
