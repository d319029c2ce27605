// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// The catalogue rows a text names, in catalogue order: single standards
// («2.2.1.»), ranges («1.1.1.+1.1.6.», «2.4.2.-2.4.4.»), groups («группы
// 4.1.», «гр.4.2.», «5.1.») and classes («3 класса»), as the
// recommendations write them.
QStringList entriesNamedBy(const QString &text);

// A row's standard number without its final dot ("1.1.1", "5.1.1.1").
QString entryNumber(const QString &entry);

} // namespace orvanta
