// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace tk {

// What every control offers the handlers: place, size, visibility and
// whether it takes input. The widget itself belongs to the window.
class TControl {
public:
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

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
    explicit TControl(QWidget *widget) : widget_(widget) {}
    ~TControl() = default;

private:
    QWidget *widget_;
};

} // namespace tk
