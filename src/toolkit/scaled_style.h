// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace tk {

// The style's own parts drawn `factor` times as large: the widths and
// margins it lays a control out by (a scroll bar's width, a frame's, a
// button's margin) and the edges, frames, arrows and focus marks it draws.
// What the style draws is its own drawing at 1x, enlarged, so a part keeps
// its shape; text is drawn by the widget's font, already as much larger.
// At factor 1 everything is the base style's.
class ScaledStyle : public QProxyStyle {
public:
    explicit ScaledStyle(qreal factor);

    qreal factor() const { return factor_; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    // Whether the style is drawing a part at 1x for the enlarged painter:
    // then its metrics are the 1x ones too.
    bool atOne() const { return factor_ == 1.0 || drawingAtOne_ > 0; }
    template<typename Draw>
    void drawEnlarged(const QStyleOption *option, QPainter *painter, Draw draw) const;

    qreal factor_;
    mutable int drawingAtOne_ = 0;
};

} // namespace tk
