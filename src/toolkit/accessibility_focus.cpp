// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility_focus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tk {

namespace {

// Sooner, and a screen reader still holds the old texts.
constexpr int SettleMs = 150;
// A screen reader that finds two focus events waiting drops the older one,
// and then the focus seems never to have left the control. It may still be
// working through the events of a large change (opening Info sends some
// thirty), so the way back waits until it has surely taken the first.
constexpr int StepMs = 400;

// A list or a tree is told by its current row. Told of the view itself, a
// screen reader says the view and its size, and then, having the view for
// the focus, drops the rows the arrow keys go on to (Qt gives it no
// selection to find the row in).
void sendFocus(QWidget *widget)
{
    if (qobject_cast<QAbstractItemView *>(widget)) {
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(widget);
        if (QAccessibleInterface *row = view ? view->focusChild() : nullptr) {
            QAccessibleEvent event(row, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
            return;
        }
    }
    QAccessibleEvent event(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// A nameless, empty place in the window. A screen reader presents a focus
// event only when the focus moves to another object, so the focus is
// announced here, where there is nothing to say, and then back on the
// control.
QWidget *relayIn(QWidget *window)
{
    auto *relay = window->findChild<QWidget *>(QStringLiteral("ScreenReaderRelay"), Qt::FindDirectChildrenOnly);
    if (!relay) {
        relay = new QWidget(window);
        relay->setObjectName(QStringLiteral("ScreenReaderRelay"));
        relay->setGeometry(0, 0, 1, 1);
        relay->setAttribute(Qt::WA_TransparentForMouseEvents);
        relay->setFocusPolicy(Qt::NoFocus);
        relay->show();
        relay->lower();
    }
    return relay;
}

} // namespace

namespace {

// Whether the platform's accessibility is active, as Qt last told its
// observers (tests tell it with QAccessible::setActive). Watching from the
// program's start, so that no change is missed; it lives as long as the
// program.
struct ActivityObserver : QAccessible::ActivationObserver {
    bool active = false;
    ActivityObserver() { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool nowActive) override { active = nowActive; }
} activity;

} // namespace

bool ScreenReaderActive() { return activity.active || QAccessible::isActive(); }

struct ScreenReaderWatch::Observer : QAccessible::ActivationObserver {
    std::function<void()> started;
    void accessibilityActiveChanged(bool active) override
    {
        if (active && started)
            started();
    }
};

ScreenReaderWatch::ScreenReaderWatch(std::function<void()> started) : observer_(new Observer)
{
    observer_->started = std::move(started);
    QAccessible::installActivationObserver(observer_);
}

ScreenReaderWatch::~ScreenReaderWatch()
{
    QAccessible::removeActivationObserver(observer_);
    delete observer_;
}

void RepeatFocusSoon()
{
    static bool pending = false;
    if (pending || !ScreenReaderActive())
        return;
    pending = true;
    QTimer::singleShot(SettleMs, qApp, [] {
        pending = false;
        QPointer<QWidget> focused = QApplication::focusWidget();
        if (!focused || !QAccessible::isActive() || QApplication::activeModalWidget())
            return;
        sendFocus(relayIn(focused->window()));
        QTimer::singleShot(StepMs, focused, [focused] {
            if (focused && focused->hasFocus())
                sendFocus(focused);
        });
    });
}

} // namespace tk
