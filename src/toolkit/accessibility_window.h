// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tk {

// Shows a top-level window to screen readers as a frame, as desktop
// programs' main windows are, rather than as an unnamed filler.
void exposeAsFrame(QWidget *window);

} // namespace tk
