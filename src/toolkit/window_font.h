// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

namespace tk {

// The window's font at a given character height in pixels (11 for the
// ordinary 8 pt text, 13 for 10 pt).
QFont windowFont(int pixelSize);

} // namespace tk
