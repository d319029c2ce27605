// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: the only code that uses Qt's print support.
#include "gui/print_module.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

extern "C" Q_DECL_EXPORT bool orvantaHasPrinters() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

extern "C" Q_DECL_EXPORT void orvantaPrintWithDialog(QWidget *parent, const QString &title, const QString &documentName,
                                                     const std::function<void(QPagedPaintDevice &)> &print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

// Both sides agree on the entry points' types.
static_assert(std::is_same_v<decltype(&orvantaHasPrinters), orvanta::print_module::HasPrinters>);
static_assert(std::is_same_v<decltype(&orvantaPrintWithDialog), orvanta::print_module::PrintWithDialog>);
