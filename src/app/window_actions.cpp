// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include "toolkit/application.h"

namespace orvanta {

// Both act() and, through it, replay() reach the button handlers here, so tell() sees the screen
// before and after each action run that way.
void TForm12::runHandler(Action action)
{
    switch (action) {
    case Action::Yes:
        Button1Click();
        break;
    case Action::No:
        Button2Click();
        break;
    case Action::Reset:
        Button3Click();
        break;
    case Action::Info:
        Button4Click();
        break;
    case Action::Choice:
        ComboBox1Change();
        break;
    case Action::Picture:
        Button6Click();
        break;
    }
}

void TForm12::act(Action action)
{
    // The handler changes the controls in place, so the view must be taken before it runs;
    // afterwards tell() would have nothing to compare with.
    const WindowView before = view();
    try {
        runHandler(action);
    } catch (...) {
        // A handler that throws may already have changed some controls. Listeners are told first,
        // then the exception goes on to the caller.
        tell(action, before);
        throw;
    }
    tell(action, before);
}

// What the action changed, told as the events the listeners know: judged
// from the screen before and after, so that the handlers need not know.
void TForm12::tell(Action action, const WindowView &before)
{
    const WindowView after = view();
    switch (action) {
    case Action::Yes:
    case Action::No:
        // A press counts as an answer only if a question was showing and none of the three buttons
        // view() checks was disabled.
        if (before.onQuestion() && before.locked.isEmpty())
            Q_EMIT events_.answered(before, action == Action::Yes);
        if (after.atRecommendation() && !before.atRecommendation())
            Q_EMIT events_.recommendationReached(after.recommendation);
        break;
    case Action::Reset:
        Q_EMIT events_.walkReset();
        break;
    case Action::Info:
        if (after.screen == Screen::Info && before.screen != Screen::Info)
            Q_EMIT events_.infoOpened();
        else if (before.screen == Screen::Info && after.screen != Screen::Info)
            Q_EMIT events_.infoClosed();
        break;
    case Action::Choice:
        // Choosing the row already shown sends only viewChanged. So does a blank row, because
        // ComboBox1Change() returns before touching anything.
        if (after.screen == Screen::Catalogue && (before.screen != Screen::Catalogue || before.entry != after.entry))
            Q_EMIT events_.standardChosen(after.entry);
        break;
    case Action::Picture:
        break;
    }
    Q_EMIT events_.viewChanged();
}

void TForm12::replay(const QList<bool> &answers)
{
    Q_EMIT events_.replayStarted();
    tk::Application().Dispatch([&] {
        if (ComboBox1.DroppedDown())
            ComboBox1.CloseUp();
        // Info is a toggle, so it is sent only while the introduction is open; sent from another
        // screen it would open it.
        if (view().screen == Screen::Info)
            act(Action::Info);
        act(Action::Reset);
        for (const bool yes : answers) {
            // Answers left over once the walk has ended are dropped.
            if (!view().onQuestion())
                break;
            act(yes ? Action::Yes : Action::No);
        }
    });
    Q_EMIT events_.replayFinished();
}

bool TForm12::chooseEntry(const QString &entry)
{
    const int index = ComboBox1.Items().indexOf(entry);
    if (index < 0 || !view().atRecommendation())
        return false;
    if (ComboBox1.DroppedDown())
        ComboBox1.CloseUp();
    ComboBox1.Choose(index);
    return true;
}

} // namespace orvanta
