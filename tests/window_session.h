// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/named_entries.h"
#include "fixtures.h"
#include "gui/companions.h"
#include "toolkit/application.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace fixtures {

// The designed window with its menu beside it, in a complete content
// folder, used as a user uses it: through its buttons. What the window
// reports is collected instead of shown.
struct WindowSession {
    ContentFolder folder;
    orvanta::TForm12 form;
    orvanta::Companions companions{form};
    QStringList reports;

    WindowSession()
    {
        folder.fillComplete();
        tk::Application().setReportHook([this](const QString &text) { reports.append(text); });
    }
    ~WindowSession() { tk::Application().setReportHook({}); }
    WindowSession(const WindowSession &) = delete;
    WindowSession &operator=(const WindowSession &) = delete;

    void answer(bool yes) { (yes ? form.Button1 : form.Button2).Click(); }
    void answer(const QList<bool> &answers)
    {
        for (bool yes : answers)
            answer(yes);
    }
    // A row of the catalogue chosen; the choice is handled once the list
    // has closed.
    void choose(int row)
    {
        form.ComboBox1.CloseUp();
        form.ComboBox1.Choose(row);
        QCoreApplication::processEvents();
    }
    // The catalogue's entry of a standard's number, as «5.1.1.1».
    void choose(const QString &number)
    {
        const QStringList entries = orvanta::catalogueEntries();
        for (int row = 0; row < entries.size(); ++row) {
            if (orvanta::entryNumber(entries[row]) == number)
                choose(row);
        }
    }
};

} // namespace fixtures
