// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// The application's names, version and title, set before the window is
// created.
void prepareApplication();

// The program reads its content from the current folder. Started by a
// double click on a saved walk, Windows runs it in the walk's folder, or in
// its own, and the content is beside the program: then this changes into
// the program's folder. Returns the arguments with each file named
// relative to the folder it was started in made a whole path; options
// (starting with «-») stay as they are.
QStringList enterContentFolder(const QStringList &arguments, const QString &programFolder);

} // namespace orvanta
