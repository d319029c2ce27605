// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers/file_bytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace readers {

Outcome<QByteArray> readFileBytes(const QString &path, qint64 maxBytes)
{
    const auto cannotOpen = [&] { return Outcome<QByteArray>::failure(QStringLiteral("Cannot open file ") + path); };
    // Only regular files: a folder cannot be read, and a pipe or a device
    // under a content name would block the window or never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return cannotOpen();

    QByteArray bytes = file.read(std::min(file.size(), maxBytes));
    if (file.error() != QFileDevice::NoError)
        return cannotOpen();
    return bytes;
}

} // namespace readers
