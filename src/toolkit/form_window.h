// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

class QStyle;

namespace tk {

class TControl;

// The form's top-level widget. It knows the controls made on it, so that
// the whole form can be drawn at another scale.
class FormWindow : public QWidget {
public:
    FormWindow();

    void adopt(TControl *control);
    void release(TControl *control);

    qreal scale() const { return scale_; }
    // Places and draws every control at `scale` times its designed size.
    void setScale(qreal scale);
    // The style the controls draw the style's own parts in at the scale;
    // none at the designed size, where they keep the application's.
    QStyle *partsStyle() const { return partsStyle_; }

    bool placed = false;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<TControl *> controls_;
    qreal scale_ = 1.0;
    QStyle *partsStyle_ = nullptr;
};

} // namespace tk
