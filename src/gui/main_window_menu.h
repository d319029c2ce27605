// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QEvent;
class QMenu;
class QPoint;
class QWidget;

namespace orvanta {

class TForm12;

// Opens the designed window's context menu: the right button, the Menu key
// and Shift+F10 over any of its widgets, those it makes later included.
// With the catalogue's list dropped down (a window of its own that takes
// every key and click), the same keys, the right button and the menu's
// shortcuts close the list first and then do what they do everywhere else.
// The window's own code knows nothing of it.
class MainWindowMenu : public QObject {
    Q_OBJECT

public:
    // `menuFor` builds the menu shown over a widget; `keyed` gives the
    // actions whose shortcuts work with the list dropped down, each
    // brought up to date.
    MainWindowMenu(TForm12 &form, std::function<QMenu *(QWidget *under)> menuFor,
                   std::function<QList<QAction *>()> keyed, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget);
    bool listEvent(QEvent *event);
    void show(QWidget *under, const QPoint &globalPos, bool byKeyboard);

    TForm12 &form_;
    std::function<QMenu *(QWidget *)> menuFor_;
    std::function<QList<QAction *>()> keyed_;
};

} // namespace orvanta
