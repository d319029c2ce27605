// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/handed_walk.h"

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace orvanta {

struct Walk;

// What a hand-in carries besides the walk, in the student's words: the
// name, the problem, the models «Было» and «Стало» and the idea.
struct HandInFields {
    QString student;
    QString problem;
    QString before;
    QString after;
    QString idea;
};

// A walk to hand in: the student, the date, the program's version, the
// problem and the models, every question with its answer, the
// recommendation, the standards opened, each with its title, and the idea.
// Its text is the hand-in's file (training/handed_walk.h), which the
// program reads back.
class WalkDocument {
public:
    WalkDocument(const Walk &walk, const QDateTime &when, const QString &version);
    WalkDocument(const Walk &walk, const HandInFields &fields, const QDateTime &when, const QString &version);

    const training::HandedWalk &handedWalk() const { return handed_; }
    QString plainText() const;
    // The same, laid out for paper.
    void print(QPagedPaintDevice *device) const;
    // A PDF of the printed walk.
    QByteArray pdf() const;

private:
    QString html(bool pictures) const;
    QString picturesHtml() const;

    training::HandedWalk handed_;
};

// The date as a hand-in writes it: «16 декабря 2026, 10:05».
QString handInDate(const QDateTime &when);

// A walk read back from a hand-in, as the walk window shows a walk: its
// standards opened as catalogue rows where the catalogue has them.
Walk walkOf(const training::HandedWalk &handed);

} // namespace orvanta
