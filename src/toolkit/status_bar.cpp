// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/status_bar.h"

#include <QStatusBar>

namespace tk {

TStatusBar::TStatusBar(QWidget *parent) : TControl(new QStatusBar(parent))
{
    auto *bar = static_cast<QStatusBar *>(widget());
    bar->setSizeGripEnabled(true);
    bar->setFocusPolicy(Qt::NoFocus);
}

} // namespace tk
