// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Printing lives in a module of its own, loaded the first time something is
// printed: Qt's print support costs every start-up its loading otherwise,
// though most sessions print nothing. The program and the module agree on
// these two entry points.
namespace orvanta::print_module {

// The module's file name without ".so" or ".dll"; it lies beside the
// program.
inline constexpr char FileName[] = "orvanta-print";

// Whether the system has a printer at all.
using HasPrinters = bool (*)();
inline constexpr char HasPrintersSymbol[] = "orvantaHasPrinters";

// Shows the print dialog and, when the user accepts it, has `print` lay its
// pages out on the chosen printer.
using PrintWithDialog = void (*)(QWidget *parent, const QString &title, const QString &documentName,
                                 const std::function<void(QPagedPaintDevice &)> &print);
inline constexpr char PrintWithDialogSymbol[] = "orvantaPrintWithDialog";

} // namespace orvanta::print_module
