// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window_menu.h"

#include "app/form12.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <utility>

namespace orvanta {

namespace {

// Turns right clicks, the menu key and Shift+F10 in the form's window into a menu obtained from a
// callback. One event filter sits on the form's widget, its descendants and the combo box's
// drop-down list. eventFilter passes the list's events to listEvent and handles the rest itself;
// both open the menu through show(). While the list is dropped down, it is closed before a menu
// opens or an action runs.
QPoint middleOf(const QWidget &widget) { return widget.mapToGlobal(QPoint(widget.width() / 2, widget.height() / 2)); }

// With no focus anywhere in the application, `widget` is dereferenced, so it must not be null.
QWidget &focusOr(QWidget *widget) { return QApplication::focusWidget() ? *QApplication::focusWidget() : *widget; }

} // namespace

MainWindowMenu::MainWindowMenu(TForm12 &form, std::function<QMenu *(QWidget *)> menuFor,
                               std::function<QList<QAction *>()> keyed, QObject *parent)
    : QObject(parent), form_(form), menuFor_(std::move(menuFor)), keyed_(std::move(keyed))
{
    watch(form_.widget());
    QWidget *list = form_.ComboBox1.ListWidget();
    list->installEventFilter(this);
    if (auto *view = qobject_cast<QAbstractItemView *>(list))
        view->viewport()->installEventFilter(this);
}

void MainWindowMenu::watch(QWidget *widget)
{
    // Installing the filter again on an object does not make it run twice, so a widget may be met
    // more than once.
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

void MainWindowMenu::show(QWidget *under, const QPoint &globalPos, bool byKeyboard)
{
    // The callback must return a menu made with new: popup() returns at once and the menu deletes
    // itself when it closes.
    QMenu *menu = menuFor_(under);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
    // Opened from the keyboard, the first entry is marked, as a screen
    // reader and the arrow keys expect.
    if (byKeyboard) {
        for (QAction *action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
}

bool MainWindowMenu::listEvent(QEvent *event)
{
    tk::TComboBox &list = form_.ComboBox1;
    QWidget *combo = list.widget();
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!list.DroppedDown())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            list.CloseUp();
            show(combo, middleOf(*combo), true);
            return true;
        }
        // One key with its modifiers: it equals a shortcut such as Ctrl+C, but not one made of
        // several strokes.
        const QKeySequence pressed(key->keyCombination());
        for (QAction *action : keyed_()) {
            if (action->shortcuts().contains(pressed) && action->isEnabled()) {
                list.CloseUp();
                action->trigger();
                return true;
            }
        }
        return false;
    }
    case QEvent::ContextMenu: {
        // A right click has already opened the menu at its press.
        if (list.DroppedDown()) {
            const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            list.CloseUp();
            if (menuEvent->reason() == QContextMenuEvent::Keyboard)
                show(combo, middleOf(*combo), true);
            else
                show(combo, menuEvent->globalPos(), false);
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        // The press opens the menu; the release would choose the row
        // under the pointer, as a left click does.
        if (event->type() == QEvent::MouseButtonPress && list.DroppedDown()) {
            list.CloseUp();
            show(combo, mouse->globalPosition().toPoint(), false);
        }
        return true;
    }
    default:
        return false;
    }
}

bool MainWindowMenu::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *list = form_.ComboBox1.ListWidget();
    // Tested first, because the list follows other rules than the form's widgets; its viewport
    // counts as the list by being its direct child.
    if (watched == list || (watched->parent() == list && watched->isWidgetType()))
        return listEvent(event);
    // A widget the window makes later is watched too.
    if (event->type() == QEvent::ChildAdded) {
        // The new widget needs the filter itself, since ChildAdded for its own later children goes
        // to it and not to the form.
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            watch(child);
        return false;
    }
    if (event->type() != QEvent::ContextMenu && event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // A menu or dialog whose parent is in the form is watched as a child too, but is a window of
    // its own and keeps its own handling.
    if (!widget || widget->window() != form_.widget())
        return false;
    if (event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // A keyboard request is placed by the focused widget, not the pointer: one of 80 by 24
        // gives the point (40, 12) inside it.
        if (menuEvent->reason() == QContextMenuEvent::Keyboard)
            show(widget, middleOf(focusOr(widget)), true);
        else
            show(widget, menuEvent->globalPos(), false);
        // Ends the event here; passed on and ignored, it would go up to the parent, which is
        // watched as well, and open another menu.
        return true;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
        QWidget &focus = focusOr(widget);
        show(&focus, middleOf(focus), true);
        return true;
    }
    return false;
}

} // namespace orvanta
