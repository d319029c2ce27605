// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up.h"

#include "app/version.h"
#include "toolkit/application.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace orvanta {

void prepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ApplicationVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    tk::Application().setTitle(QStringLiteral("Орванта"));
}

} // namespace orvanta
