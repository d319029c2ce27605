// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// A text broken at blanks into lines of about `width` characters (a longer
// word keeps a line of its own), for what does not wrap by itself: Graphviz
// labels and a tree's rows.
QStringList wrapWords(const QString &text, qsizetype width);

} // namespace orvanta
