// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// The file-name stems a catalogue entry's text gives.

// The standard's number before the first blank of the entry's first nine
// characters, points turned into "_", the final character dropped:
// "2.4.10.  ..." gives 2_4_10.
QString standardCodeOf(const QString &entryPrefix);

// The entry's first five characters, points turned into "_": 1_1_1, and
// 2_4_1 for 2.4.10. to 2.4.12.
QString pictureBaseOf(const QString &entry);

// A row of the list that names no standard: empty, or blanks only.
bool namesNoStandard(const QString &entry);

} // namespace orvanta
