// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QStringList>

class QPlainTextEdit;

namespace tk {

// A read-only text pane with a vertical scroll bar; lines wrap at its width.
class TMemo : public TControl {
public:
    explicit TMemo(QWidget *parent);

    void Clear();
    // Replaces the lines with those of a text file; on failure raises
    // tk::Error and keeps the text it had.
    void LoadFromFile(const QString &path);

    QStringList Lines() const;
    QString Text() const;

protected:
    void scaleChanged() override;

private:
    QPlainTextEdit *edit_;
};

} // namespace tk
