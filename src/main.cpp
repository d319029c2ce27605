#include "app/form12.h"
#include "app/version.h"
#include "toolkit/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvanta"));
    QApplication::setApplicationVersion(QString::fromLatin1(orvanta::ApplicationVersion));
    QApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));

    tk::TApplication &Application = tk::Application();
    Application.setTitle(QStringLiteral("Орванта"));
    TForm12 Form12;
    return Application.Run(Form12);
}
