// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/description_view.h"

#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace orvanta {

namespace {

// The link of the character at a position of the text.
QString linkAt(QTextDocument *document, int position)
{
    if (position < 0 || position >= document->characterCount() - 1)
        return QString();
    QTextCursor cursor(document);
    // A cursor's format is that of the character before it.
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    return format.isAnchor() ? format.anchorHref() : QString();
}

} // namespace

DescriptionView::DescriptionView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // A caret, so that a screen reader has a line to read and the keys
    // move it; links by mouse and keyboard.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
}

QString DescriptionView::linkAtCursor() const
{
    const QTextCursor cursor = textCursor();
    return linkAt(document(), cursor.hasSelection() ? cursor.selectionStart() : cursor.position());
}

bool DescriptionView::selectLink(bool next)
{
    // Each link as the run of characters with one target: a link may be
    // made of several fragments, and two links may touch.
    struct Run {
        int start;
        int end;
        QString href;
    };
    QList<Run> links;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!links.isEmpty() && links.last().end == start && links.last().href == format.anchorHref())
                links.last().end = end;
            else
                links.append({start, end, format.anchorHref()});
        }
    }
    const QTextCursor cursor = textCursor();
    const Run *chosen = nullptr;
    if (next) {
        for (const Run &link : links) {
            if (link.start >= cursor.selectionEnd()) {
                chosen = &link;
                break;
            }
        }
    } else {
        for (const Run &link : links) {
            if (link.end <= cursor.selectionStart())
                chosen = &link;
        }
    }
    if (!chosen)
        return false;
    QTextCursor link(document());
    link.setPosition(chosen->start);
    link.setPosition(chosen->end, QTextCursor::KeepAnchor);
    setTextCursor(link);
    ensureCursorVisible();
    return true;
}

bool DescriptionView::focusNextPrevChild(bool next)
{
    if (hasFocus() && selectLink(next))
        return true;
    return QTextEdit::focusNextPrevChild(next);
}

void DescriptionView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        const QString link = linkAtCursor();
        if (!link.isEmpty()) {
            Q_EMIT linkActivated(link);
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void DescriptionView::mousePressEvent(QMouseEvent *event)
{
    pressedLink_ = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    QTextEdit::mousePressEvent(event);
}

void DescriptionView::mouseMoveEvent(QMouseEvent *event)
{
    viewport()->setCursor(anchorAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    QTextEdit::mouseMoveEvent(event);
}

void DescriptionView::mouseReleaseEvent(QMouseEvent *event)
{
    const QString link = pressedLink_;
    pressedLink_.clear();
    // A press and release on one link, not a selection dragged from it (Qt
    // selects the link itself as it is released).
    const bool follow = event->button() == Qt::LeftButton && !link.isEmpty()
        && anchorAt(event->position().toPoint()) == link && !textCursor().hasSelection();
    QTextEdit::mouseReleaseEvent(event);
    if (follow)
        Q_EMIT linkActivated(link);
}

} // namespace orvanta
