// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing.h"

#include "gui/walk_document.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QStandardPaths>

#if ORVANTA_PRINTING
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace orvanta {

bool canPrint() { return ORVANTA_PRINTING; }

namespace {

// Windows' own print dialog needs a printer: on a computer without one it
// does not open at all. The pages can still be saved as PDF.
bool printDialogNeedsPrinter()
{
#if defined(Q_OS_WIN) && ORVANTA_PRINTING
    return QPrinterInfo::availablePrinterNames().isEmpty();
#else
    return false;
#endif
}

void offerPdfInstead(QWidget *parent, const QString &title, const QString &documentName,
                     const std::function<void(QPagedPaintDevice &)> &print)
{
    QMessageBox question(QMessageBox::Question, title,
                         QStringLiteral("В системе не установлено ни одного принтера. Сохранить в PDF?"),
                         QMessageBox::NoButton, parent);
    QPushButton *save = question.addButton(QStringLiteral("Сохранить PDF…"), QMessageBox::AcceptRole);
    question.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    question.setDefaultButton(save);
    question.exec();
    if (question.clickedButton() != save)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(
        parent, title, QDir(folder).filePath(documentName + QStringLiteral(".pdf")), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(documentName);
        writer.setResolution(300);
        print(writer);
    }
    const QString failure = writeWholeFile(path, buffer.data());
    if (!failure.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("Орванта"), failure);
}

} // namespace

void printWithDialog(QWidget *parent, const QString &title, const QString &documentName,
                     const std::function<void(QPagedPaintDevice &)> &print)
{
    if (printDialogNeedsPrinter()) {
        offerPdfInstead(parent, title, documentName, print);
        return;
    }
#if ORVANTA_PRINTING
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
#else
    Q_UNUSED(documentName);
    Q_UNUSED(print);
#endif
}

} // namespace orvanta
