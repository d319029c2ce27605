// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/standard_card.h"

#include "gui/saving.h"

#include "readers/picture_file.h"
#include "readers/picture_twin.h"
#include "reference/standards_map.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace orvanta {

namespace {

// The words that open a part of a description, set in bold on the card.
const QStringList PartOpenings = {QStringLiteral("Когда применять."), QStringLiteral("Что делать."),
                                  QStringLiteral("Модель."),          QStringLiteral("Было:"),
                                  QStringLiteral("Стало:"),           QStringLiteral("Связанные стандарты:")};

// Turns one line of a description into a paragraph, its opening words in bold if it has any. Both
// halves are escaped separately, so that a < in the text stays a character and the tags stay tags.
QString paragraphHtml(const QString &line)
{
    for (const QString &opening : PartOpenings) {
        if (line.startsWith(opening))
            return QStringLiteral("<p><b>%1</b>%2</p>")
                .arg(opening.toHtmlEscaped(), line.mid(opening.size()).toHtmlEscaped());
    }
    // «Пример 1.» and the like.
    if (line.startsWith(QStringLiteral("Пример"))) {
        const qsizetype end = line.indexOf(u'.');
        // The limit keeps the bold to a short label. In «Пример 1. Текст» the point is at 8, so
        // «Пример 1.» is bold; a sentence that merely begins with the word has its first point
        // further on and stays plain.
        if (end > 0 && end < 12)
            return QStringLiteral("<p><b>%1</b>%2</p>")
                .arg(line.left(end + 1).toHtmlEscaped(), line.mid(end + 1).toHtmlEscaped());
    }
    return QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
}

const QString PageStyle = QStringLiteral("body { font-family: 'DejaVu Sans'; font-size: 10pt; } "
                                         "p { margin-top: 0; margin-bottom: 5px; } "
                                         "h1 { font-size: 15pt; margin-bottom: 4px; } "
                                         ".where { color: #555555; } ");

} // namespace

// Builds the card from top to bottom: title, class line, pictures, a failure if there is one, then
// the text. The HTML is gathered in one string and set once at the end.
std::unique_ptr<QTextDocument> standardCardDocument(const ReferenceText &text, const QList<QImage> &pictures)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultStyleSheet(PageStyle);
    QString html = QStringLiteral("<h1>%1. %2</h1>").arg(text.code, text.title.toHtmlEscaped());
    // The description's own first line repeats the title; its second, blank.
    QStringList lines = text.lines;
    // Dropped only when it starts with the code, as the heading above already shows code and
    // title. A description without such a line loses nothing.
    if (!lines.isEmpty() && lines.first().startsWith(text.code))
        lines.removeFirst();
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    // takeFirst() also removes the line, so it is not set again among the paragraphs below.
    if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("Класс")))
        html += QStringLiteral("<p class=\"where\">%1</p>").arg(lines.takeFirst().toHtmlEscaped());
    for (int n = 0; n < pictures.size(); ++n) {
        const QString name = QStringLiteral("card-picture-%1").arg(n + 1);
        // Registered under the very name the img tag uses, so the document finds the picture in
        // itself and looks for no file.
        document->addResource(QTextDocument::ImageResource, QUrl(name), pictures.at(n));
        // The size in layout units, not pixels: an image of 800 by 600 pixels with a ratio of 2 is
        // shown at 400 by 300 and keeps its finer detail for print.
        const QSizeF shown = pictures.at(n).deviceIndependentSize();
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(name)
                    .arg(int(shown.width()))
                    .arg(int(shown.height()));
    }
    if (!text.failure.isEmpty())
        html += QStringLiteral("<p><i>%1</i></p>").arg(text.failure.toHtmlEscaped());
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            html += paragraphHtml(line);
    }
    // The default style sheet applies only to HTML set after it, so it has to be in place by now.
    document->setHtml(html);
    return document;
}

// Lists the catalogue by class, one table to a class. Groups only give the order of the rows and
// get no heading of their own.
std::unique_ptr<QTextDocument> entryListDocument()
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultStyleSheet(PageStyle
                                   + QStringLiteral(" td { font-size: 9pt; padding: 0 6px 0 0; } "
                                                    "h2 { font-size: 11pt; margin: 6px 0 2px 0; }"));
    const StandardsMap map = parseStandardsMap(standardsMapData());
    QString html = QStringLiteral("<h1>Стандарты на решение изобретательских задач</h1>");
    for (const MapClass &mapClass : map.classes) {
        html += QStringLiteral("<h2>Класс %1. %2</h2><table>").arg(mapClass.number, mapClass.title.toHtmlEscaped());
        for (const MapGroup &group : mapClass.groups) {
            for (int entry : group.entries) {
                // An entry is an index into catalogueCodes(), and titleOfEntry() takes the same
                // number, so code and title belong together.
                html += QStringLiteral("<tr><td>%1.</td><td>%2</td></tr>")
                            .arg(catalogueCodes().at(entry), titleOfEntry(entry).toHtmlEscaped());
            }
        }
        html += QStringLiteral("</table>");
    }
    document->setHtml(html);
    return document;
}

// Loads the illustrations of one entry in the order of their files. A picture that cannot be read
// or decoded is skipped and the others still come; its error is added to failures unless that is
// null, so the list may be shorter than the files.
QList<QImage> cardPictures(int entry, QStringList *failures)
{
    QList<QImage> images;
    for (const QString &path : illustrationFiles(entry)) {
        auto picture = readers::loadPictureFile(path);
        if (!picture.ok()) {
            if (failures)
                failures->append(picture.error());
            continue;
        }
        // The twin, where there is one, is decoded in place of the picture itself.
        const auto twin = readers::loadTwin(path, picture.value());
        const readers::JpegPicture &best = twin ? *twin : picture.value();
        auto image = best.decodeTopLeft(best.size());
        if (!image.ok()) {
            if (failures)
                failures->append(image.error());
            continue;
        }
        QImage decoded = std::move(image).value();
        // A twin counts two pixels to one layout unit: 1000 pixels across take up 500 on the card.
        decoded.setDevicePixelRatio(twin ? 2.0 : 1.0);
        images.append(decoded);
    }
    return images;
}

void printOnA4(QTextDocument &document, QPagedPaintDevice &device)
{
    // The document keeps margins of 2 cm of its own on the paper.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    document.print(&device);
}

QByteArray pdfOnA4(QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer is read: the PDF is finished when the
        // writer is destroyed, and data taken earlier would lack its end.
        QPdfWriter writer(&buffer);
        // Set before printing, since the document is laid out for the device's resolution.
        writer.setResolution(1200);
        printOnA4(document, writer);
    }
    return buffer.data();
}

bool saveAsPdf(QTextDocument &document, const QString &path)
{
    // The PDF is made in memory first, so the path is touched only once all its bytes are there.
    // Callers learn whether it worked, not why it failed.
    return writeWholeFile(path, pdfOnA4(document)).isEmpty();
}

} // namespace orvanta
