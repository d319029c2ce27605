// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace readers {

// The characters of Windows code page 1251, one per byte, as Windows itself
// maps them (0x98, unassigned there, stays U+0098). Our own table: Qt for
// Windows has no ICU, so its decoder does not know this code page there.
char16_t codePage1251Character(unsigned char byte);

QString decodeCodePage1251(QByteArrayView bytes);

} // namespace readers
