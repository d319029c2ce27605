// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/walk_document.h"

#include "catalogue/catalogue_entries.h"
#include "gui/walk_record.h"
#include "questionnaire/question_tree.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace orvanta {

namespace {

// A catalogue row read as "number title", without the blanks that pad the
// number to a column.
QString entryTitle(const QString &entry) { return entry.simplified(); }

} // namespace

WalkDocument::WalkDocument(const Walk &walk, const QDateTime &when, const QString &version)
    : walk_(walk), when_(when), version_(version)
{}

QString WalkDocument::plainText() const
{
    QStringList lines;
    lines << QStringLiteral("Ход решения");
    lines << QStringLiteral("Орванта %1, %2")
                 .arg(version_, QLocale(QLocale::Russian).toString(when_, u"d MMMM yyyy, HH:mm"));
    lines << QString();
    int number = 0;
    for (const WalkStep &step : walk_.steps) {
        lines << QStringLiteral("%1. %2").arg(++number).arg(step.questionText());
        lines << QStringLiteral("   Ответ: %1").arg(answerWord(step.yes));
    }
    if (walk_.steps.isEmpty())
        lines << QStringLiteral("Ни на один вопрос ещё не дан ответ.");
    if (!walk_.recommendation.isEmpty()) {
        lines << QString();
        lines << QStringLiteral("Рекомендация: %1").arg(walk_.recommendation);
    }
    if (!walk_.opened.isEmpty()) {
        lines << QString();
        lines << QStringLiteral("Открытые стандарты:");
        for (const QString &entry : walk_.opened)
            lines << QStringLiteral("   %1").arg(entryTitle(entry));
    }
    return lines.join(u'\n') + u'\n';
}

QString WalkDocument::html() const
{
    QString html = QStringLiteral("<h2>Ход решения</h2><p>Орванта %1, %2</p><ol>")
                       .arg(version_.toHtmlEscaped(), QLocale(QLocale::Russian).toString(when_, u"d MMMM yyyy, HH:mm"));
    for (const WalkStep &step : walk_.steps) {
        html += QStringLiteral("<li><p>%1<br>Ответ: <b>%2</b></p></li>")
                    .arg(step.questionText().toHtmlEscaped(), answerWord(step.yes));
    }
    html += QStringLiteral("</ol>");
    if (walk_.steps.isEmpty())
        html += QStringLiteral("<p>Ни на один вопрос ещё не дан ответ.</p>");
    if (!walk_.recommendation.isEmpty())
        html += QStringLiteral("<p>Рекомендация: <b>%1</b></p>").arg(walk_.recommendation.toHtmlEscaped());
    if (!walk_.opened.isEmpty()) {
        html += QStringLiteral("<p>Открытые стандарты:</p><ul>");
        for (const QString &entry : walk_.opened)
            html += QStringLiteral("<li>%1</li>").arg(entryTitle(entry).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    return html;
}

void WalkDocument::print(QPagedPaintDevice *device) const
{
    QTextDocument document;
    // A scalable font that PDF readers and printers take as text.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSize(11);
    document.setDefaultFont(font);
    document.setHtml(html());
    document.print(device);
}

QByteArray WalkDocument::pdf() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QStringLiteral("Ход решения"));
        writer.setCreator(QStringLiteral("Орванта %1").arg(version_));
        writer.setResolution(300);
        print(&writer);
    }
    return buffer.data();
}

} // namespace orvanta
