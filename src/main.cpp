#include "app/form12.h"
#include "app/start_up.h"
#include "toolkit/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    TForm12 Form12;
    return tk::Application().Run(Form12);
}
