// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextEdit>

namespace orvanta {

// An opened text of the reference: read-only, with a keyboard caret and
// links. A screen reader meets it as a text that takes the focus and reads
// it line by line from the caret (a QTextBrowser is told to it as a label,
// of which nothing is read when it takes the focus).
//
// A link is followed by a click, or reached by Tab and Shift+Tab and
// followed by Enter; Tab past the last link leaves the text.
class DescriptionView : public QTextEdit {
    Q_OBJECT

public:
    explicit DescriptionView(QWidget *parent = nullptr);

    // The link under the caret or its selection; empty when none.
    QString linkAtCursor() const;

Q_SIGNALS:
    void linkActivated(const QString &href);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Selects the next (or previous) link from the caret; false when there
    // is none that way.
    bool selectLink(bool next);

    QString pressedLink_;
};

} // namespace orvanta
