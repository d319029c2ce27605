// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/memo.h"

#include "readers/text_file.h"
#include "toolkit/error.h"
#include "toolkit/window_font.h"

#include <QPlainTextEdit>

namespace tk {

// Shows text that the user can select but not edit, in a Qt plain-text widget that holds the only
// copy. The constructor fixes the look, and scaleChanged() sets the font again for the new scale.
// LoadFromFile() and Clear() change the text; Lines() and Text() read it back from the widget.
TMemo::TMemo(QWidget *parent) : TControl(new QPlainTextEdit(parent)), edit_(static_cast<QPlainTextEdit *>(widget()))
{
    edit_->setReadOnly(true);
    edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_->setFont(windowFont(11));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    edit_->setPalette(palette);
}

void TMemo::scaleChanged() { edit_->setFont(windowFont(11, Scale(), edit_->logicalDpiY())); }

void TMemo::Clear() { edit_->clear(); }

void TMemo::LoadFromFile(const QString &path)
{
    auto lines = readers::readTextLines(path);
    if (!lines.ok())
        throw Error(lines.error());
    edit_->setPlainText(lines.value().join(u'\n'));
}

QStringList TMemo::Lines() const
{
    const QString text = edit_->toPlainText();
    // Splitting an empty string would give one empty line, so an empty pane is answered separately
    // with no lines.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString TMemo::Text() const { return edit_->toPlainText(); }

} // namespace tk
