// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up.h"

#include "app/version.h"
#include "catalogue/content_paths.h"
#include "toolkit/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace orvanta {

void prepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ApplicationVersion));
    // Linux desktops use this name to match the window with its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    tk::Application().setTitle(QStringLiteral("Орванта"));
}

QStringList enterContentFolder(const QStringList &arguments, const QString &programFolder)
{
    // Nothing changes when the current folder already has the texts, or when the program's folder
    // has none either.
    if (QFileInfo(TextFolder).isDir() || !QFileInfo(QDir(programFolder).filePath(TextFolder)).isDir())
        return arguments;
    QStringList whole;
    // Has to happen before setCurrent, since absoluteFilePath works from the current folder:
    // «a.txt» given in /home/x becomes /home/x/a.txt.
    for (const QString &argument : arguments)
        whole << (argument.isEmpty() || argument.startsWith(u'-') ? argument : QFileInfo(argument).absoluteFilePath());
    QDir::setCurrent(programFolder);
    return whole;
}

} // namespace orvanta
