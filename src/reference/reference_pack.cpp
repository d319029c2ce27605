// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/reference_pack.h"

#include "catalogue/catalogue_entries.h"
#include "catalogue/content_paths.h"
#include "catalogue/entry_stems.h"
#include "readers/text_file.h"

namespace orvanta {

namespace {

// The catalogue's number column is nine characters wide.
constexpr qsizetype NumberWidth = 9;

// A position in this filtered list is the entry number used by the codes, titles, paths and
// pictures, so they must all go through the same filter.
QStringList standardRows()
{
    QStringList rows = catalogueEntries();
    rows.removeIf([](const QString &row) { return namesNoStandard(row); });
    return rows;
}

} // namespace

QStringList catalogueCodes()
{
    // Built on the first call and then kept, since callers look up codes inside loops. The codes
    // come with underscores, as the file names need them, and get points here: 1_1_1 becomes
    // 1.1.1.
    static const QStringList codes = [] {
        QStringList list;
        for (const QString &row : standardRows())
            list.append(standardCodeOf(row.left(NumberWidth)).replace(u'_', u'.'));
        return list;
    }();
    return codes;
}

int entryOfCode(QString code)
{
    if (code.endsWith(u'.'))
        code.chop(1);
    return int(catalogueCodes().indexOf(code));
}

// The entry must be a valid row: a -1 from entryOfCode has to be caught before this call.
QString titleOfEntry(int entry) { return standardRows().at(entry).mid(NumberWidth).trimmed(); }

QList<ReferenceText> referenceTextsUnread()
{
    QList<ReferenceText> texts;
    const QStringList rows = standardRows();
    for (int entry = 0; entry < rows.size(); ++entry) {
        ReferenceText text;
        text.entry = entry;
        text.code = catalogueCodes().at(entry);
        text.title = titleOfEntry(entry);
        text.path = contentPath(TextFolder, standardCodeOf(rows.at(entry).left(NumberWidth)) + QStringLiteral(".txt"));
        texts.append(text);
    }
    // Keeps the default entry of -1 and an empty code, which is how it is told from a standard.
    ReferenceText introduction;
    introduction.title = QStringLiteral("Введение");
    introduction.path = IntroductionPath;
    texts.append(introduction);
    return texts;
}

void readReferenceText(ReferenceText &text)
{
    // Each branch resets the field the other one fills, so reading the same text again leaves no
    // stale lines or failure behind.
    auto lines = readers::readTextLines(text.path);
    if (lines.ok()) {
        text.lines = std::move(lines).value();
        text.failure.clear();
    } else {
        text.lines.clear();
        text.failure = lines.error();
    }
}

QList<ReferenceText> readReferenceTexts()
{
    QList<ReferenceText> texts = referenceTextsUnread();
    for (ReferenceText &text : texts)
        readReferenceText(text);
    return texts;
}

} // namespace orvanta

namespace orvanta {

QStringList illustrationFiles(int entry)
{
    const QStringList rows = standardRows();
    const QString row = rows.at(entry);
    const QString stem = standardCodeOf(row.left(NumberWidth));
    // Classes 3 and 5, and the standards listed as having no picture, show
    // the blank one in the designed window; those drawn since show theirs here.
    const auto drawnSince = [&stem]() -> QStringList {
        // Such a standard has one picture, named from its stem: 3_1_1 gives 3_1_1_1.jpg.
        if (drawnSinceStandards().contains(stem))
            return {contentPath(PictureFolder, stem + QStringLiteral("_1.jpg"))};
        return {};
    };
    // A row starts with its number, so its first character is the class.
    if (row.startsWith(u'3') || row.startsWith(u'5'))
        return drawnSince();
    // The list is numbered from 1 and names text files, so the stem is compared with .txt added.
    for (int index = 1; index <= NoPictureFileCount; ++index) {
        if (noPictureFileName(index) == stem + QStringLiteral(".txt"))
            return drawnSince();
    }
    const QString base = pictureBaseOf(row);
    // The count arrives as text; toInt() gives 0 for anything that is no number, and the loop then
    // adds no files.
    const int count = illustrationCountOf(base).toInt();
    QStringList files;
    for (int n = 1; n <= count; ++n)
        files.append(contentPath(PictureFolder, base + QStringLiteral("_%1.jpg").arg(n)));
    return files;
}

} // namespace orvanta
