// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace orvanta {

// A line that a screen reader speaks each time it is said, wherever the
// keyboard is: a notification to assistive technology, not a label.
class SpokenNotice : public QLabel {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent = nullptr);

    // Shows the text and has it spoken anew, even when it is the same.
    void announce(const QString &text);
};

} // namespace orvanta
