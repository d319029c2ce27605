// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <initializer_list>
#include <memory>

class QWidget;

namespace tk {

class TControl;
class FormWindow;

// A top-level window whose client area is fitted to its visible controls
// and cannot be resized by the user; centred on the desktop when first
// shown.
class TForm {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;

    QString Caption() const;
    void setCaption(const QString &caption);
    // The caption as a screen reader reads it, where the drawn one does not
    // read well.
    void setSpokenCaption(const QString &caption);
    // The window's icon, drawn for 1x and for 2x screens.
    void setIcon(const QString &resource, const QString &resource2x);

    void Show();
    void Close();

    // The whole form drawn at `scale` times its designed size (1, 1.25,
    // 1.5, 2): every control's place and size, its fonts, lines and
    // pictures; the controls' Left, Top, Width and Height stay as designed.
    // The client area is fitted again.
    qreal Scale() const;
    void setScale(qreal scale);

    // Fixes the client area to the smallest rectangle from the top-left
    // corner that holds every visible control.
    void Fit();

    // Stacking: the graphic controls lie on the window's surface, the
    // others above them, later ones on top.
    void Stack(std::initializer_list<const TControl *> surface, std::initializer_list<const TControl *> windowed);
    void setTabOrder(std::initializer_list<const TControl *> order);
    void setFocus(const TControl &control);

    QWidget *widget() const;

private:
    std::unique_ptr<FormWindow> window_;
};

} // namespace tk
