// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_view.h"

#include <QObject>

namespace orvanta {

// What the window tells whoever listens after a user's action: the walk
// window, step back and the trainer are built on these. The window does
// not know who listens. Each signal is sent once the action's handler is
// done, also when the handler failed part way.
class WindowEvents : public QObject {
    Q_OBJECT

Q_SIGNALS:
    // A question was answered: the question as it was on screen, and the
    // answer («Да» is true).
    void answered(const orvanta::WindowView &asked, bool yes);
    // A walk ended in a recommendation.
    void recommendationReached(const QString &recommendation);
    // A standard was chosen in the catalogue (its catalogue row).
    void standardChosen(const QString &entry);
    // «Сброс»: the walk starts again from the first question.
    void walkReset();
    // Info was opened, which also starts the walk again, or closed.
    void infoOpened();
    void infoClosed();
    // A replay of answers begins and ends; what it does in between is told
    // as the user's own actions are.
    void replayStarted();
    void replayFinished();
    // Anything on screen may have changed.
    void viewChanged();
};

} // namespace orvanta
