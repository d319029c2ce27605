/*
 * Answers a choice in the catalogue list by turning the row's text into file names. The first nine
 * characters give the description file, the first five the picture base. SelectedEntry and
 * DescriptionPath stay in the window, where view() reads them back.
 */
#include "app/form12.h"

#include "catalogue/catalogue_entries.h"
#include "content/content_paths.h"

#include <algorithm>

namespace {

// The standard's number in the entry, points turned into "_" and the
// final one dropped: "2.4.10.  ..." gives 2_4_10.
QString standardCodeOf(const QString &entryPrefix)
{
    QString code;
    for (const QChar c : entryPrefix) {
        if (c == u' ')
            break;
        code += c == u'.' ? u'_' : c;
    }
    code.chop(1);
    return code;
}

bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

} // namespace

void TForm12::ComboBox1Change()
{
    const QString text = ComboBox1.Text();
    // The blank rows at the end of the list name no standard.
    if (isBlank(text))
        return;
    Button6.setVisible(false);
    SelectedEntry = text;
    EntryPrefix = SelectedEntry.left(9);
    const QString StandardCode = standardCodeOf(EntryPrefix);
    DescriptionPath = content::contentPath(content::TextFolder, StandardCode + QStringLiteral(".txt"));
    // view() recognises a chosen standard by this 70, so the two must change together.
    Memo2.setTop(70);
    Memo2.setHeight(226);
    Memo2.LoadFromFile(DescriptionPath);
    EntryClass = SelectedEntry.left(1);
    // Classes 3 and 5 end here with the blank picture, leaving PictureBase and NoPicture as the
    // previous choice set them.
    if (EntryClass == u"3" || EntryClass == u"5") {
        Image1.LoadFromFile(content::BlankPicturePath);
        return;
    }
    // Five characters cut "2.4.10." and "2.4.12." alike to 2_4_1.
    PictureBase = SelectedEntry.left(5).replace(u'.', u'_');
    ut6();
    NoPicture = false;
    for (int index = 1; index <= NoPictureFileCount; ++index) {
        if (DescriptionPath == content::contentPath(content::TextFolder, NoPictureFiles[index]))
            NoPicture = true;
    }
    if (NoPicture)
        Image1.LoadFromFile(content::BlankPicturePath);
    else
        Image1.LoadFromFile(content::contentPath(content::PictureFolder, PictureBase + QStringLiteral("_1.jpg")));
}
