// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/scale_steps.h"

#include <QObject>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;

namespace tk {
class TForm;
}

namespace orvanta {

// «Масштаб»: the designed window drawn larger, for a projector or a tired
// eye, at 100 % (as designed), 125 %, 150 % or 200 %, one step larger
// (Ctrl+=) or smaller (Ctrl+-) or back to the designed size (Ctrl+0). The
// scale chosen is kept for the next run and set again at start.
class ScaleMenu : public QObject {
    Q_OBJECT

public:
    explicit ScaleMenu(tk::TForm &form, QObject *parent = nullptr);
    ~ScaleMenu() override;

    // The submenu, for the context menu.
    QMenu *menu() const { return menu_.get(); }
    // Every entry with a key, for the window that takes the keys.
    QList<QAction *> keyedActions() const;
    // The entries of the steps, in order, and the two step keys.
    QList<QAction *> stepActions() const { return steps_; }
    QAction *enlargeAction() const { return enlarge_; }
    QAction *reduceAction() const { return reduce_; }

    tk::ScaleView view() const { return steps_now_.view(); }
    // Draws the window at the step and keeps it for the next run.
    void choose(int percent);

Q_SIGNALS:
    // The window has its new size.
    void scaled();

private:
    void show();

    tk::TForm &form_;
    tk::ScaleSteps steps_now_;
    std::unique_ptr<QMenu> menu_;
    QActionGroup *group_;
    QList<QAction *> steps_;
    QAction *enlarge_;
    QAction *reduce_;
};

} // namespace orvanta
