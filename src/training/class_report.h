// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/outcome.h"
#include "training/problem.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace orvanta::training {

// One line of the class table: a walk handed in, or one problem of a
// trainer's results file. A column that does not apply is empty.
struct ClassRow {
    QString student;
    QString problem;
    // Whether the walk's «Было» agrees with the problem's key model, with
    // the differences; from a trainer's file, whether the model was right
    // the first time.
    QString model;
    // The walk's answers against the key's: the first that differs.
    QString answers;
    QString recommendation;
    QString trainer; // the trainer's score of the problem
    QString file; // the file's name, without its folder
    bool operator==(const ClassRow &) const = default;
};

// A file of the folder that could not be read, and the reader's reason.
struct UnreadFile {
    QString file;
    QString reason;
    bool operator==(const UnreadFile &) const = default;
};

// The class table of a folder: its rows, ordered by student and file, the
// files left out with their reasons, and how many files were tried.
struct ClassReport {
    QList<ClassRow> rows;
    QList<UnreadFile> unread;
    int files = 0;

    // «Прочитано 27 файлов из 28».
    QString summary() const;
    // The table in words, a row a line, for a failing test.
    QString toString() const;
    bool operator==(const ClassReport &) const = default;
};

// The columns' titles, in the order of ClassRow's fields.
QStringList classReportColumns();

// The name the CSV gets in the folder when no other is given.
inline const QString ClassReportFileName = QStringLiteral("class-report.csv");

// Reads every .txt file of the folder: walks handed in (handed_walk.h) and
// trainer's results (trainer_export.h). A walk whose «Задача» names one
// of the problems by its title is compared with it: the model «Было»
// with the key model, the answers with the key's walks. Fails, in
// Russian, only when the folder itself cannot be read.
readers::Outcome<ClassReport> readClassReport(const QString &folder, const QList<Problem> &problems);

// The table as CSV for a spreadsheet: UTF-8 with a byte-order mark, fields
// in double quotes separated by «;», lines ended by CR LF; after the rows,
// the summary and each file left out with its reason.
QByteArray classReportCsv(const ClassReport &report);

} // namespace orvanta::training
