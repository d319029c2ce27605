// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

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

    bool placed = false;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<TControl *> controls_;
    qreal scale_ = 1.0;
};

} // namespace tk
