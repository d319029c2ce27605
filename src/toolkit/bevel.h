// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

namespace tk {

// A lowered, etched rectangle outline.
class TBevel : public TControl {
public:
    explicit TBevel(QWidget *parent);

protected:
    void scaleChanged() override;
};

} // namespace tk
