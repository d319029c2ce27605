// SPDX-License-Identifier: GPL-3.0-or-later
// Any catalogue entry's text -> the file-name stems it gives.
#include "catalogue/entry_stems.h"

#include <cstdint>
#include <cstdlib>

using namespace orvanta;

// Aborts when a text that names a standard gives a code longer than 8 characters or with a dot or
// space in it, or a picture base longer than 5 or with a dot.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString entry = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (namesNoStandard(entry))
        return 0;
    // Cut to nine characters first, as ComboBox1Change does.
    const QString code = standardCodeOf(entry.left(9));
    const QString base = pictureBaseOf(entry);
    if (code.size() > 8 || code.contains(u'.') || code.contains(u' ') || base.size() > 5 || base.contains(u'.'))
        std::abort();
    return 0;
}
