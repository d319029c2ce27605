#include "app/start_up.h"

#include "app/version.h"
#include "toolkit/application.h"

#include <QCoreApplication>
#include <QGuiApplication>

void prepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(orvanta::ApplicationVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    tk::Application().setTitle(QStringLiteral("Орванта"));
}
