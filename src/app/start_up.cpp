#include "app/start_up.h"

#include "app/version.h"
#include "toolkit/application.h"

#include <QCoreApplication>
#include <QGuiApplication>

void prepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(orvanta::ApplicationVersion));
    qApp->setProperty("productVersion", QString::fromLatin1(orvanta::ProductVersionText));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    tk::Application().setTitle(QStringLiteral("Орванта"));
}
