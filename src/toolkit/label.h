// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QColor>

class QLabel;

namespace tk {

// A one-line text that sizes itself to its caption; its left edge is the
// left edge of the text.
class TLabel : public TControl {
public:
    explicit TLabel(QWidget *parent);

    QString Caption() const;
    void setCaption(const QString &caption);

    void setFontPixelSize(int pixelSize);
    void setColor(const QColor &color);

protected:
    void scaleChanged() override;

private:
    void fitToCaption();
    QLabel *label_;
    int fontPixels_ = 11;
};

} // namespace tk
