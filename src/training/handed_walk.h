// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta::training {

// The layout of a hand-in's text file. A file of a later layout is
// refused with a message; one of layout 1 (before the student's fields,
// no «Формат» line) is read as well.
inline constexpr int HandedWalkFormat = 2;

// One answered question of a hand-in: the question with its hint lines as
// one paragraph, the answer, and the question's entry in the question
// table (found again when the file is read).
struct HandedStep {
    QString question;
    bool yes = false;
    int entry = 0;
    bool operator==(const HandedStep &) const = default;
};

// A walk handed in: who, when and by which version, the problem and the
// models in the student's words, every question with its answer, the
// recommendation, the standards opened («1.1.8. Title») and the idea.
// Multi-line fields keep their line breaks.
struct HandedWalk {
    QString student;
    QString date;
    QString version;
    QString problem;
    QString before;
    QString after;
    QList<HandedStep> steps;
    QString recommendation;
    QStringList opened;
    QString idea;

    QList<bool> answers() const;
    bool operator==(const HandedWalk &) const = default;
};

// The hand-in as its text file, in layout HandedWalkFormat (README.md,
// «The walk handed in»).
QString handedWalkText(const HandedWalk &walk);

// Reads a hand-in back: the walk, or in Russian why not (another
// encoding than UTF-8, a later layout, a file cut short or edited so
// that its answers no longer follow the question tree).
readers::Outcome<HandedWalk> readHandedWalk(const QByteArray &bytes);
// The same from a file; a failure names the file.
readers::Outcome<HandedWalk> readHandedWalkFile(const QString &path);

} // namespace orvanta::training
