// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include "toolkit/application.h"
#include "toolkit/window_font.h"

#include <QPushButton>

namespace tk {

namespace {
constexpr int HintDurationMs = 2500;
}

TButton::TButton(QWidget *parent) : TControl(new QPushButton(parent)), button_(static_cast<QPushButton *>(widget()))
{
    button_->setFont(windowFont(11));
    // Enter presses the button that has the focus, as on a dialog.
    button_->setAutoDefault(true);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (OnClick)
            Application().Dispatch(OnClick);
    });
}

QString TButton::Caption() const { return button_->text(); }
void TButton::setCaption(const QString &caption)
{
    button_->setText(caption);
    scaleChanged();
}

// The caption as wide as the designed one, times the scale.
void TButton::scaleChanged() { button_->setFont(windowFontFor(button_->text(), 11, Scale(), button_)); }

void TButton::Click() { button_->click(); }

QString TButton::Hint() const { return button_->toolTip(); }

void TButton::setHint(const QString &hint)
{
    button_->setToolTip(hint);
    button_->setToolTipDuration(HintDurationMs);
    button_->setAccessibleDescription(hint);
}

} // namespace tk
