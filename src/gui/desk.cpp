// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/desk.h"

#include "desk/desk_plan.h"
#include "gui/saving.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace orvanta {

namespace {

QString settingsKey(const QString &key) { return QStringLiteral("places/") + key; }

QAction *turnAction(QObject *parent, const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, parent);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace

Desk::Desk(QWidget &main, QObject *parent)
    : QObject(parent), main_(main), next_(turnAction(this, QStringLiteral("Следующее окно"), QKeySequence(Qt::Key_F6))),
      previous_(turnAction(this, QStringLiteral("Предыдущее окно"), QKeySequence(Qt::SHIFT | Qt::Key_F6)))
{
    main_.addActions({next_, previous_});
    connect(next_, &QAction::triggered, this, [this] { turn(1); });
    connect(previous_, &QAction::triggered, this, [this] { turn(-1); });
}

void Desk::add(QWidget &window, const QString &key)
{
    entries_.removeIf([](const Entry &entry) { return entry.window.isNull(); });
    const QSize preferred = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    entries_.append({&window, key, preferred, QSize(), false});
    window.addActions({next_, previous_});
    window.installEventFilter(this);
}

QList<QWidget *> Desk::windowsInTurn() const
{
    QList<QWidget *> windows{&main_};
    for (const Entry &entry : entries_) {
        if (entry.window && entry.window->isVisible())
            windows << entry.window.data();
    }
    return windows;
}

// Before a window shows, the designed window moves aside and the windows
// on screen make room for it. Frames are not known before a window is
// shown: each is taken as thick as the designed window's.
void Desk::arrange(QWidget &opening)
{
    const QSize decoration = main_.frameGeometry().size() - main_.size();
    const QPoint frameOffset = main_.geometry().topLeft() - main_.frameGeometry().topLeft();
    QList<desk::Companion> companions;
    QList<Entry *> placed;
    for (Entry &entry : entries_) {
        QWidget *window = entry.window.data();
        if (!window || (window != &opening && !window->isVisible()))
            continue;
        desk::Companion companion;
        // The least size of a window whose layout changes with its width
        // is taken for either width: read now, it would be the one of the
        // form it is in, not of the one the planned width gives.
        if (auto *narrowing = dynamic_cast<NarrowingWindow *>(window)) {
            companion.least = narrowing->leastSize(false) + decoration;
            companion.narrow = desk::NarrowForm{narrowing->narrowBelow() + decoration.width(),
                                                narrowing->leastSize(true) + decoration};
        } else {
            entry.least = entry.least.expandedTo(window->minimumSizeHint().expandedTo(window->minimumSize()));
            companion.least = entry.least + decoration;
        }
        companion.preferred = entry.preferred + decoration;
        if (window != &opening || entry.shownBefore) {
            companion.kept = window->frameGeometry();
        } else if (keepPlaces_ && !entry.key.isEmpty()) {
            const QByteArray place
                = QSettings(settingsPath(), QSettings::IniFormat).value(settingsKey(entry.key)).toByteArray();
            // Restored, a window not yet shown has its client area where
            // it was; its frame is around it.
            if (!place.isEmpty() && window->restoreGeometry(place))
                companion.kept = QRect(window->geometry().topLeft() - frameOffset, window->size() + decoration);
        }
        companions << companion;
        placed << &entry;
    }
    const QScreen *screen = main_.screen() ? main_.screen() : QGuiApplication::primaryScreen();
    const desk::DeskPlan plan = desk::planDesk(screen->availableGeometry(), main_.frameGeometry().size(), companions);
    main_.move(plan.main.topLeft());
    for (int i = 0; i < placed.size(); ++i) {
        QWidget &window = *placed[i]->window;
        // Placed by its client area, which is known before the window is
        // first shown; a frame-inclusive move of a window not yet shown
        // would put its client area where the frame should go.
        window.setGeometry(QRect(plan.companions[i].topLeft() + frameOffset, plan.companions[i].size() - decoration));
        placed[i]->shownBefore = placed[i]->shownBefore || &window == &opening;
    }
}

void Desk::remember(const Entry &entry) const
{
    if (!keepPlaces_ || entry.key.isEmpty() || !entry.window || !entry.shownBefore)
        return;
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(settingsKey(entry.key), entry.window->saveGeometry());
}

void Desk::rememberPlaces() const
{
    for (const Entry &entry : entries_) {
        if (entry.window && entry.window->isVisible())
            remember(entry);
    }
}

void Desk::turn(int by)
{
    const QList<QWidget *> windows = windowsInTurn();
    const qsizetype at = std::max<qsizetype>(0, windows.indexOf(QApplication::activeWindow()));
    QWidget *next = windows[(at + by + windows.size()) % windows.size()];
    if (next->isMinimized())
        next->showNormal();
    next->raise();
    next->activateWindow();
}

bool Desk::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous()) {
        for (const Entry &entry : entries_) {
            if (entry.window != watched)
                continue;
            if (event->type() == QEvent::Show)
                arrange(*entry.window);
            else
                remember(entry);
            break;
        }
    }
    return false;
}

} // namespace orvanta
