// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvanta {

class WalkRecord;

// «Ход решения»: the walks of this session as a tree, updated as the user
// answers. Each answered step offers the other answer («А если…»), an
// earlier walk can be resumed, and a standard the recommendation names can
// be opened in the catalogue.
class WalkWindow : public QWidget {
    Q_OBJECT

public:
    explicit WalkWindow(WalkRecord &record, QWidget *parent = nullptr);

    // What the window asks of the main window: replay these answers, or
    // choose this catalogue row (after replaying the walk it belongs to).
    std::function<void(const QList<bool> &answers)> replay;
    std::function<void(const QList<bool> &answers, const QString &entry)> open;

    // For tests: the tree, and the action for the selected row.
    QTreeWidget *tree() const { return tree_; }
    QPushButton *whatIfButton() const { return whatIf_; }
    QPushButton *resumeButton() const { return resume_; }
    QPushButton *openButton() const { return openStandard_; }
    QLabel *whereItLeads() const { return leads_; }

    // Adds the menu's actions, which act on the main window, so that their
    // shortcuts work here too.
    void addWindowActions(const QList<QAction *> &actions);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void selectionChanged();
    void runWhatIf();
    void runResume();
    void runOpen();
    void activated(QTreeWidgetItem *item);

    WalkRecord &record_;
    QTreeWidget *tree_;
    QLabel *leads_;
    QPushButton *whatIf_;
    QPushButton *resume_;
    QPushButton *openStandard_;
    bool stale_ = true;
};

} // namespace orvanta
