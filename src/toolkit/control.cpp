// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control.h"

#include "toolkit/form_window.h"

#include <QWidget>

namespace tk {

// Keeps a control's rectangle in design pixels and puts the real widget at that rectangle times
// the form's scale. Construction takes the widget's geometry as the design and enrols with the
// parent if that is a FormWindow; destruction signs off. Each scaling starts from the design, so
// rounding does not add up.
TControl::TControl(QWidget *widget)
    : widget_(widget), form_(dynamic_cast<FormWindow *>(widget->parentWidget())), designed_(widget->geometry())
{
    if (form_)
        form_->adopt(this);
}

TControl::~TControl()
{
    if (form_)
        form_->release(this);
}

int TControl::Left() const { return designed_.x(); }
int TControl::Top() const { return designed_.y(); }
int TControl::Width() const { return designed_.width(); }
int TControl::Height() const { return designed_.height(); }

void TControl::setLeft(int left)
{
    designed_.moveLeft(left);
    place();
}
void TControl::setTop(int top)
{
    designed_.moveTop(top);
    place();
}
void TControl::setHeight(int height)
{
    designed_.setHeight(height);
    place();
}

void TControl::setBounds(int left, int top, int width, int height)
{
    designed_ = QRect(left, top, width, height);
    place();
}

void TControl::setDesignedWidth(int width)
{
    designed_.setWidth(width);
    place();
}

// scaleChanged() comes last, so that an override finds the style and geometry already in place;
// TLabel changes its designed width there, which places it once more.
void TControl::setScale(qreal scale)
{
    scale_ = scale;
    drawPartsIn(form_ ? form_->partsStyle() : nullptr);
    place();
    scaleChanged();
}

void TControl::drawPartsIn(QStyle *style)
{
    widget_->setStyle(style);
    // QWidget::setStyle does not reach existing children, so every descendant is set too.
    for (QWidget *part : widget_->findChildren<QWidget *>())
        part->setStyle(style);
}

void TControl::place() { widget_->setGeometry(scaledRect(designed_, scale_)); }

// Reads the widget's own hidden flag: a control on a form not yet shown can already count as
// visible.
bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::setVisible(bool visible) { widget_->setVisible(visible); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::setEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool TControl::Focused() const { return widget_->hasFocus(); }

QString TControl::Name() const { return widget_->objectName(); }
void TControl::setName(const QString &name) { widget_->setObjectName(name); }

void TControl::setAccessibleName(const QString &name) { widget_->setAccessibleName(name); }
QString TControl::AccessibleName() const { return widget_->accessibleName(); }

void TControl::setAccessibleDescription(const QString &description) { widget_->setAccessibleDescription(description); }

// Rounds edges, not sizes: x 1, width 5 at 1.5 spans 2 to 9, and a neighbour designed at 6 starts
// at 9. A width rounded by itself would be 8 and overlap it.
QRect scaledRect(const QRect &designed, qreal scale)
{
    if (scale == 1.0)
        return designed;
    const int left = qRound(designed.x() * scale);
    const int top = qRound(designed.y() * scale);
    const int right = qRound((designed.x() + designed.width()) * scale);
    const int bottom = qRound((designed.y() + designed.height()) * scale);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace tk
