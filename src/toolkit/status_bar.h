// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

namespace tk {

// An empty status bar along the window's bottom edge.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(QWidget *parent);
};

} // namespace tk
