// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace orvanta {

// What the student writes for a hand-in beside the walk: the name, kept
// between runs in the program's settings, and the problem and the idea
// of the solution, kept while the program runs. The walk window edits
// them; a copy, a file or a print of the walk carries them.
class HandInNotes : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString student() const;
    void setStudent(const QString &name);
    const QString &problem() const { return problem_; }
    void setProblem(const QString &text);
    const QString &idea() const { return idea_; }
    void setIdea(const QString &text);

    // Before a walk is first copied, saved or printed: asks for the name
    // while none is kept, once a run (a cancelled question is not asked
    // again; the walk is handed in without a name).
    void askStudentOnce(QWidget *parent);

Q_SIGNALS:
    void changed();

private:
    QString problem_;
    QString idea_;
    bool asked_ = false;
};

} // namespace orvanta
