// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/problem_set.h"

#include "readers/file_bytes.h"

#include <QDir>

namespace orvanta::training {

namespace {
// Far beyond any problem's text; a file larger than this is not one.
constexpr qint64 LargestProblemFile = 1024 * 1024;
} // namespace

// Goes through the .txt files of a folder in name order and sorts them into two lists: a file that
// parses goes to the problems, while one that can't be read, is too large or fails readProblem()
// leaves a finding and the loop goes on. A bad file thus costs only itself. A missing or empty
// folder returns early with one finding that names the folder; the later findings made here name
// the file without its path.
ProblemSet readProblemSet(const QString &folder)
{
    ProblemSet set;
    const QDir dir(folder);
    if (!dir.exists()) {
        set.findings.append(Finding{folder, 0, QStringLiteral("нет такой папки")});
        return set;
    }
    const QStringList files
        = dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    if (files.isEmpty()) {
        set.findings.append(Finding{folder, 0, QStringLiteral("в папке нет файлов задач (*.txt)")});
        return set;
    }
    for (const QString &file : files) {
        // Asking for one byte more than allowed lets the size check below tell 1048576 bytes,
        // which pass, from 1048577, which do not.
        const auto bytes = readers::readFileBytes(dir.filePath(file), LargestProblemFile + 1);
        if (!bytes.ok()) {
            set.findings.append(Finding{file, 0, QStringLiteral("файл не читается")});
            continue;
        }
        if (bytes.value().size() > LargestProblemFile) {
            set.findings.append(Finding{file, 0, QStringLiteral("файл больше мегабайта: это не задача")});
            continue;
        }
        ProblemRead read = readProblem(bytes.value(), file);
        if (read.ok())
            set.problems.append(std::move(read.problem));
        else
            set.findings.append(read.fault);
    }
    return set;
}

} // namespace orvanta::training
