// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tk {

// The one error a handler can raise: it ends the handler, and the
// application's error report shows its message.
class Error : public std::exception {
public:
    explicit Error(QString message);

    const QString &message() const noexcept { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The report's text: the message, with a final "." added when its last
// character comes after "." in the code table.
QString reportText(const QString &message);

} // namespace tk
