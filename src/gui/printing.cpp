// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing.h"

#if ORVANTA_PRINTING
#include <QPrintDialog>
#include <QPrinter>
#endif

namespace orvanta {

bool canPrint() { return ORVANTA_PRINTING; }

void printWithDialog(QWidget *parent, const QString &title, const QString &documentName,
                     const std::function<void(QPagedPaintDevice &)> &print)
{
#if ORVANTA_PRINTING
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
#else
    Q_UNUSED(parent);
    Q_UNUSED(title);
    Q_UNUSED(documentName);
    Q_UNUSED(print);
#endif
}

} // namespace orvanta
