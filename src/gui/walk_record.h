// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_view.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace orvanta {

class WindowEvents;

// One answered question: the question as it was on screen, and the answer.
struct WalkStep {
    WindowView asked;
    bool yes = false;

    // The question's text with its hint lines, as one paragraph.
    QString questionText() const;
};

// A walk through the questions: the answers, the recommendation it reached
// and the standards opened from it.
struct Walk {
    QList<WalkStep> steps;
    QString recommendation;
    QStringList opened;

    QList<bool> answers() const;
    bool isEmpty() const { return steps.isEmpty() && recommendation.isEmpty(); }
};

// The walks of this session, kept from the window's events: the current
// one, and the earlier ones that a Reset, Info or a what-if left behind.
class WalkRecord : public QObject {
    Q_OBJECT

public:
    explicit WalkRecord(WindowEvents &events, QObject *parent = nullptr);

    const Walk &current() const { return current_; }
    const QList<Walk> &earlier() const { return earlier_; }
    // A replay is under way: the current walk is being rebuilt, and is
    // told as changed once more when it is whole.
    bool replaying() const { return replaying_; }

    // The walk that a copy, a file or a print is made of: the current one,
    // or the last earlier one while the current has no answer yet.
    const Walk &toHandIn() const;

    // Where a step back and a resumed walk lead: the answers to replay.
    // The record keeps the current walk among the earlier ones when a
    // resumed walk leaves it (a step back does not).
    QList<bool> answersForStepBack() const;
    QList<bool> answersForResuming(int walk);

    // Before other answers are replayed (a what-if, a hand-in read back):
    // keeps the current walk among the earlier ones.
    void setAside() { startNewWalk(); }

    // A walk's index: 0 .. earlier().size() - 1 for the earlier ones,
    // earlier().size() for the current one.
    const Walk &walk(int index) const;
    int currentIndex() const { return int(earlier_.size()); }

    // A standard opened beside the window (the reference, the trainer)
    // counts as opened from the current walk, as one chosen in the
    // catalogue does; each is listed once.
    void noteOpened(const QString &catalogueEntry);

Q_SIGNALS:
    void changed();

private:
    void startNewWalk();

    Walk current_;
    QList<Walk> earlier_;
    bool replaying_ = false;
};

} // namespace orvanta
