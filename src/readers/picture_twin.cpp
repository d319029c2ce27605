// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/picture_twin.h"

#include "readers/picture_file.h"

#include <QDateTime>
#include <QFileInfo>

namespace readers {

// Finds a picture's double-size companion by name and accepts it only if its age and size fit;
// otherwise the caller gets nothing, without a reason.
QString twinPath(const QString &path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    QString stem = path;
    stem.chop(suffix.size() + 1);
    return stem + QStringLiteral("@2x.") + suffix;
}

std::optional<JpegPicture> loadTwin(const QString &path, const JpegPicture &picture)
{
    const QString twin = twinPath(path);
    const QFileInfo twinFile(twin);
    if (!twinFile.isFile())
        return std::nullopt;
    // Files drawn in one build are written seconds apart, in any order.
    constexpr qint64 SameBuildSeconds = 60;
    // Positive when the twin is the older file; a newer twin passes however large the gap.
    if (twinFile.lastModified().secsTo(QFileInfo(path).lastModified()) > SameBuildSeconds)
        return std::nullopt;
    auto loaded = loadPictureFile(twin);
    if (!loaded.ok() || loaded.value().size() != picture.size() * 2)
        return std::nullopt;
    return std::move(loaded).value();
}

} // namespace readers
