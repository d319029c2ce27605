// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/outcome.h"

#include <QByteArray>

#include <limits>

namespace readers {

// Reads a file's bytes, at most maxBytes of them. Anything that is not a
// readable regular file fails with "Cannot open file <path>".
Outcome<QByteArray> readFileBytes(const QString &path, qint64 maxBytes = std::numeric_limits<qint64>::max());

} // namespace readers
