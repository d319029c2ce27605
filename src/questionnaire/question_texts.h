// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// The questionnaire's texts: 19 questions, their hint lines and the
// four-line question, entries 1 to 56.
inline constexpr int QuestionTableSize = 56;
QString questionText(int entry);

// The first question as start-up, Reset and Info put it on screen; it
// equals entry 1.
QString firstQuestion();

// Left edge that centres a text of n characters at k pixels each.
inline int centredLeft(qsizetype n, int k) { return int((680 - k * n) / 2); }

} // namespace orvanta
