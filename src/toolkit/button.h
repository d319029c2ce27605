// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <functional>

class QPushButton;

namespace tk {

class TButton : public TControl {
public:
    explicit TButton(QWidget *parent);

    QString Caption() const;
    void setCaption(const QString &caption);

    // The hint shows as a tooltip while the mouse rests on the button.
    QString Hint() const;
    void setHint(const QString &hint);

    std::function<void()> OnClick;

    // For tests: a click as the user makes it, through the same path.
    void Click();

protected:
    void scaleChanged() override;

private:
    QPushButton *button_;
};

} // namespace tk
