// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tk {

namespace {

// Gives marked windows the Window role: exposeAsFrame sets a property on the widget, and the
// accessibility factory answers only for widgets carrying it.
constexpr const char *FrameProperty = "tkAccessibleFrame";

QAccessibleInterface *frameFactory(const QString &, QObject *object)
{
    // Null leaves the object to Qt's other factories.
    if (!object || !object->isWidgetType() || !object->property(FrameProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

void exposeAsFrame(QWidget *window)
{
    static const bool installed = [] {
        QAccessible::installFactory(frameFactory);
        return true;
    }();
    (void)installed;
    // Qt caches an object's interface, so a mark set after the window's first query comes too
    // late.
    window->setProperty(FrameProperty, true);
}

} // namespace tk
