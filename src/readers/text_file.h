// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/outcome.h"

#include <QByteArray>
#include <QStringList>

namespace readers {

// How much text a pane holds, in characters.
inline constexpr qsizetype MemoCapacity = 1024 * 1024;

// Splits code page 1251 text into lines: CR LF, a lone CR and a lone LF
// each end a line, and a NUL byte ends the text.
QStringList decodeTextLines(const QByteArray &bytes);

// The lines of a text, or "Text exceeds memo capacity" when the text
// before its first NUL is longer than `capacity`.
Outcome<QStringList> textLinesWithin(const QByteArray &bytes, qsizetype capacity = MemoCapacity);

// Reads a text file into lines; fails with "Cannot open file <path>", or
// with "Text exceeds memo capacity" past `capacity` characters.
Outcome<QStringList> readTextLines(const QString &path, qsizetype capacity = MemoCapacity);

} // namespace readers
