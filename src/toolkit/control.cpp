// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control.h"

#include <QWidget>

namespace tk {

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::setLeft(int left) { widget_->move(left, widget_->y()); }
void TControl::setTop(int top) { widget_->move(widget_->x(), top); }
void TControl::setHeight(int height) { widget_->resize(widget_->width(), height); }

void TControl::setBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }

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

} // namespace tk
