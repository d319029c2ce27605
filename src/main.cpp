// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "app/start_up.h"
#include "toolkit/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    orvanta::prepareApplication();
    orvanta::TForm12 Form12;
    return tk::Application().Run(Form12);
}
