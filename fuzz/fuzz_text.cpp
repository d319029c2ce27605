// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes of a text file -> its lines, within a capacity.
#include "readers/text_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks a small capacity, so both sides of it are reached.
    const qsizetype capacity = data[0] * 16;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const auto lines = readers::textLinesWithin(bytes, capacity);
    if (lines.ok()) {
        qsizetype characters = 0;
        for (const QString &line : lines.value()) {
            if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0)))
                std::abort();
            characters += line.size();
        }
        if (characters > capacity)
            std::abort();
    }
    return 0;
}
