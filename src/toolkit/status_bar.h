// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

namespace tk {

// A status bar along the window's bottom edge, empty unless given a line.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(QWidget *parent);

    QString SimpleText() const;
    void setSimpleText(const QString &text);

protected:
    void scaleChanged() override;
};

} // namespace tk
