// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/picture_file.h"

#include "readers/file_bytes.h"

#include <QFileInfo>

namespace readers {

// Checks the extension before touching the disk, then passes the file's bytes to JpegPicture,
// handing on either step's failure message.
Outcome<JpegPicture> loadPictureFile(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != u"jpg" && extension != u"jpeg") {
        // Quotes the suffix as written, not lowered: "a.PNG" is reported as .PNG.
        return Outcome<JpegPicture>::failure(
            QStringLiteral("Unknown picture file extension (.%1)").arg(QFileInfo(path).suffix()));
    }
    auto bytes = readFileBytes(path);
    if (!bytes.ok())
        return Outcome<JpegPicture>::failure(bytes.error());
    return JpegPicture::fromBytes(std::move(bytes).value());
}

} // namespace readers
