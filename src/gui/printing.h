// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace orvanta {

// Whether this build prints: its print module (Qt Print Support) lies
// beside the program. Without it, what would be printed can still be saved
// as PDF.
bool canPrint();

// Shows the print dialog and, when the user accepts it, has `print` lay
// its pages out on the chosen printer (or PDF file). Where the system has
// no printer and its dialog cannot open without one (Windows), offers to
// save the pages as PDF instead.
void printWithDialog(QWidget *parent, const QString &title, const QString &documentName,
                     const std::function<void(QPagedPaintDevice &)> &print);

} // namespace orvanta
