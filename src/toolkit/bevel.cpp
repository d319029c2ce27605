// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bevel.h"

#include <QFrame>

#include <algorithm>

namespace tk {

TBevel::TBevel(QWidget *parent) : TControl(new QFrame(parent))
{
    auto *frame = static_cast<QFrame *>(widget());
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setLineWidth(1);
    // Drawn on the window's surface: it must not catch clicks meant for
    // the controls inside it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::scaleChanged() { static_cast<QFrame *>(widget())->setLineWidth(std::max(1, qRound(Scale()))); }

} // namespace tk
