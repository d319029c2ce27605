// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/su_field.h"

#include <QStringList>

namespace orvanta::model {

// How a student's model differs from the key, by structure: the roles of
// the substances, the fields and their kinds, the links and their kinds.
// Names in parentheses, the order of chains and the numbering of fields
// that the key leaves open do not count. Each difference in one line
// («в ключе связь П(т) -> В2 вредная: ~>»); empty when they agree.
QStringList compareWithKey(const Model &student, const Model &key);

} // namespace orvanta::model
