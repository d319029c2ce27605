// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanta {

// Qt's own texts (a text pane's menu, the print and file dialogs) in
// Russian: Qt's translations from the system, or from the "translations"
// folder beside the program where it carries its own.
void loadQtTranslations();

} // namespace orvanta
