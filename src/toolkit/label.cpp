// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include "toolkit/window_font.h"

#include <QFontMetrics>
#include <QLabel>

namespace tk {

TLabel::TLabel(QWidget *parent) : TControl(new QLabel(parent)), label_(static_cast<QLabel *>(widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    label_->setFont(windowFont(11));
}

QString TLabel::Caption() const { return label_->text(); }

void TLabel::setCaption(const QString &caption)
{
    label_->setText(caption);
    fitToCaption();
}

void TLabel::setFontPixelSize(int pixelSize)
{
    fontPixels_ = pixelSize;
    fitToCaption();
}

void TLabel::scaleChanged() { fitToCaption(); }

void TLabel::setColor(const QColor &color)
{
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, color);
    label_->setPalette(palette);
}

// Measured in the designed font: at another scale the label is its
// designed width times the scale, and its caption as wide.
void TLabel::fitToCaption()
{
    const QFontMetrics metrics(windowFont(fontPixels_));
    setDesignedWidth(metrics.horizontalAdvance(label_->text()));
    label_->setFont(windowFontFor(label_->text(), fontPixels_, Scale(), label_));
}

} // namespace tk
