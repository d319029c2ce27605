// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/walk_record.h"

#include "app/window_events.h"

namespace orvanta {

// Builds the session's walks from the window's events. Answers, a recommendation and opened
// standards gather in the current walk, which a reset, Info or a resumed walk moves to the earlier
// ones. During a replay resets are ignored, so the repeated answers collect in one walk.
QString WalkStep::questionText() const
{
    QStringList lines;
    for (const QString &line : asked.lines)
        lines << line.simplified();
    return lines.join(u' ');
}

QList<bool> Walk::answers() const
{
    QList<bool> all;
    for (const WalkStep &step : steps)
        all << step.yes;
    return all;
}

WalkRecord::WalkRecord(WindowEvents &events, QObject *parent) : QObject(parent)
{
    connect(&events, &WindowEvents::answered, this, [this](const WindowView &asked, bool yes) {
        current_.steps.append({asked, yes});
        Q_EMIT changed();
    });
    connect(&events, &WindowEvents::recommendationReached, this, [this](const QString &recommendation) {
        current_.recommendation = recommendation;
        Q_EMIT changed();
    });
    connect(&events, &WindowEvents::standardChosen, this, &WalkRecord::noteOpened);
    connect(&events, &WindowEvents::walkReset, this, [this] {
        if (!replaying_)
            startNewWalk();
    });
    connect(&events, &WindowEvents::infoOpened, this, [this] { startNewWalk(); });
    // A replay rebuilds the current walk from its answers.
    connect(&events, &WindowEvents::replayStarted, this, [this] {
        replaying_ = true;
        // Dropped, not kept: a caller that wants the old walk listed calls setAside() or
        // answersForResuming() before the replay.
        current_ = {};
    });
    connect(&events, &WindowEvents::replayFinished, this, [this] {
        replaying_ = false;
        Q_EMIT changed();
    });
}

void WalkRecord::noteOpened(const QString &catalogueEntry)
{
    if (current_.opened.contains(catalogueEntry))
        return;
    current_.opened.append(catalogueEntry);
    Q_EMIT changed();
}

void WalkRecord::startNewWalk()
{
    // Opened standards alone leave a walk empty, so such a walk is discarded with them.
    if (!current_.isEmpty())
        earlier_.append(current_);
    current_ = {};
    Q_EMIT changed();
}

const Walk &WalkRecord::toHandIn() const
{
    if (current_.isEmpty() && !earlier_.isEmpty())
        return earlier_.last();
    return current_;
}

const Walk &WalkRecord::walk(int index) const
{
    // An index outside the earlier walks, currentIndex() included, gives the current one.
    return index >= 0 && index < earlier_.size() ? earlier_[index] : current_;
}

QList<bool> WalkRecord::answersForStepBack() const
{
    QList<bool> answers = current_.answers();
    if (!answers.isEmpty())
        answers.removeLast();
    return answers;
}

QList<bool> WalkRecord::answersForResuming(int walkIndex)
{
    if (walkIndex < 0 || walkIndex >= earlier_.size())
        return current_.answers();
    // Copied out, since the replay will build it anew as the current walk. With A and B earlier
    // and C current, index 0 leaves B and C and returns A's answers.
    const Walk resumed = earlier_.takeAt(walkIndex);
    startNewWalk();
    return resumed.answers();
}

} // namespace orvanta
