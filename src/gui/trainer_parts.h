// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>

// Small parts the trainer's tabs share: their pages' HTML and their buttons.
namespace orvanta::trainer_parts {

inline QString paragraph(const QString &text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

inline QString bulleted(const QStringList &lines)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &line : lines)
        html += QStringLiteral("<li>%1</li>").arg(line.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

// A button that Enter presses too, once it has the keyboard.
inline QPushButton *enterButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setAutoDefault(true);
    return button;
}

} // namespace orvanta::trainer_parts
