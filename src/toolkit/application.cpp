#include "toolkit/application.h"

#include "toolkit/error.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <new>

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
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

void TApplication::Dispatch(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const Error &error) {
        ShowException(error.message());
    } catch (const std::bad_alloc &) {
        ShowException(QStringLiteral("Out of memory"));
    }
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
