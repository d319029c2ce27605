// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/accessibility_window.h"
#include "toolkit/control.h"
#include "toolkit/form_window.h"
#include "toolkit/scaled_style.h"
#include "toolkit/window_font.h"

#include "readers/raw_picture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace tk {

// Runs a fixed-size top-level window and the controls on it. Controls enrol themselves through
// adopt(), and a change of scale goes from TForm to the window, which passes it to each of them,
// after which the client area is fitted to the result. Show() fits before showing, because the
// first show event centres the window by its size.
FormWindow::FormWindow()
{
    // Every control, and the error report, in the window's font; one font
    // to load at start.
    QApplication::setFont(windowFont(11));
    setFont(windowFont(11));
    setAttribute(Qt::WA_DeleteOnClose, false);
    exposeAsFrame(this);
}

void FormWindow::adopt(TControl *control)
{
    controls_.push_back(control);
    if (scale_ != 1.0)
        control->setScale(scale_);
}

// Called from the control's destructor through a plain pointer, so a control must be destroyed
// before its window.
void FormWindow::release(TControl *control) { std::erase(controls_, control); }

void FormWindow::setScale(qreal scale)
{
    scale_ = scale;
    // The old style outlives the loop below: setStyle takes no ownership, and widgets still point
    // at it until their control is rescaled. The new one is set before the loop because each
    // control fetches it through partsStyle().
    QStyle *was = partsStyle_;
    partsStyle_ = nullptr;
    if (scale != 1.0) {
        partsStyle_ = new ScaledStyle(scale);
        partsStyle_->setParent(this);
    }
    for (TControl *control : controls_)
        control->setScale(scale);
    // No widget draws in it any more.
    delete was;
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing centres; later ones leave the window where it was.
    if (placed)
        return;
    placed = true;
    // The desktop spans all monitors.
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    // On two 1920-pixel screens side by side, an 800-pixel window starts at (3840 - 800) / 2 =
    // 1520. One larger than the desktop starts at its left or top edge.
    move(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
         desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
}

TForm::TForm() : window_(std::make_unique<FormWindow>()) {}

TForm::~TForm() = default;

QString TForm::Caption() const { return window_->windowTitle(); }
void TForm::setCaption(const QString &caption) { window_->setWindowTitle(caption); }
void TForm::setSpokenCaption(const QString &caption) { window_->setAccessibleName(caption); }
void TForm::setIcon(const QString &resource, const QString &resource2x)
{
    // Kept as pixels: Qt's image reader would load every image plugin
    // first, even for a PNG named as one.
    QIcon icon;
    for (const QString &name : {resource, resource2x}) {
        const QImage pixels = readers::readRawPicture(name);
        // A picture that cannot be read is left out, and the icon makes do with the other.
        if (!pixels.isNull())
            icon.addPixmap(QPixmap::fromImage(pixels));
    }
    window_->setWindowIcon(icon);
}

void TForm::Show()
{
    Fit();
    window_->show();
}

void TForm::Close() { window_->close(); }

qreal TForm::Scale() const { return window_->scale(); }

void TForm::setScale(qreal scale)
{
    if (scale == window_->scale())
        return;
    window_->setScale(scale);
    Fit();
    // A window grown past the screen's edge is moved back onto it, as far
    // as it fits.
    if (!window_->isVisible() || !window_->screen())
        return;
    const QRect screen = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    // right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a 600-pixel
    // frame at 1500 moves to 1320. The outer max wins when the frame is larger than the screen,
    // keeping its top-left corner in view.
    const QPoint topLeft(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())),
                         std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
    if (topLeft != frame.topLeft())
        window_->move(topLeft);
}

// Skips hidden controls and child windows. TControl's setters do not call this, so a control
// moved, resized or hidden later needs another call.
void TForm::Fit()
{
    QRect used(0, 0, 0, 0);
    for (const QObject *child : window_->children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        // bottomRight() is the last pixel inside, and this constructor includes it: a control at
        // 10, 20 wide, ends at 29 and gives a width of 30.
        if (control && !control->isWindow() && !control->isHidden())
            used |= QRect(QPoint(0, 0), control->geometry().bottomRight());
    }
    window_->setFixedSize(used.width(), used.height());
}

void TForm::Stack(std::initializer_list<const TControl *> surface, std::initializer_list<const TControl *> windowed)
{
    // Each lower() goes beneath everything, so walking backwards leaves the first control at the
    // very bottom and the later ones above it.
    for (auto it = std::rbegin(surface); it != std::rend(surface); ++it)
        (*it)->widget()->lower();
    for (const TControl *control : windowed)
        control->widget()->raise();
}

void TForm::setTabOrder(std::initializer_list<const TControl *> order)
{
    const TControl *previous = nullptr;
    for (const TControl *control : order) {
        // Links neighbours pair by pair from the front, as Qt needs for a chain; a list of one
        // changes nothing.
        if (previous)
            QWidget::setTabOrder(previous->widget(), control->widget());
        previous = control;
    }
}

void TForm::setFocus(const TControl &control) { control.widget()->setFocus(Qt::OtherFocusReason); }

QWidget *TForm::widget() const { return window_.get(); }

} // namespace tk
