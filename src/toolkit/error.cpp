// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/error.h"

namespace tk {

// Keeps an error's message also as UTF-8 for what() to point into, and punctuates report texts.
Error::Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

QString reportText(const QString &message)
{
    // "Failed" gains a full stop; "Done!" does not, as "!" sorts before ".".
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace tk
