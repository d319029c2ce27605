// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/class_report_command.h"

#include "app/version.h"
#include "gui/class_report_pdf.h"
#include "gui/saving.h"
#include "training/class_report.h"
#include "training/problem_set.h"

#include <QDir>
#include <QFileInfo>

namespace orvanta {

namespace {

// Runs the class report from the command line: the arguments are parsed first, then the problem
// set and the folder are read, and the table is written as CSV and, if asked for, as PDF. Wrong
// arguments end the run with code 2 before anything is read; a report that cannot be made or a
// file that cannot be written gives code 1.
const QString Usage = QStringLiteral("Запуск: orvanta --class-report ПАПКА [--csv ФАЙЛ] [--pdf ФАЙЛ]");

// The other fields count only while `error` is empty. An empty `csv` means the default file in the
// folder, an empty `pdf` means no PDF.
struct Options {
    QString folder;
    QString csv;
    QString pdf;
    QString error;
};

Options optionsOf(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QStringLiteral("--csv") || argument == QStringLiteral("--pdf")) {
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("После %1 нужно имя файла.").arg(argument);
                return options;
            }
            (argument == QStringLiteral("--csv") ? options.csv : options.pdf) = arguments[++i];
        } else if (options.folder.isEmpty() && !argument.startsWith(QStringLiteral("--"))) {
            options.folder = argument;
        } else {
            // Reached by an unknown option and also by a second bare argument, since the first one
            // has already filled `folder`.
            options.error = QStringLiteral("Непонятный параметр «%1».").arg(argument);
            return options;
        }
    }
    if (options.error.isEmpty() && options.folder.isEmpty())
        options.error = QStringLiteral("Не указана папка с ходами решения.");
    return options;
}

} // namespace

CommandOutcome classReportCommand(const QStringList &arguments)
{
    const Options options = optionsOf(arguments);
    if (!options.error.isEmpty())
        return {2, {}, options.error + u'\n' + Usage + u'\n'};
    const training::ProblemSet problems = training::readProblemSet(training::ProblemFolder);
    const readers::Outcome<training::ClassReport> report = training::readClassReport(options.folder, problems.problems);
    if (!report.ok())
        return {1, {}, QStringLiteral("Сводная таблица не составлена: %1\n").arg(report.error())};

    CommandOutcome outcome;
    // Line breaks in a reason become blanks, so that each unread file takes one line of the
    // output.
    for (const training::UnreadFile &file : report.value().unread)
        outcome.out += QStringLiteral("Не прочитан %1: %2\n").arg(file.file, QString(file.reason).replace(u'\n', u' '));
    outcome.out += report.value().summary() + u'\n';

    const QString csv
        = options.csv.isEmpty() ? QDir(options.folder).filePath(training::ClassReportFileName) : options.csv;
    // Failures are gathered rather than returned at once: the PDF is still tried when the CSV
    // could not be written.
    QStringList failures;
    if (const QString error = writeWholeFile(csv, training::classReportCsv(report.value())); error.isEmpty())
        outcome.out += QStringLiteral("Таблица: %1\n").arg(QDir::toNativeSeparators(csv));
    else
        failures << error;
    if (!options.pdf.isEmpty()) {
        // The absolute path gives a real name even for a relative folder: "." inside "/school/7b"
        // yields "7b".
        const QString folderName = QFileInfo(QDir(options.folder).absolutePath()).fileName();
        const QByteArray pdf = classReportPdf(report.value(), folderName, QString::fromLatin1(ApplicationVersion));
        if (const QString error = writeWholeFile(options.pdf, pdf); error.isEmpty())
            outcome.out += QStringLiteral("PDF: %1\n").arg(QDir::toNativeSeparators(options.pdf));
        else
            failures << error;
    }
    // One failed file is enough for code 1; `out` still names the file that was written.
    if (!failures.isEmpty()) {
        outcome.code = 1;
        outcome.err = failures.join(u'\n') + u'\n';
    }
    return outcome;
}

} // namespace orvanta
