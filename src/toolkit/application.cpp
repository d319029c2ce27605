// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/error.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <new>
#include <optional>

namespace tk {

TApplication &Application()
{
    static TApplication application;
    return application;
}

void TApplication::ShowException(const QString &message)
{
    const QString text = reportText(message);
    if (hook_) {
        hook_(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

void TApplication::Dispatch(const std::function<void()> &handler)
{
    std::optional<QString> failure;
    try {
        handler();
    } catch (const Error &error) {
        failure = error.message();
    } catch (const std::bad_alloc &) {
        failure = QStringLiteral("Out of memory");
    }
    // The window is described as the handler left it before the report
    // opens, so that a screen reader finds it so when the report closes.
    if (after_)
        after_();
    if (failure)
        ShowException(*failure);
}

void TApplication::PostException(const QString &message)
{
    QMetaObject::invokeMethod(
        qApp, [this, message] { ShowException(message); }, Qt::QueuedConnection);
}

int TApplication::Run(TForm &mainForm)
{
    mainForm.Show();
    return QApplication::exec();
}

} // namespace tk
