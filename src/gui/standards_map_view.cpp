// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/standards_map_view.h"

#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace orvanta {

namespace {

const QString MapPicture = QStringLiteral("standards-map.png");
const QString MapAreas = QStringLiteral("standards-map.map");

} // namespace

QList<MapArea> readImageMap(const QString &cmapx)
{
    static const QRegularExpression area(QStringLiteral(
        R"re(<area\s[^>]*href="standard:([0-9.]+)"[^>]*title="([^"]*)"[^>]*coords="(\d+),(\d+),(\d+),(\d+)")re"));
    QList<MapArea> areas;
    for (auto match = area.globalMatch(cmapx); match.hasNext();) {
        const auto found = match.next();
        QString title = found.captured(2);
        title.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        areas.append({QRect(QPoint(found.captured(3).toInt(), found.captured(4).toInt()),
                            QPoint(found.captured(5).toInt(), found.captured(6).toInt())),
                      found.captured(1), title});
    }
    return areas;
}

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
        areas_ = file.open(QIODevice::ReadOnly) ? readImageMap(QString::fromUtf8(file.readAll())) : QList<MapArea>();
        current_ = -1;
        shown_ = -1;
        if (picture_.isNull()) {
            resize(480, 60);
            setAccessibleDescription(QStringLiteral("Карта не найдена: %1").arg(MapPicture));
        } else {
            resize(picture_.size());
            setAccessibleDescription(QStringLiteral("Стрелки переходят от стандарта к стандарту, Enter открывает его"));
        }
        update();
    }

    const QList<MapArea> &areas() const { return areas_; }

    void setShown(const QString &code)
    {
        shown_ = -1;
        for (int i = 0; i < areas_.size(); ++i) {
            const QString &boxCode = areas_.at(i).code;
            if (boxCode == code || (boxCode.count(u'.') == 3 && code.startsWith(boxCode.left(boxCode.size() - 1))))
                shown_ = i;
        }
        if (shown_ >= 0) {
            current_ = shown_;
            bringIntoView(areas_.at(shown_).rect);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (picture_.isNull()) {
            painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("Карта не найдена: %1").arg(MapPicture));
            return;
        }
        painter.drawImage(QPoint(0, 0), picture_);
        if (shown_ >= 0)
            painter.fillRect(areas_.at(shown_).rect, QColor(255, 210, 60, 110));
        if (current_ >= 0 && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
            painter.drawRect(areas_.at(current_).rect.adjusted(-3, -3, 3, 3));
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        for (int i = 0; i < areas_.size(); ++i) {
            if (areas_.at(i).rect.contains(event->position().toPoint())) {
                select(i);
                Q_EMIT view_->standardChosen(areas_.at(i).code);
                return;
            }
        }
        QWidget::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        bool over = false;
        for (const MapArea &area : areas_)
            over = over || area.rect.contains(event->position().toPoint());
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (areas_.isEmpty())
            return QWidget::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            select(current_ < 0 ? 0 : (current_ + 1) % int(areas_.size()));
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            select(current_ <= 0 ? int(areas_.size()) - 1 : current_ - 1);
            return;
        case Qt::Key_Home:
            select(0);
            return;
        case Qt::Key_End:
            select(int(areas_.size()) - 1);
            return;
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
    void select(int index)
    {
        current_ = index;
        const MapArea &area = areas_.at(index);
        setAccessibleName(area.title);
        bringIntoView(area.rect);
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
        update();
    }

    void bringIntoView(const QRect &rect)
    {
        view_->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 20, rect.height() / 2 + 20);
    }

    StandardsMapView *view_;
    QImage picture_;
    int shown_ = -1;
    QList<MapArea> areas_;
    int current_ = -1;
};

StandardsMapView::StandardsMapView(QWidget *parent) : QScrollArea(parent), canvas_(new MapCanvas(this))
{
    setWidget(canvas_);
    setFocusProxy(canvas_);
    canvas_->setMouseTracking(true);
}

void StandardsMapView::load() { canvas_->load(); }

const QList<MapArea> &StandardsMapView::areas() const { return canvas_->areas(); }

void StandardsMapView::setShownStandard(const QString &code) { canvas_->setShown(code); }

} // namespace orvanta
