// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scaled_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <memory>

namespace tk {

namespace {

// The lengths a control is laid out by. A negative value asks the style
// to work the length out itself, and stays.
bool isLength(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_MenuButtonIndicator:
    case QStyle::PM_ButtonShiftHorizontal:
    case QStyle::PM_ButtonShiftVertical:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_SpinBoxFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_ScrollView_ScrollBarSpacing:
    case QStyle::PM_ScrollView_ScrollBarOverlap:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_SizeGripSize:
    case QStyle::PM_ButtonIconSize:
    case QStyle::PM_SmallIconSize:
    case QStyle::PM_ListViewIconSize:
    case QStyle::PM_TextCursorWidth:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
        return true;
    default:
        return false;
    }
}

// The parts drawn enlarged: the edges, frames, arrows and marks of the
// controls a form is made of.
bool isEnlarged(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_FrameStatusBarItem:
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
    case QStyle::PE_IndicatorButtonDropDown:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
        return true;
    default:
        return false;
    }
}

template<typename Option>
std::shared_ptr<QStyleOption> copied(const QStyleOption *option)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    return typed ? std::make_shared<Option>(*typed) : nullptr;
}

// A copy of the option, of its own kind, to be given another rectangle;
// none for a kind not known here. Options have no virtual destructor: the
// shared pointer deletes the copy as the kind it was made.
std::shared_ptr<QStyleOption> copyOf(const QStyleOption *option)
{
    switch (option->type) {
    case QStyleOption::SO_Default:
        return std::make_shared<QStyleOption>(*option);
    case QStyleOption::SO_Button:
        return copied<QStyleOptionButton>(option);
    case QStyleOption::SO_Frame:
        return copied<QStyleOptionFrame>(option);
    case QStyleOption::SO_FocusRect:
        return copied<QStyleOptionFocusRect>(option);
    case QStyleOption::SO_ComboBox:
        return copied<QStyleOptionComboBox>(option);
    case QStyleOption::SO_Slider:
        return copied<QStyleOptionSlider>(option);
    case QStyleOption::SO_SizeGrip:
        return copied<QStyleOptionSizeGrip>(option);
    default:
        return nullptr;
    }
}

} // namespace

ScaledStyle::ScaledStyle(qreal factor) : factor_(factor) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (atOne())
        return QProxyStyle::pixelMetric(metric, option, widget);
    // A length the base style works out from another is scaled once.
    ++drawingAtOne_;
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    --drawingAtOne_;
    if (value <= 0 || !isLength(metric))
        return value;
    return qRound(value * factor_);
}

QSize ScaledStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                    const QWidget *widget) const
{
    const QSize contents = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (atOne() || type != CT_SizeGrip)
        return contents;
    return (QSizeF(contents) * factor_).toSize();
}

// The base style draws the part in a rectangle the factor smaller, on
// pixels the factor denser, as for a dense screen: its lines as many
// pixels thick, its own cached pictures as dense; then the pixels are laid
// on the part's rectangle.
template<typename Draw>
void ScaledStyle::drawEnlarged(const QStyleOption *option, QPainter *painter, Draw draw) const
{
    std::shared_ptr<QStyleOption> small = copyOf(option);
    const QRect rect = option->rect;
    const QSize size(qRound(rect.width() / factor_), qRound(rect.height() / factor_));
    if (!small || size.isEmpty()) {
        draw(option, painter);
        return;
    }
    small->rect = QRect(QPoint(0, 0), size);
    const qreal density = painter->device()->devicePixelRatioF();
    QImage pixels(rect.size() * density, QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(density * factor_);
    pixels.fill(Qt::transparent);
    {
        QPainter drawing(&pixels);
        drawing.setFont(painter->font());
        drawing.setPen(painter->pen());
        drawing.setBrush(painter->brush());
        ++drawingAtOne_;
        draw(small.get(), &drawing);
        --drawingAtOne_;
    }
    pixels.setDevicePixelRatio(density);
    painter->drawImage(rect.topLeft(), pixels);
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (atOne() || !isEnlarged(element)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawEnlarged(option, painter, [&](const QStyleOption *small, QPainter *on) {
        QProxyStyle::drawPrimitive(element, small, on, widget);
    });
}

void ScaledStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (atOne() || element != CE_SizeGrip) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    drawEnlarged(option, painter, [&](const QStyleOption *small, QPainter *on) {
        QProxyStyle::drawControl(element, small, on, widget);
    });
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (atOne() || (control != CC_ComboBox && control != CC_ScrollBar)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    drawEnlarged(option, painter, [&](const QStyleOption *small, QPainter *on) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(small), on, widget);
    });
}

} // namespace tk
