// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace orvanta {

namespace {

class SpokenNoticeAccessible : public QAccessibleWidget {
public:
    explicit SpokenNoticeAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *spokenNoticeAccessible(const QString &key, QObject *object)
{
    if (key == QLatin1String(SpokenNotice::staticMetaObject.className()) && object->isWidgetType())
        return new SpokenNoticeAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *parent) : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(spokenNoticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setWordWrap(true);
    // Nothing to say yet: an empty notice shown would be spoken as one.
    setVisible(false);
}

void SpokenNotice::announce(const QString &text)
{
    setText(text);
    // Shown again, so that a screen reader speaks it anew.
    hide();
    show();
}

} // namespace orvanta
