// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/standards_map_view.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Shows a picture of the standards whose boxes can be chosen by mouse or keyboard. readImageMap()
// turns the map text into boxes, MapCanvas draws the picture and handles clicks and keys, and
// StandardsMapView scrolls and zooms the canvas around it. Boxes stay in the picture's own pixels
// and are scaled only for drawing and scrolling, while pointer positions are divided by the zoom,
// so a zoom change leaves the boxes untouched. A choice leaves through the view's standardChosen
// signal.
const QString MapPicture = QStringLiteral("standards-map.png");
const QString MapAreas = QStringLiteral("standards-map.map");

} // namespace

// Collects the areas whose tag has href, title and coords in that order; other tags are skipped.
// The two coordinate pairs are opposite corners, and QRect counts both in: "10,20,110,60" gives a
// box 101 wide and 41 high.
QList<MapArea> readImageMap(const QString &cmapx)
{
    static const QRegularExpression area(QStringLiteral(
        R"re(<area\s[^>]*href="standard:([0-9.]+)"[^>]*title="([^"]*)"[^>]*coords="(\d+),(\d+),(\d+),(\d+)")re"));
    QList<MapArea> areas;
    for (auto match = area.globalMatch(cmapx); match.hasNext();) {
        const auto found = match.next();
        QString title = found.captured(2);
        // The ampersand is decoded last, so that nothing is decoded twice: "&amp;quot;" ends as
        // the text "&quot;" and not as a quotation mark.
        title.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        areas.append({QRect(QPoint(found.captured(3).toInt(), found.captured(4).toInt()),
                            QPoint(found.captured(5).toInt(), found.captured(6).toInt())),
                      found.captured(1), title});
    }
    return areas;
}

int mapAreaAt(const QList<MapArea> &areas, QPoint drawnPoint, double zoom)
{
    // Goes back from drawn to picture pixels: at zoom 0.5 the point (60, 30) is (120, 60) on the
    // picture. The zoom must not be 0. Where boxes overlap, the first in the list wins.
    const QPointF onMap(drawnPoint.x() / zoom, drawnPoint.y() / zoom);
    for (int i = 0; i < areas.size(); ++i) {
        if (QRectF(areas.at(i).rect).contains(onMap))
            return i;
    }
    return -1;
}

int mapAreaAfterKey(int current, int count, int key)
{
    // Without boxes there is nothing to move to, and the remainder below would divide by zero.
    if (count <= 0)
        return -1;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // With 5 boxes, Right from 4 gives (4 + 1) % 5 = 0. Left from 0, or from no box, gives 4.
        return current < 0 ? 0 : (current + 1) % count;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return current <= 0 ? count - 1 : current - 1;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return -1;
    }
}

// The widget inside the scroll area. It declares no signals and emits the view's instead; the view
// is its parent, so view_ stays valid as long as the canvas is in use.
class MapCanvas : public QWidget {
public:
    explicit MapCanvas(StandardsMapView *view) : QWidget(view), view_(view)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Карта стандартов"));
    }

    void load()
    {
        picture_ = QImage(MapPicture);
        QFile file(MapAreas);
        // Picture and boxes are read separately. If only the boxes are missing, the map can still
        // be seen and zoomed but has nothing to choose.
        areas_ = file.open(QIODevice::ReadOnly) ? readImageMap(QString::fromUtf8(file.readAll())) : QList<MapArea>();
        // Both indices point into the list just replaced, so they are dropped with it.
        current_ = -1;
        shown_ = -1;
        if (picture_.isNull()) {
            zoom_ = 1.0;
            resize(480, 60);
            setAccessibleDescription(QStringLiteral("Карта не найдена: %1").arg(MapPicture));
        } else {
            resize(scaled(picture_.rect()).size());
            setAccessibleDescription(QStringLiteral("Стрелки переходят от стандарта к стандарту, Enter открывает его; "
                                                    "Ctrl+плюс и Ctrl+минус меняют масштаб, Ctrl+0 — вся карта"));
        }
        update();
    }

    const QList<MapArea> &areas() const { return areas_; }
    bool hasPicture() const { return !picture_.isNull(); }
    QSize pictureSize() const { return picture_.size(); }
    double zoom() const { return zoom_; }

    // Takes the value as given; StandardsMapView::setZoom() clamps it first, which keeps it above
    // 0 for the divisions by zoom_.
    void setZoom(double zoom)
    {
        zoom_ = zoom;
        if (!picture_.isNull())
            resize(scaled(picture_.rect()).size());
        update();
    }

    // The box under a point of the canvas, or -1.
    int areaAt(QPoint point) const { return mapAreaAt(areas_, point, zoom_); }

    void setShown(const QString &code)
    {
        shown_ = -1;
        for (int i = 0; i < areas_.size(); ++i) {
            const QString &boxCode = areas_.at(i).code;
            if (boxCode == code || (boxCode.count(u'.') == 3 && code.startsWith(boxCode.left(boxCode.size() - 1))))
                shown_ = i;
        }
        // An unknown code only removes the mark; the place the arrow keys start from is kept.
        if (shown_ >= 0) {
            current_ = shown_;
            bringIntoView(areas_.at(shown_).rect);
        }
        update();
    }

    // Brings the focused (or shown) box into view again, after a zoom.
    void keepCurrentInView()
    {
        if (current_ >= 0)
            bringIntoView(areas_.at(current_).rect);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        if (picture_.isNull()) {
            painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("Карта не найдена: %1").arg(MapPicture));
            return;
        }
        // Only the part exposed, scaled from the picture's own pixels.
        const QRect exposed = event->rect();
        // The picture's part behind the exposed area: at zoom 0.5, 50 drawn pixels from x = 100
        // come from 100 picture pixels from x = 200.
        const QRectF source(exposed.x() / zoom_, exposed.y() / zoom_, exposed.width() / zoom_,
                            exposed.height() / zoom_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ != 1.0);
        painter.drawImage(QRectF(exposed), picture_, source);
        // The colour is translucent, so the box's text stays readable under the mark.
        if (shown_ >= 0)
            painter.fillRect(scaled(areas_.at(shown_).rect), QColor(255, 210, 60, 110));
        // The frame depends on the focus, which is why both focus handlers ask for a repaint.
        if (current_ >= 0 && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
            painter.drawRect(scaled(areas_.at(current_).rect).adjusted(-3, -3, 3, 3));
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const int area = areaAt(event->position().toPoint());
        if (area >= 0) {
            select(area);
            Q_EMIT view_->standardChosen(areas_.at(area).code);
            return;
        }
        QWidget::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        setCursor(areaAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (areas_.isEmpty())
            return QWidget::keyPressEvent(event);
        // Movement keys are tried first and consumed here, so the scroll area does not scroll on
        // them; select() brings the new box into view instead.
        if (const int next = mapAreaAfterKey(current_, int(areas_.size()), event->key()); next >= 0) {
            select(next);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (current_ >= 0)
                Q_EMIT view_->standardChosen(areas_.at(current_).code);
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

    void focusInEvent(QFocusEvent *event) override
    {
        // Gives the arrow keys a starting place and a screen reader a title to read at the first
        // focus.
        if (current_ < 0 && !areas_.isEmpty())
            select(0);
        QWidget::focusInEvent(event);
        update();
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    // A box of the picture as drawn at the zoom.
    QRect scaled(const QRect &rect) const
    {
        // Rounds outwards to whole pixels, so no edge is cut off: x = 3 and width 5 at zoom 0.5
        // span 1.5 to 4, giving x = 1 and width 3.
        return QRectF(rect.x() * zoom_, rect.y() * zoom_, rect.width() * zoom_, rect.height() * zoom_).toAlignedRect();
    }

    void select(int index)
    {
        current_ = index;
        const MapArea &area = areas_.at(index);
        // The boxes are painted, not widgets, so the canvas takes the title of the current one as
        // its own name. It is set before the event that reports the change.
        setAccessibleName(area.title);
        bringIntoView(area.rect);
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
        update();
    }

    void bringIntoView(const QRect &rect)
    {
        const QRect box = scaled(rect);
        // The margins are half the box plus 20 pixels, so the whole box is shown and not just its
        // centre: a box of 100 by 40 asks for 70 and 40.
        view_->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + 20, box.height() / 2 + 20);
    }

    StandardsMapView *view_;
    QImage picture_;
    double zoom_ = 1.0;
    // The box marked by setShown(), or -1. It is apart from current_, which clicks and keys move.
    int shown_ = -1;
    QList<MapArea> areas_;
    int current_ = -1;
};

StandardsMapView::StandardsMapView(QWidget *parent) : QScrollArea(parent), canvas_(new MapCanvas(this))
{
    setWidget(canvas_);
    setFocusProxy(canvas_);
    setAlignment(Qt::AlignCenter);
    // Without tracking, move events come only while a button is held, and the pointer would not
    // change shape over a box.
    canvas_->setMouseTracking(true);
    // While the map has the keyboard.
    auto addZoomKeys = [this](const QList<QKeySequence> &keys, void (StandardsMapView::*zoom)()) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, zoom);
    };
    addZoomKeys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &StandardsMapView::zoomIn);
    addZoomKeys({QKeySequence::ZoomOut}, &StandardsMapView::zoomOut);
    addZoomKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, &StandardsMapView::fitToWindow);
}

void StandardsMapView::load()
{
    canvas_->load();
    // Makes a new map be fitted afresh: at once if the view is visible, otherwise in showEvent().
    zoomSet_ = false;
    if (isVisible())
        fitToWindow();
}

const QList<MapArea> &StandardsMapView::areas() const { return canvas_->areas(); }

void StandardsMapView::setShownStandard(const QString &code) { canvas_->setShown(code); }

double StandardsMapView::zoom() const { return canvas_->zoom(); }

void StandardsMapView::setZoom(double zoom, QPoint anchor)
{
    if (!canvas_->hasPicture())
        return;
    // fitToWindow() comes through here too, so the first fit also counts as a set zoom and later
    // shows leave it alone.
    zoomSet_ = true;
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    const double was = canvas_->zoom();
    if (anchor.x() < 0)
        anchor = viewport()->rect().center();
    // The map's point under the anchor, in the picture's pixels.
    const QPointF onMap((anchor.x() - canvas_->x()) / was, (anchor.y() - canvas_->y()) / was);
    canvas_->setZoom(zoom);
    // The scroll bars learn the canvas's new size now, not at the next paint.
    QResizeEvent resized(canvas_->size(), canvas_->size());
    // The scroll area sets its bars' ranges when its widget is resized. Values set before that
    // would be clamped to the old ranges.
    QCoreApplication::sendEvent(canvas_, &resized);
    // Example: scrolled by 200 at zoom 1, an anchor at x = 100 lies over picture pixel 300. At
    // zoom 1.25 the bar goes to 300 * 1.25 - 100 = 275, which puts that pixel back under the
    // anchor.
    horizontalScrollBar()->setValue(int(std::lround(onMap.x() * zoom - anchor.x())));
    verticalScrollBar()->setValue(int(std::lround(onMap.y() * zoom - anchor.y())));
}

void StandardsMapView::zoomIn() { setZoom(zoom() * ZoomStep); }

void StandardsMapView::zoomOut() { setZoom(zoom() / ZoomStep); }

void StandardsMapView::fitToWindow()
{
    if (!canvas_->hasPicture())
        return;
    // The viewport's size as if no scroll bars were shown, so the fit does not depend on whether
    // they are showing now.
    const QSize room = maximumViewportSize();
    const QSize picture = canvas_->pictureSize();
    const double fit
        = std::min({1.0, double(room.width()) / picture.width(), double(room.height()) / picture.height()});
    // For a picture of 1600 by 900 in 800 by 600 the fit is 0.5. setZoom() still clamps it, so a
    // very large picture may not fit whole.
    setZoom(fit);
    canvas_->keepCurrentInView();
}

QString StandardsMapView::standardAt(QPoint canvasPoint) const
{
    const int area = canvas_->areaAt(canvasPoint);
    return area < 0 ? QString() : canvas_->areas().at(area).code;
}

void StandardsMapView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    if (!zoomSet_)
        fitToWindow();
}

void StandardsMapView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch of a common wheel is 120. Smaller deltas give 0 steps, yet the event is
        // accepted, so Ctrl with the wheel does not scroll. Two notches back multiply the zoom by
        // 1.25 to the power -2, which is 0.64.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0)
            setZoom(zoom() * std::pow(ZoomStep, steps), event->position().toPoint());
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

} // namespace orvanta
