// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "app/start_up.h"
#include "gui/companions.h"
#include "gui/desk.h"
#include "gui/translations.h"
#include "toolkit/application.h"
#include "training/problem_set.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// `orvanta --check-problems [FOLDER]`: what is wrong with the training
// problems of a folder (ZADACHI in the current one by default), one line
// each; non-zero when anything is.
int checkProblems(const char *folderArgument)
{
    using namespace orvanta::training;
#ifdef Q_OS_WIN
    // A window program has no console of its own: unless its output goes
    // to a file or a pipe already, print to the console it was started
    // from, in UTF-8.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        SetConsoleOutputCP(CP_UTF8);
    }
#endif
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--check-problems") == 0)
        return checkProblems(argc >= 3 ? argv[2] : nullptr);
    QApplication application(argc, argv);
    orvanta::prepareApplication();
    orvanta::loadQtTranslations();
    orvanta::TForm12 Form12;
    // The context menu, the status line and the windows beside the form.
    orvanta::Companions companions(Form12);
    // The windows beside it open where they were in the last run.
    companions.desk().keepPlacesBetweenRuns(true);
    // `orvanta FILE`: a hand-in opened beside the window once it is shown.
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (!files.isEmpty())
        QTimer::singleShot(0, &companions, [&companions, files] { companions.openFiles(files); });
    return tk::Application().Run(Form12);
}
