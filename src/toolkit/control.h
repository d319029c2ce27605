// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QStyle;
class QWidget;

namespace tk {

class FormWindow;

// What every control offers the handlers: place, size, visibility and
// whether it takes input. The widget itself belongs to the window.
class TControl {
public:
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    // The place and size as designed, in the window's own pixels, whatever
    // the form's scale: the widget itself is placed at them times the scale.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int left);
    void setTop(int top);
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);

    bool Visible() const;
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Focused() const;

    // What a screen reader says of the control.
    void setAccessibleName(const QString &name);
    void setAccessibleDescription(const QString &description);
    QString AccessibleName() const;

    // The control's name, as the window calls it ("Button1"): tests and
    // accessibility tools find it by this name.
    QString Name() const;
    void setName(const QString &name);

    // For tests and the toolkit itself; the handlers never need it.
    QWidget *widget() const { return widget_; }

protected:
    // A control made on a form follows the form's scale.
    explicit TControl(QWidget *widget);
    virtual ~TControl();

    // The form's scale: 1 as designed, 2 for twice the size.
    qreal Scale() const { return scale_; }
    // The control draws itself at the scale: its fonts, lines and pictures.
    virtual void scaleChanged() {}
    // The control's widgets draw the style's own parts (edges, frames,
    // arrows, a scroll bar's width) in `style`: the form's, at the scale;
    // null at the designed size, the application's style.
    virtual void drawPartsIn(QStyle *style);
    // The designed width, for a control that sizes itself.
    void setDesignedWidth(int width);

private:
    friend class FormWindow;
    void setScale(qreal scale);
    void place();

    QWidget *widget_;
    FormWindow *form_ = nullptr;
    QRect designed_;
    qreal scale_ = 1.0;
};

// A designed rectangle at a scale: each edge on the nearest pixel, so that
// controls that touch as designed still touch.
QRect scaledRect(const QRect &designed, qreal scale);

} // namespace tk
