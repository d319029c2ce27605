// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include "catalogue/catalogue_entries.h"
#include "catalogue/content_paths.h"

namespace orvanta {

void TForm12::ut6()
{
    PictureCount = illustrationCountOf(PictureBase);
    if (PictureCount != u"1") {
        Button6.setCaption(QStringLiteral("Рис.") + PictureCount);
        Button6.setVisible(true);
    }
}

// «Рис.n» names the picture the next click shows: a click shows picture n
// (`last`, the end of its file name) and names the one after it, round to
// the first.
void TForm12::Button6Click()
{
    const QString caption = Button6.Caption();
    QString last;
    if (PictureCount == u"3") {
        if (caption == u"Рис.1") {
            Button6.setCaption(QStringLiteral("Рис.2"));
            last = QStringLiteral("1.jpg");
        } else if (caption == u"Рис.2") {
            Button6.setCaption(QStringLiteral("Рис.3"));
            last = QStringLiteral("2.jpg");
        } else {
            Button6.setCaption(QStringLiteral("Рис.1"));
            last = QStringLiteral("3.jpg");
        }
    } else if (PictureCount == u"2") {
        if (caption == u"Рис.1") {
            Button6.setCaption(QStringLiteral("Рис.2"));
            last = QStringLiteral("1.jpg");
        } else {
            Button6.setCaption(QStringLiteral("Рис.1"));
            last = QStringLiteral("2.jpg");
        }
    } else {
        return;
    }
    Image1.LoadFromFile(contentPath(PictureFolder, PictureBase + QStringLiteral("_") + last));
}

} // namespace orvanta
