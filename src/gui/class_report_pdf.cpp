// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/class_report_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace orvanta {

namespace {

// Both %1 marks take the tag and %2 the escaped text: cell("a<b") gives <td>a&lt;b</td>. The
// two-argument arg() fills them in one pass, so a "%1" typed in a student's file stays as it is.
QString cell(const QString &text, const char *tag = "td")
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

QString html(const training::ClassReport &report, const QString &folderName)
{
    QString page = QStringLiteral("<h2>Сводная таблица класса — %1</h2><p>%2</p>")
                       .arg(folderName.toHtmlEscaped(), report.summary().toHtmlEscaped());
    page += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    // The head's cells come from classReportColumns(), the body's from the seven fields listed
    // below; the two must keep the same number and order. QTextDocument repeats the rows inside
    // thead on each page the table runs over.
    for (const QString &column : training::classReportColumns())
        page += cell(column, "th");
    page += QStringLiteral("</tr></thead><tbody>");
    for (const training::ClassRow &row : report.rows) {
        page += QStringLiteral("<tr>");
        for (const QString &field :
             {row.student, row.problem, row.model, row.answers, row.recommendation, row.trainer, row.file})
            page += cell(field);
        page += QStringLiteral("</tr>");
    }
    page += QStringLiteral("</tbody></table>");
    if (!report.unread.isEmpty()) {
        page += QStringLiteral("<h3>Не прочитаны</h3><ul>");
        for (const training::UnreadFile &file : report.unread) {
            // The reason is escaped first and only then are its line breaks turned into <br>; the
            // other way round the tags would be escaped and printed as text.
            page += QStringLiteral("<li><b>%1</b>: %2</li>")
                        .arg(file.file.toHtmlEscaped(),
                             file.reason.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
        }
        page += QStringLiteral("</ul>");
    }
    return page;
}

} // namespace

QByteArray classReportPdf(const training::ClassReport &report, const QString &folderName, const QString &version)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and the writer before the buffer is read: the end of a
        // PDF is written only when painting on it finishes.
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 10),
                                         QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Сводная таблица класса — %1").arg(folderName));
        writer.setCreator(QStringLiteral("Орванта %1").arg(version));

        // A scalable font that PDF readers take as text.
        QFont font;
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        font.setPointSize(9);
        QTextDocument document;
        // Laid out for the writer, the text is measured at its 300 dots per inch; measured for the
        // screen, it would come out far too small on the page.
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(font);
        document.setHtml(html(report, folderName));

        QPainter painter(&writer);
        painter.setFont(font);
        const qreal width = writer.width();
        // The foot is two and a half lines of the 9-point font, so the font has to be set on the
        // painter before this. The text's page is shorter by as much, which keeps the table off
        // the page number.
        const qreal foot = 2.5 * painter.fontMetrics().height();
        const qreal height = writer.height() - foot;
        document.setPageSize(QSizeF(width, height));
        const int pages = document.pageCount();
        for (int page = 0; page < pages; ++page) {
            // The writer begins with a page already open, so a new one is asked for only between
            // pages.
            if (page > 0)
                writer.newPage();
            painter.save();
            // The document is one tall strip with page n starting at n × height. Shifting the
            // painter up by that much brings the slice to the top of the sheet, and the rectangle
            // clips off its neighbours. The painter is restored before the foot is drawn, since
            // the foot is placed in the sheet's own coordinates.
            painter.translate(0, -page * height);
            document.drawContents(&painter, QRectF(0, page * height, width, height));
            painter.restore();
            painter.drawText(QRectF(0, height, width, foot), Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages));
        }
    }
    return buffer.data();
}

} // namespace orvanta
