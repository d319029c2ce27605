// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing.h"

#include "gui/dialogs.h"
#include "gui/print_module.h"
#include "gui/saving.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPdfWriter>

namespace orvanta {

namespace {

QString modulePath()
{
    const QString folder = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    const QLatin1StringView suffix(".dll");
#else
    const QLatin1StringView suffix(".so");
#endif
    return QDir(folder).filePath(QLatin1StringView(print_module::FileName) + suffix);
}

// The print module, loaded at the first call; null if it cannot be.
QLibrary *printModule()
{
    static QLibrary library(modulePath());
    if (!library.isLoaded() && !library.load()) {
        qWarning("Printing is not available: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    return &library;
}

// Windows' own print dialog needs a printer: on a computer without one it
// does not open at all. The pages can still be saved as PDF.
bool printDialogNeedsPrinter(QLibrary &module)
{
#ifdef Q_OS_WIN
    const auto hasPrinters
        = reinterpret_cast<print_module::HasPrinters>(module.resolve(print_module::HasPrintersSymbol));
    return hasPrinters && !hasPrinters();
#else
    Q_UNUSED(module);
    return false;
#endif
}

void offerPdfInstead(QWidget *parent, const QString &title, const QString &documentName,
                     const std::function<void(QPagedPaintDevice &)> &print)
{
    const auto answer = dialogs::ask(
        parent, title, QStringLiteral("В системе не установлено ни одного принтера. Сохранить в PDF?"),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save,
        {{QMessageBox::Save, QStringLiteral("Сохранить PDF…")}, {QMessageBox::Cancel, QStringLiteral("Отмена")}});
    if (answer != QMessageBox::Save)
        return;
    askAndSave(parent, {title, documentName, {FileKind::Pdf}}, [&](FileKind) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setTitle(documentName);
            writer.setResolution(300);
            print(writer);
        }
        return buffer.data();
    });
}

} // namespace

// Whether the module is there; it is loaded only when first used.
bool canPrint() { return QFileInfo::exists(modulePath()); }

void printWithDialog(QWidget *parent, const QString &title, const QString &documentName,
                     const std::function<void(QPagedPaintDevice &)> &print)
{
    QLibrary *module = printModule();
    if (!module)
        return;
    if (printDialogNeedsPrinter(*module)) {
        offerPdfInstead(parent, title, documentName, print);
        return;
    }
    if (const auto printWith
        = reinterpret_cast<print_module::PrintWithDialog>(module->resolve(print_module::PrintWithDialogSymbol)))
        printWith(parent, title, documentName, print);
}

} // namespace orvanta
