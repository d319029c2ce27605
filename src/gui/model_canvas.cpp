// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/model_canvas.h"

#include "model/model_desk.h"
#include "model/model_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace orvanta {

using model::LinkKind;

namespace {

// Builds a filled triangle with its point on `tip`: both sides start there and open 25 degrees to
// either side of the line back to `from`. With size 10 the head is about 9 long (10 times cos 25)
// and 8.5 wide. Save and restore keep the pen and brush set here from reaching the caller's next
// line.
void arrowHead(QPainter &p, QPointF tip, QPointF from, qreal size)
{
    const QLineF back(tip, from);
    QLineF side1 = back;
    side1.setLength(size);
    side1.setAngle(back.angle() + 25);
    QLineF side2 = back;
    side2.setLength(size);
    side2.setAngle(back.angle() - 25);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(side1.p2());
    head.lineTo(side2.p2());
    head.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(p.pen().color());
    p.setBrush(QColor(Qt::black));
    p.drawPath(head);
    p.restore();
}

// A wave along the line, as the pictures draw a harmful action.
QPainterPath wave(QPointF from, QPointF to, qreal amplitude)
{
    const QLineF line(from, to);
    const qreal length = line.length();
    // One wave for every four amplitudes of length, and at least two, so that a short line still
    // looks wavy. Length 100 with amplitude 5 gives 100 / 20 = 5 waves, drawn as 40 straight
    // pieces.
    const int waves = std::max(2, int(length / (amplitude * 4)));
    QPainterPath path(from);
    const QPointF along = (to - from) / length;
    // A unit vector at right angles to the line, so the sine swings equally to both sides. The
    // number of waves is whole, which brings the sine back to zero at the end and the path onto
    // `to` itself.
    const QPointF across(-along.y(), along.x());
    for (int i = 1; i <= waves * 8; ++i) {
        const qreal t = qreal(i) / (waves * 8);
        path.lineTo(from + along * (t * length) + across * (amplitude * qSin(t * waves * 2 * M_PI)));
    }
    return path;
}

} // namespace

ModelCanvas::ModelCanvas(const QString &name, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ModelCanvas::setModel(const std::optional<model::Model> &model)
{
    // An equal model needs no repaint and no new description, so a caller may pass the model again
    // at every keystroke.
    if (model == model_)
        return;
    model_ = model;
    setAccessibleDescription(model_ ? model::modelInWords(*model_) : QString());
    update();
}

QSize ModelCanvas::sizeHint() const { return {320, 200}; }
QSize ModelCanvas::minimumSizeHint() const { return {200, 140}; }

// Works from the model and the current size alone: the elements are put on a grid, their boxes
// measured, the links drawn from edge to edge, then the triangle's remaining side, and the boxes
// and names last. No position is kept between paints, so a resize needs nothing more.
void ModelCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(QPalette::Text));
    if (!model_ || model_->isEmpty()) {
        p.drawText(rect(), Qt::AlignCenter, model_ ? QStringLiteral("Модель описана словами") : QString());
        return;
    }
    const model::Model &m = *model_;
    const model::ModelLayout layout = model::layoutModel(m);
    const QFontMetrics metrics(font());
    const qreal margin = metrics.height() * 1.5;
    // The layout's size counts columns and rows, so n columns have n - 1 gaps; the inner max keeps
    // a single column from dividing by zero. Width 320, margin 24 and 3 columns give 272 / 2 =
    // 136, held to 120, and the left column then stands at (320 - 240) / 2 = 40.
    const qreal cellX = std::min(120.0, (width() - 2 * margin) / std::max(1.0, layout.size.x() - 1));
    const qreal cellY = std::min(90.0, (height() - 2 * margin) / std::max(1.0, layout.size.y() - 1));
    const qreal left = (width() - (layout.size.x() - 1) * cellX) / 2;
    const qreal top = (height() - (layout.size.y() - 1) * cellY) / 2;
    QList<QPointF> at;
    for (const QPointF &place : layout.places)
        at << QPointF(left + place.x() * cellX, top + place.y() * cellY);

    // Each element's box, so that lines stop at its edge.
    QList<QRectF> boxes;
    for (int i = 0; i < m.elements.size(); ++i) {
        const QString text = m.elements[i].id;
        const QRectF box(0, 0, metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
        boxes << box.translated(at[i] - box.center());
    }
    const auto edge = [&](int from, int to) {
        // Where the line between the two centres leaves each box.
        QLineF line(at[from], at[to]);
        // Tries the four sides for one that the segment really crosses, not just its extension.
        // When the other centre lies inside this box there is no crossing, and the line starts at
        // the box's own centre.
        const auto cut = [](const QRectF &box, const QLineF &l) {
            const QLineF sides[4] = {{box.topLeft(), box.topRight()},
                                     {box.topRight(), box.bottomRight()},
                                     {box.bottomRight(), box.bottomLeft()},
                                     {box.bottomLeft(), box.topLeft()}};
            for (const QLineF &side : sides) {
                QPointF crossing;
                if (l.intersects(side, &crossing) == QLineF::BoundedIntersection)
                    return crossing;
            }
            return l.p1();
        };
        const QPointF start = cut(boxes[from], line);
        // Turned round, because `cut` looks from p1, which has to be the centre of the box being
        // left.
        const QPointF end = cut(boxes[to], QLineF(line.p2(), line.p1()));
        return QLineF(start, end);
    };

    const qreal head = metrics.height() * 0.5;
    const QColor ink = palette().color(QPalette::Text);
    for (const model::Link &l : m.links) {
        QLineF line = edge(l.from, l.to);
        // Boxes that touch leave no line to speak of, and so no direction for a head.
        if (line.length() < 1)
            continue;
        QPen pen(ink, 1.4);
        if (l.kind == LinkKind::Insufficient || l.kind == LinkKind::Needed)
            pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        // The wave is drawn as a path, which a brush would fill.
        p.setBrush(Qt::NoBrush);
        QLineF shaft = line;
        // The shaft ends inside the head, 0.8 of its size before the tip, so that the pen's width
        // doesn't blunt the point.
        shaft.setLength(std::max(0.0, line.length() - head * 0.8));
        if (l.kind == LinkKind::Harmful)
            p.drawPath(wave(shaft.p1(), shaft.p2(), head * 0.35));
        else if (l.kind == LinkKind::Against) {
            p.drawLine(line);
            const QLineF normal = line.normalVector();
            // Starts at the origin, so its p2 is a plain offset. Added and subtracted at the
            // line's end, it makes a crossbar two heads long, which stands in place of an
            // arrowhead.
            QLineF bar(QPointF(), QPointF(normal.dx(), normal.dy()));
            bar.setLength(head);
            p.drawLine(line.p2() - bar.p2(), line.p2() + bar.p2());
            p.drawText(line.center() + QPointF(4, -4), QStringLiteral("против"));
            continue;
        } else
            p.drawLine(shaft);
        arrowHead(p, line.p2(), line.p1(), head);
        if (l.kind == LinkKind::Interaction || l.kind == LinkKind::Needed)
            arrowHead(p, line.p1(), line.p2(), head);
    }
    // The triangle's side between the field and the product is a plain
    // line, as in the legend, where no link is written between them.
    if (layout.triangle) {
        int field = 0;
        // The search has no end of its own: it relies on the layout reporting a triangle only for
        // a model with a field among its elements.
        while (!m.elements[field].isField())
            ++field;
        for (int i = 0; i < m.elements.size(); ++i) {
            // A link in either direction counts, since the loop above has already drawn that side.
            const bool linked = std::any_of(m.links.begin(), m.links.end(), [&](const model::Link &l) {
                return (l.from == i && l.to == field) || (l.from == field && l.to == i);
            });
            if (i != field && !linked && layout.places[i].x() < layout.places[field].x()) {
                p.setPen(QPen(ink, 1.0));
                p.drawLine(edge(field, i));
            }
        }
    }
    // The last link may have left a dashed or thicker pen, which the boxes must not inherit.
    p.setPen(ink);
    for (int i = 0; i < m.elements.size(); ++i) {
        const model::Element &e = m.elements[i];
        if (!e.isField()) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(boxes[i]);
        }
        p.drawText(boxes[i], Qt::AlignCenter, e.id);
    }
}

} // namespace orvanta
