// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "app/start_up.h"
#include "gui/class_report_command.h"
#include "gui/companions.h"
#include "gui/desk.h"
#include "gui/translations.h"
#include "toolkit/application.h"
#include "training/problem_set.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// A window program has no console of its own: unless its output goes to a
// file or a pipe already, it prints to the console it was started from, in
// UTF-8.
void useParentConsole()
{
#ifdef Q_OS_WIN
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const auto missing = [](HANDLE handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; };
    if ((missing(output) || missing(error)) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (missing(output))
            std::freopen("CONOUT$", "w", stdout);
        if (missing(error))
            std::freopen("CONOUT$", "w", stderr);
        SetConsoleOutputCP(CP_UTF8);
    }
#endif
}

// `orvanta --check-problems [FOLDER]`: what is wrong with the training
// problems of a folder (ZADACHI in the current one by default), one line
// each; non-zero when anything is.
int checkProblems(const char *folderArgument)
{
    using namespace orvanta::training;
    useParentConsole();
    const QString folder = folderArgument ? QString::fromLocal8Bit(folderArgument) : ProblemFolder;
    const ProblemSet set = readProblemSet(folder);
    for (const Finding &finding : set.findings) {
        const QString where = finding.file == folder ? finding.file : folder + u'/' + finding.file;
        std::printf("%s\n", Finding{where, finding.line, finding.reason}.toString().toUtf8().constData());
    }
    std::printf("%s\n",
                QStringLiteral("%1: задач в порядке — %2, с ошибками — %3")
                    .arg(folder)
                    .arg(set.problems.size())
                    .arg(set.findings.size())
                    .toUtf8()
                    .constData());
    return set.findings.isEmpty() ? 0 : 1;
}

// `orvanta --class-report FOLDER [--csv FILE] [--pdf FILE]`: the class
// table of the walks and trainer's results in a folder, without a window.
int classReport(int argc, char *argv[])
{
    useParentConsole();
    // Qt's own arguments are whole on Windows too, where argv holds only
    // what the ANSI code page can spell.
    const auto run = [] {
        const orvanta::CommandOutcome outcome = orvanta::classReportCommand(QCoreApplication::arguments().mid(2));
        std::fputs(outcome.out.toUtf8().constData(), stdout);
        std::fputs(outcome.err.toUtf8().constData(), stderr);
        return outcome.code;
    };
    bool pdf = false;
    for (int i = 2; i < argc; ++i)
        pdf = pdf || std::strcmp(argv[i], "--pdf") == 0;
    if (!pdf) {
        const QCoreApplication application(argc, argv);
        return run();
    }
#ifndef Q_OS_WIN
    // The PDF's fonts need a GUI application, not a display: it runs where
    // there is none, from a terminal or a script.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const QGuiApplication application(argc, argv);
    return run();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--check-problems") == 0)
        return checkProblems(argc >= 3 ? argv[2] : nullptr);
    if (argc >= 2 && std::strcmp(argv[1], "--class-report") == 0)
        return classReport(argc, argv);
    QApplication application(argc, argv);
    orvanta::prepareApplication();
    // `orvanta FILE`: a hand-in opened beside the window once it is shown.
    const QStringList files
        = orvanta::enterContentFolder(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
    orvanta::loadQtTranslations();
    orvanta::TForm12 Form12;
    // The context menu, the status line and the windows beside the form.
    orvanta::Companions companions(Form12);
    // The windows beside it open where they were in the last run.
    companions.desk().keepPlacesBetweenRuns(true);
    if (!files.isEmpty())
        QTimer::singleShot(0, &companions, [&companions, files] { companions.openFiles(files); });
    return tk::Application().Run(Form12);
}
