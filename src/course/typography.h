// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta::course {

// A Russian text set for print: a dash never starts a line (a no-break
// space before it), a one- or two-letter preposition, conjunction or
// particle never ends one (a no-break space after it), the notation's
// arrows («->», «- ->») never break, and an ellipsis of three points is one
// sign.
QString typeset(const QString &text);

// The same, escaped for HTML.
QString typesetHtml(const QString &text);

} // namespace orvanta::course
