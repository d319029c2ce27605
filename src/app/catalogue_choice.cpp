// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include "catalogue/catalogue_entries.h"
#include "catalogue/content_paths.h"
#include "catalogue/entry_stems.h"

namespace orvanta {

void TForm12::ComboBox1Change()
{
    const QString text = ComboBox1.Text();
    // The blank rows at the end of the list name no standard.
    if (namesNoStandard(text))
        return;
    // Hidden before anything else, because ut6 only ever shows it: a standard with one picture
    // would otherwise keep the button of the choice before.
    Button6.setVisible(false);
    SelectedEntry = text;
    EntryPrefix = SelectedEntry.left(9);
    const QString StandardCode = standardCodeOf(EntryPrefix);
    DescriptionPath = contentPath(TextFolder, StandardCode + QStringLiteral(".txt"));
    // The pane grows upward over the place of the hidden answer buttons; its bottom stays at 70 +
    // 226 = 296, as 110 + 186 in the constructor.
    Memo2.setTop(70);
    Memo2.setHeight(226);
    Memo2.LoadFromFile(DescriptionPath);
    EntryClass = SelectedEntry.left(1);
    // This return comes before PictureBase and PictureCount are set, so both still hold the values
    // of an earlier choice.
    if (EntryClass == u"3" || EntryClass == u"5") {
        Image1.LoadFromFile(BlankPicturePath);
        return;
    }
    PictureBase = pictureBaseOf(SelectedEntry);
    ut6();
    NoPicture = false;
    for (int index = 1; index <= NoPictureFileCount; ++index) {
        if (DescriptionPath == contentPath(TextFolder, NoPictureFiles[index]))
            NoPicture = true;
    }
    if (NoPicture)
        Image1.LoadFromFile(BlankPicturePath);
    else
        Image1.LoadFromFile(contentPath(PictureFolder, PictureBase + QStringLiteral("_1.jpg")));
}

} // namespace orvanta
