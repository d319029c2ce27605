// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/walk_document.h"

#include "catalogue/catalogue_entries.h"
#include "gui/model_canvas.h"
#include "gui/walk_record.h"
#include "model/notation.h"
#include "questionnaire/question_tree.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace orvanta {

namespace {

// A catalogue row read as "number title", without the blanks that pad the
// number to a column.
QString entryTitle(const QString &entry) { return entry.simplified(); }

// A field of the student's as HTML: its line breaks kept, a dash when empty.
QString fieldHtml(const QString &text)
{
    // A field of blanks alone counts as empty.
    if (text.trimmed().isEmpty())
        return QStringLiteral("—");
    // Escaping comes first: done after the replacement, it would turn the inserted line breaks
    // into visible text.
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// A model the canvas can draw: one read without an error.
std::optional<model::Model> drawable(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const model::ModelRead read = model::readModel(text);
    // A model read with an error is not drawn even in part; its text still stands in the document.
    if (!read.ok())
        return std::nullopt;
    return read.model;
}

// The model drawn as in «Модель задачи», at twice the size for paper.
QImage pictureOf(const model::Model &model, const QString &name)
{
    ModelCanvas canvas(name);
    // The canvas is never shown and no layout sizes it, so it takes the size it would ask for.
    canvas.resize(canvas.sizeHint());
    canvas.setModel(model);
    // A canvas of 300 by 200 gives 600 by 400 pixels. The ratio of 2 set next lets render() go on
    // working in the canvas's units and still fill the image.
    QImage image(canvas.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new image holds undefined pixels until it is filled.
    image.fill(Qt::white);
    canvas.render(&image);
    return image;
}

} // namespace

// The locale is named outright, so the month is written in Russian whatever language the system
// uses.
QString handInDate(const QDateTime &when) { return QLocale(QLocale::Russian).toString(when, u"d MMMM yyyy, HH:mm"); }

WalkDocument::WalkDocument(const Walk &walk, const QDateTime &when, const QString &version)
    : WalkDocument(walk, HandInFields{}, when, version)
{}

WalkDocument::WalkDocument(const Walk &walk, const HandInFields &fields, const QDateTime &when, const QString &version)
{
    // All that is handed in is gathered here once; the plain text, the HTML and the PDF read only
    // handed_, which keeps them in agreement.
    handed_.student = fields.student.trimmed();
    handed_.date = handInDate(when);
    handed_.version = version;
    handed_.problem = fields.problem.trimmed();
    handed_.before = fields.before.trimmed();
    handed_.after = fields.after.trimmed();
    for (const WalkStep &step : walk.steps)
        handed_.steps << training::HandedStep{step.questionText(), step.yes, step.asked.question};
    handed_.recommendation = walk.recommendation;
    // Stored without the padding of the catalogue's rows; walkOf() finds the padded row again by
    // this title.
    for (const QString &entry : walk.opened)
        handed_.opened << entryTitle(entry);
    handed_.idea = fields.idea.trimmed();
}

QString WalkDocument::plainText() const { return training::handedWalkText(handed_); }

// The models «Было» and «Стало» drawn side by side, those the canvas can
// draw; the pictures are the print's resources of the same names.
QString WalkDocument::picturesHtml() const
{
    QString cells;
    // print() asks drawable() about the same text before it adds the picture, so an image named
    // here has its resource there.
    if (drawable(handed_.before))
        cells += QStringLiteral("<td><img src=\"model-before\" width=\"240\" height=\"150\"><br>Было</td>");
    if (drawable(handed_.after))
        cells += QStringLiteral("<td><img src=\"model-after\" width=\"240\" height=\"150\"><br>Стало</td>");
    // With neither model drawable the result is empty, which leaves no bare table on the page.
    return cells.isEmpty() ? QString() : QStringLiteral("<table cellspacing=\"8\"><tr>%1</tr></table>").arg(cells);
}

QString WalkDocument::html(bool pictures) const
{
    const training::HandedWalk &h = handed_;
    // All six texts go into one arg() call, so a "%4" typed by the student stays as typed and does
    // not take in another field.
    QString html = QStringLiteral("<h2>Ход решения</h2>"
                                  "<p>Ученик: <b>%1</b><br>Дата: %2<br>Версия: Орванта %3</p>"
                                  "<p>Задача: %4</p><p>Было: %5<br>Стало: %6</p><ol>")
                       .arg(fieldHtml(h.student), h.date.toHtmlEscaped(), h.version.toHtmlEscaped(),
                            fieldHtml(h.problem), fieldHtml(h.before), fieldHtml(h.after));
    // The pictures go just before the list of steps. The list's opening tag occurs once at this
    // point: the student's texts are escaped, and the steps are added later.
    html.replace(QStringLiteral("<ol>"), QStringLiteral("%1<ol>").arg(pictures ? picturesHtml() : QString()));
    for (const training::HandedStep &step : h.steps) {
        html += QStringLiteral("<li><p>%1<br>Ответ: <b>%2</b></p></li>")
                    .arg(step.question.toHtmlEscaped(), answerWord(step.yes));
    }
    html += QStringLiteral("</ol>");
    if (h.steps.isEmpty())
        html += QStringLiteral("<p>Ни на один вопрос ещё не дан ответ.</p>");
    html += QStringLiteral("<p>Рекомендация: <b>%1</b></p>").arg(fieldHtml(h.recommendation));
    // Titles are joined by line feeds, which fieldHtml() turns into line breaks; with nothing
    // opened it gives the dash.
    html += QStringLiteral("<p>Открыты: %1</p>").arg(fieldHtml(h.opened.join(u'\n')));
    html += QStringLiteral("<p>Идея: %1</p>").arg(fieldHtml(h.idea));
    return html;
}

void WalkDocument::print(QPagedPaintDevice *device) const
{
    QTextDocument document;
    // A scalable font that PDF readers and printers take as text.
    QFont font;
    // In order of preference: the next family is used where the one before is not installed.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSize(10);
    document.setDefaultFont(font);
    // Resources are added before setHtml(), under the very names picturesHtml() writes, so that
    // the layout finds the pictures when it looks for them.
    if (const std::optional<model::Model> before = drawable(handed_.before))
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("model-before")),
                             pictureOf(*before, QStringLiteral("Было")));
    if (const std::optional<model::Model> after = drawable(handed_.after))
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("model-after")),
                             pictureOf(*after, QStringLiteral("Стало")));
    document.setHtml(html(true));
    document.print(device);
}

QByteArray WalkDocument::pdf() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has a block of its own so that it is finished and gone before the buffer it
        // writes into is read.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(handed_.student.isEmpty() ? QStringLiteral("Ход решения")
                                                  : QStringLiteral("Ход решения — %1").arg(handed_.student));
        writer.setCreator(QStringLiteral("Орванта %1").arg(handed_.version));
        // Set before print(), which lays the pages out for the device's resolution.
        writer.setResolution(300);
        print(&writer);
    }
    return buffer.data();
}

// The way back from a handed-in walk to one the program can work with: the reverse of what the
// WalkDocument constructor stores.
Walk walkOf(const training::HandedWalk &handed)
{
    Walk walk;
    for (const training::HandedStep &step : handed.steps) {
        WindowView asked;
        asked.question = step.entry;
        // The handed text already includes the hint lines, so it goes in whole as a single line.
        asked.lines = QStringList{step.question};
        walk.steps.append({asked, step.yes});
    }
    walk.recommendation = handed.recommendation;
    const QStringList entries = catalogueEntries();
    for (const QString &title : handed.opened) {
        // A title that matches no row of the catalogue is kept as it was handed in, not dropped.
        QString opened = title;
        for (const QString &entry : entries) {
            // A row "5    Title" matches the handed "5 Title" and is put back with its padding.
            // The search runs to the end, so of equal titles the last row counts.
            if (entryTitle(entry) == title)
                opened = entry;
        }
        walk.opened << opened;
    }
    return walk;
}

} // namespace orvanta
