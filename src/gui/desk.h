// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QAction;
class QWidget;

namespace orvanta {

// A window that lays its parts out one above another when its client area
// is narrower than `narrowBelow()`: the desk plans it by its least client
// size in either form, whichever form it is in now.
class NarrowingWindow {
public:
    virtual int narrowBelow() const = 0;
    virtual QSize leastSize(bool narrow) = 0;

protected:
    ~NarrowingWindow() = default;
};

// The designed window and the windows beside it, sharing one screen: a
// window beside it is placed each time it is shown (desk/desk_plan.h), the
// designed window moved aside, never resized; F6 and Shift+F6 go from
// window to window; places are kept between runs when asked.
class Desk : public QObject {
    Q_OBJECT

public:
    explicit Desk(QWidget &main, QObject *parent = nullptr);

    // A window beside the designed one, at its preferred size now; `key`
    // names its place in the settings (empty: its place is not kept).
    void add(QWidget &window, const QString &key = QString());
    // Places are read from and written to the program's settings: the
    // program asks for it, a test chooses.
    void keepPlacesBetweenRuns(bool keep) { keepPlaces_ = keep; }
    // Places the designed window and the windows beside it again, after
    // the designed window changed its size (its scale).
    void rearrange() { arrange(main_); }
    // Writes the places of the windows on screen, as the program ends.
    void rememberPlaces() const;

    QAction *nextWindowAction() const { return next_; }
    QAction *previousWindowAction() const { return previous_; }
    // The designed window, then each window beside it on screen, in the
    // order they were first opened: the order F6 goes in.
    QList<QWidget *> windowsInTurn() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> window;
        QString key;
        QSize preferred;
        // The largest least size it has had: what it shows (a page with
        // pictures, say) may need it again once it is placed.
        QSize least;
        bool shownBefore = false;
    };
    void arrange(QWidget &opening);
    void remember(const Entry &entry) const;
    void turn(int by);

    QWidget &main_;
    QList<Entry> entries_;
    QAction *next_;
    QAction *previous_;
    bool keepPlaces_ = false;
};

} // namespace orvanta
