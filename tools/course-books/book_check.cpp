// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace course_books {

namespace {

// The margins are 2 cm (56.7 pt); a word may reach 2 pt into them, where
// its glyphs' boxes overhang.
constexpr double Margin = 56.7 - 2.0;

// Runs the program to its end and returns its standard output, or nullopt with the reason in
// *failure. The caller needs a valid failure pointer, which is written only on failure.
std::optional<QByteArray> run(const QString &program, const QStringList &arguments, QString *failure)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished gives false both when the program could not be started and when it is still
    // running after 120000 ms, two minutes. The exit code means something only after a normal
    // exit, so it is tested last.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *failure = QStringLiteral("pdftotext %1: %2")
                       .arg(arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// Reduces every run of blanks, line breaks and no-break spaces to one space and trims the ends.
// Both sides of the comparison in checkBooks pass through here, so a required line still matches
// when the page wraps it: "a b\n  c" and "a b c" become equal.
QString normalized(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.replace(QChar(0x00A0), u' ').replace(blanks, QStringLiteral(" ")).trimmed();
}

// Reads the page and word boxes out of pdftotext's -bbox output by pattern, in points with y
// growing downwards. Returns one fault for each misplaced word, up to a limit, and one for each
// page without words.
QStringList wordsOffTheBody(const QString &bbox, const QString &book)
{
    QStringList faults;
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // Each piece holds one page, so index n is page n + 1. What follows the last closing tag has
    // no page size and is skipped below.
    const QStringList pages = bbox.split(QStringLiteral("</page>"));
    for (int n = 0; n < pages.size(); ++n) {
        const QRegularExpressionMatch size = page.match(pages[n]);
        if (!size.hasMatch())
            continue;
        // On an A4 page about 595.3 pt wide, a word must lie between x = 54.7 and x = 595.3 - 54.7
        // = 540.6.
        const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
        int words = 0;
        for (auto it = word.globalMatch(pages[n]); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            ++words;
            const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
            const double x1 = w.captured(3).toDouble(), y1 = w.captured(4).toDouble();
            // Across, a word must keep to the margins; down, to the page.
            // A line the layout moved to the next page may still be drawn,
            // hidden, at the edge of the one before: it is in the text
            // there, within the page.
            const bool inBody = x0 >= Margin && x1 <= width - Margin && y0 >= 0 && y1 <= height;
            // Only the page's own number, starting in the bottom margin, is let through here: on
            // the third piece that is the word "3".
            const bool pageNumber = w.captured(5) == QString::number(n + 1) && y0 > height - Margin;
            // A single wide table can push out hundreds of words, so word faults stop once the
            // list holds ten entries. Empty pages are still added beyond that.
            if (!inBody && !pageNumber && faults.size() < 10) {
                faults << QStringLiteral("%1, page %2: «%3» runs off the page's body (%4, %5 – %6, %7 pt)")
                              .arg(book)
                              .arg(n + 1)
                              .arg(w.captured(5))
                              .arg(x0)
                              .arg(y0)
                              .arg(x1)
                              .arg(y1);
            }
        }
        if (words == 0)
            faults << QStringLiteral("%1, page %2: an empty page").arg(book).arg(n + 1);
    }
    return faults;
}

} // namespace

QStringList checkBooks(const QString &books, const QString &checks, QString *note)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        *note = QStringLiteral("pdftotext not found (Debian package poppler-utils): the course books are not checked");
        return {};
    }
    QStringList faults;
    // The lists decide which books are checked: a PDF without a .required file is not looked at.
    // They are taken in name order, which keeps the order of the faults stable.
    const QFileInfoList lists = QDir(checks).entryInfoList({QStringLiteral("*.required")}, QDir::Files, QDir::Name);
    // Without this fault an empty or mistyped checks folder would pass, since the loop below would
    // have nothing to do.
    if (lists.isEmpty())
        faults << QStringLiteral("%1: no list of what the books must show").arg(checks);
    for (const QFileInfo &list : lists) {
        // completeBaseName drops only the last suffix, so a.b.required belongs to a.b.pdf. The
        // tool names its lists from the PDF by the same rule.
        const QString book = QDir(books).filePath(list.completeBaseName() + QStringLiteral(".pdf"));
        QString failure;
        // The book is read twice: as plain text for the required lines, then with -bbox for the
        // word positions. The final "-" sends the result to standard output, where run collects
        // it.
        const auto text
            = run(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), book, QStringLiteral("-")}, &failure);
        const auto bbox
            = run(pdftotext,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-bbox"), book, QStringLiteral("-")},
                  &failure);
        // A book that cannot be read counts as a fault, but the remaining books are still checked.
        if (!text || !bbox) {
            faults << failure;
            continue;
        }
        const QString all = normalized(QString::fromUtf8(*text));
        QFile file(list.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            faults << list.filePath() + QStringLiteral(": cannot be read");
            continue;
        }
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            // The line may stand anywhere in the book, and the order of the lines is not compared.
            if (!all.contains(normalized(line)))
                faults << QStringLiteral("%1: «%2» is missing").arg(QFileInfo(book).fileName(), line);
        }
        faults << wordsOffTheBody(QString::fromUtf8(*bbox), QFileInfo(book).fileName());
    }
    return faults;
}

} // namespace course_books
