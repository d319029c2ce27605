// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/walk_record.h"
#include "training/handed_walk.h"
#include "training/walk_rows.h"

#include <QWidget>

#include <functional>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvanta {

class HandInNotes;

// «Ход решения»: the walks of this session as a tree, updated as the user
// answers. Each answered step offers the other answer («А если…»), an
// earlier walk can be resumed, and a standard the recommendation names can
// be opened in the catalogue. Beside the walks, the student's fields of a
// hand-in: «Ученик», «Задача» and «Идея решения».
//
// A hand-in read back from its file is shown in a window of its own, read
// only: that walk alone, its fields filled; «Продолжить этот ход», «А
// если…» and «Открыть стандарт» replay it in the main window.
class WalkWindow : public QWidget {
    Q_OBJECT

public:
    explicit WalkWindow(WalkRecord &record, QWidget *parent = nullptr);

    // What the window asks of the main window: replay these answers, or
    // choose this catalogue row (after replaying the walk it belongs to).
    std::function<void(const QList<bool> &answers)> replay;
    std::function<void(const QList<bool> &answers, const QString &entry)> open;
    // Where an answer of the current walk differs from the student's model
    // (the question's entry and the answer in; empty when they agree).
    std::function<QString(int question, bool yes)> modelNote;
    // The student's model changed: its notes are written again.
    void modelChanged() { rebuild(); }

    // For tests: the tree, and the action for the selected row.
    QTreeWidget *tree() const { return tree_; }
    QPushButton *whatIfButton() const { return whatIf_; }
    QPushButton *resumeButton() const { return resume_; }
    QPushButton *openButton() const { return openStandard_; }
    QLabel *whereItLeads() const { return leads_; }

    // The live window's fields edit these notes.
    void setNotes(HandInNotes *notes);
    // Makes this window the read-only view of a hand-in read back from
    // the file named.
    void showHandedIn(const training::HandedWalk &handed, const QString &fileName);
    bool handedIn() const { return handed_.has_value(); }

    QLineEdit *studentEdit() const { return student_; }
    QPlainTextEdit *problemEdit() const { return problem_; }
    QPlainTextEdit *ideaEdit() const { return idea_; }
    QLineEdit *beforeEdit() const { return before_; }
    QLineEdit *afterEdit() const { return after_; }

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
    void showNotes();
    // The walks shown: this session's, or the one handed in alone (not a
    // live one: liveIndex() is then -1).
    int walkCount() const;
    const Walk &walkAt(int index) const;
    int liveIndex() const;
    // The row an item of the tree shows; none for no item.
    const training::WalkRow *rowOf(const QTreeWidgetItem *item) const;

    WalkRecord &record_;
    QTreeWidget *tree_;
    // The rows the tree shows, as they were made.
    training::WalkRowsView rows_;
    QLabel *leads_;
    QPushButton *whatIf_;
    QPushButton *resume_;
    QPushButton *openStandard_;
    HandInNotes *notes_ = nullptr;
    std::optional<Walk> handed_;
    QFormLayout *fields_;
    QLineEdit *student_;
    QPlainTextEdit *problem_;
    QLineEdit *before_;
    QLineEdit *after_;
    QLabel *handedFrom_;
    QPlainTextEdit *idea_;
    bool stale_ = true;
};

} // namespace orvanta
