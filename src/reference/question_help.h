// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace orvanta {

// The question an entry of the question table belongs to: a hint line
// belongs to the question above it, a line of the four-line question to
// its first line. Entries 1 to 56; 0 for any other.
int questionOfEntry(int entry);

// The line of the introduction that explains the question on screen (an
// entry of the question table, 1 to 56): the paragraph of section 4 that
// quotes it, or that tells how to answer it. -1 when none does.
int introductionLineForQuestion(const QStringList &introduction, int entry);

} // namespace orvanta
