// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every «Было:» and «Стало:» model and every problem's «Модель:» key
// in the content's UTF-8 sources; prints each that does not read as
// "file:line: Позиция N: …" and fails; --print prints each as read. With --stamp FILE, writes FILE when
// all read, so the build reruns the check only when a source changes.
#include "model/notation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

using namespace orvanta::model;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QString stamp;
    if (const qsizetype at = files.indexOf(QStringLiteral("--stamp")); at >= 0 && at + 1 < files.size()) {
        stamp = files.at(at + 1);
        files.remove(at, 2);
    }
    const bool print = files.removeAll(QStringLiteral("--print")) > 0;
    int faults = 0;
    int models = 0;
    QTextStream err(stderr);
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err << path << ": cannot be read\n";
            ++faults;
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString line = lines[n].trimmed();
            QList<ModelText> found = findModels(line);
            static const QString key = QStringLiteral("Модель:");
            if (line.startsWith(key))
                found << ModelText{false, {}, int(key.size()), line.mid(key.size())};
            for (const ModelText &text : found) {
                ++models;
                const ModelRead read = readModel(text.text);
                if (print)
                    QTextStream(stdout) << QFileInfo(path).fileName() << ':' << n + 1
                                        << (text.after ? " Стало: " : " Было: ") << read.model.toString() << '\n';
                if (!read.ok()) {
                    ReadError error = *read.error;
                    error.position += text.start;
                    err << QFileInfo(path).fileName() << ':' << n + 1 << ": " << error.toString() << '\n';
                    ++faults;
                }
            }
        }
    }
    err << models << " models read, " << faults << " faults\n";
    err.flush();
    if (faults)
        return 1;
    if (!stamp.isEmpty()) {
        QFile out(stamp);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(QByteArray::number(models) + '\n');
    }
    return 0;
}
