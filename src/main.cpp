// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "app/start_up.h"
#include "gui/companions.h"
#include "gui/translations.h"
#include "toolkit/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    orvanta::prepareApplication();
    orvanta::loadQtTranslations();
    orvanta::TForm12 Form12;
    // The context menu, the status line and the windows beside the form.
    orvanta::Companions companions(Form12);
    return tk::Application().Run(Form12);
}
