// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tk {

// Has a screen reader present the focused control again, with its current
// description, a moment after the window changed around it.
void RepeatFocusSoon();

} // namespace tk
