// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// What `orvanta --class-report` did: the exit code and what it says on
// standard output and on standard error.
struct CommandOutcome {
    int code = 0;
    QString out;
    QString err;
};

// `--class-report FOLDER [--csv FILE] [--pdf FILE]`, the arguments after
// «--class-report»: reads the walks and trainer's results in FOLDER,
// writes the table as CSV (FOLDER/class-report.csv unless --csv names
// another) and, with --pdf, as a PDF. The training problems, whose keys
// the walks are compared with, are read from ZADACHI in the current
// folder. Non-zero, with the reason in Russian, when the folder cannot be
// read or a file cannot be written. A PDF needs a QGuiApplication.
CommandOutcome classReportCommand(const QStringList &arguments);

} // namespace orvanta
