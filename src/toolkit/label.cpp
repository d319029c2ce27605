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
// designed width times the scale.
void TLabel::fitToCaption()
{
    const QFontMetrics metrics(windowFont(fontPixels_));
    setDesignedWidth(metrics.horizontalAdvance(label_->text()));
    // The letters drawn larger are not all as wide as the designed ones
    // times the scale: a caption that would be cut is drawn a little
    // smaller instead.
    QFont font = windowFont(fontPixels_, Scale(), label_->logicalDpiY());
    for (int tries = 0; Scale() != 1.0 && tries < 8; ++tries) {
        const qreal wide = QFontMetricsF(font, label_).horizontalAdvance(label_->text());
        if (wide <= label_->width())
            break;
        font.setPointSizeF(font.pointSizeF() * label_->width() / wide * 0.99);
    }
    label_->setFont(font);
}

} // namespace tk
