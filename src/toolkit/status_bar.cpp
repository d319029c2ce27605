// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/status_bar.h"

#include "toolkit/window_font.h"

#include <QStatusBar>

namespace tk {

// Wraps a Qt status bar with a size grip that takes no keyboard focus; the widget itself holds the
// message that SimpleText() reads back.
TStatusBar::TStatusBar(QWidget *parent) : TControl(new QStatusBar(parent))
{
    auto *bar = static_cast<QStatusBar *>(widget());
    bar->setSizeGripEnabled(true);
    bar->setFocusPolicy(Qt::NoFocus);
}

void TStatusBar::scaleChanged() { widget()->setFont(windowFont(11, Scale(), widget()->logicalDpiY())); }

QString TStatusBar::SimpleText() const { return static_cast<QStatusBar *>(widget())->currentMessage(); }

void TStatusBar::setSimpleText(const QString &text)
{
    auto *bar = static_cast<QStatusBar *>(widget());
    // No timeout is passed, so a message stays until it is replaced or cleared.
    if (bar->currentMessage() != text)
        bar->showMessage(text);
}

} // namespace tk
