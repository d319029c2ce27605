// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picture_words.h"

#include "catalogue/picture_description.h"
#include "readers/file_bytes.h"

namespace orvanta {

namespace {
// A few sentences; more is not a description.
constexpr qint64 MaxWordsBytes = 4096;
} // namespace

QString pictureInWords(const QString &pictureFile)
{
    // A picture without its words is named by its number alone.
    auto bytes = readers::readFileBytes(wordsFileOf(pictureFile), MaxWordsBytes);
    if (!bytes.ok())
        return QString();
    return QString::fromUtf8(bytes.value()).simplified();
}

} // namespace orvanta
