// SPDX-License-Identifier: GPL-3.0-or-later
#include "links.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using scene::LinkKind;

// Draws the connecting lines of a picture: a shaft that is plain, dashed, wavy or double, with
// arrow heads according to the link kind. drawLink notes the tips and their directions first, then
// shortens its own copy of the points to make room for the heads, strokes the shaft and fills the
// heads last. All measures are logical units, since the painter already carries the scale.
double length(const QList<QPointF> &pts)
{
    double total = 0;
    for (qsizetype i = 1; i < pts.size(); ++i)
        total += QLineF(pts[i - 1], pts[i]).length();
    return total;
}

// Shortens the polyline at its end by the given distance, so that the line stops
// at the base of an arrow head instead of poking through its tip.
void trimEnd(QList<QPointF> &pts, double by)
{
    // A segment no longer than the remaining distance is dropped whole and the rest is taken from
    // the one before. At least one point is left, which polyline relies on when it calls first().
    while (pts.size() > 1 && by > 0) {
        QLineF last(pts[pts.size() - 2], pts.last());
        const double len = last.length();
        if (len > by) {
            last.setLength(len - by);
            pts.last() = last.p2();
            return;
        }
        by -= len;
        pts.removeLast();
    }
}

void trimStart(QList<QPointF> &pts, double by)
{
    std::reverse(pts.begin(), pts.end());
    trimEnd(pts, by);
    std::reverse(pts.begin(), pts.end());
}

QPointF unit(QPointF from, QPointF to)
{
    const QLineF l(from, to);
    const double len = l.length();
    // Coinciding points have no direction, so they count as pointing right instead of dividing by
    // zero.
    return len > 0 ? QPointF(l.dx() / len, l.dy() / len) : QPointF(1, 0);
}

void head(QPainter &painter, QPointF tip, QPointF direction, double len, double half)
{
    const QPointF normal(-direction.y(), direction.x());
    const QPointF base = tip - direction * len;
    // The notch lies 0.82 of the length behind the tip, while drawLink trims the shaft by 0.8, so
    // the shaft reaches slightly into the head and no gap shows.
    const QPointF notch = tip - direction * (len * 0.82);
    QPainterPath p;
    p.moveTo(tip);
    p.lineTo(base + normal * half);
    p.lineTo(notch);
    p.lineTo(base - normal * half);
    p.closeSubpath();
    // The fill colour comes from the current pen, so the caller has to set the pen first.
    painter.fillPath(p, painter.pen().color());
}

QPainterPath polyline(const QList<QPointF> &pts)
{
    QPainterPath p;
    p.moveTo(pts.first());
    for (qsizetype i = 1; i < pts.size(); ++i)
        p.lineTo(pts[i]);
    return p;
}

// A sine wave laid along the polyline, a whole number of half waves long so that
// it meets the arrow head on the centre line.
QPainterPath wave(const QList<QPointF> &pts, double amplitude, double wavelength)
{
    const double total = length(pts);
    if (total <= 0)
        return polyline(pts);
    // A length of 40 at wavelength 7 gives 80 / 7 = 11.4, hence 11 half waves of about 3.64 each.
    // The minimum of 2 keeps one full swing on a very short line.
    const int halves = std::max(2, static_cast<int>(std::lround(2 * total / wavelength)));
    const double halfWave = total / halves;
    QPainterPath p;
    p.moveTo(pts.first());
    double travelled = 0;
    for (qsizetype i = 1; i < pts.size(); ++i) {
        const QLineF seg(pts[i - 1], pts[i]);
        const double len = seg.length();
        if (len <= 0)
            continue;
        const QPointF d = unit(pts[i - 1], pts[i]);
        const QPointF n(-d.y(), d.x());
        for (double s = 0.25; s <= len + 1e-9; s += 0.25) {
            // The phase counts from the start of the whole polyline, so the wave runs on through a
            // corner instead of starting afresh.
            const double phase = std::numbers::pi * (travelled + s) / halfWave;
            p.lineTo(pts[i - 1] + d * s + n * (amplitude * std::sin(phase)));
        }
        travelled += len;
    }
    return p;
}

} // namespace

void drawLink(QPainter &painter, LinkKind kind, QList<QPointF> pts, const QColor &colour, double width)
{
    if (pts.size() < 2 || length(pts) <= 0)
        return;
    const QPointF endTip = pts.last();
    // Directions are taken before trimming, which may remove the very points they are computed
    // from.
    const QPointF endDir = unit(pts[pts.size() - 2], pts.last());
    const QPointF startTip = pts.first();
    const QPointF startDir = unit(pts[1], pts.first());
    const double headLen = 4.5 + 2.2 * width;
    const double headHalf = headLen * 0.42;

    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setBrush(Qt::NoBrush);

    if (kind == LinkKind::Transition) {
        // The "becomes" arrow between a model before and after: a double shaft and an
        // open head, unlike any of the links inside a model.
        const double gap = 1.2 + width;
        // The chevron's arms run at 45 degrees, so at sideways offset gap they are gap behind the
        // tip. Trimming the shafts by 0.9 of that makes them touch the arms without poking
        // through.
        const double chevron = 2.2 * gap + 2;
        trimEnd(pts, gap * 0.9);
        const QPointF d = endDir;
        const QPointF n(-d.y(), d.x());
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawPath(polyline(pts).translated(n * gap));
        painter.drawPath(polyline(pts).translated(-n * gap));
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        const QPointF back = endTip - d * chevron;
        painter.drawPolyline(QPolygonF{back + n * chevron, endTip, back - n * chevron});
        return;
    }

    const bool endHead = kind != LinkKind::Plain;
    const bool startHead = kind == LinkKind::Interaction || kind == LinkKind::Needed;
    if (endHead)
        trimEnd(pts, headLen * 0.8);
    if (startHead)
        trimStart(pts, headLen * 0.8);

    switch (kind) {
    case LinkKind::Insufficient:
    case LinkKind::Needed:
        // Qt measures dashes in pen widths; dividing by the width keeps them 3.5 long and 2.5
        // apart at any thickness. The width must not be zero here.
        pen.setDashPattern({3.5 / width, 2.5 / width});
        painter.setPen(pen);
        painter.drawPath(polyline(pts));
        break;
    case LinkKind::Harmful:
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(wave(pts, 1.6 + 0.5 * width, 7.0));
        break;
    default:
        painter.setPen(pen);
        painter.drawPath(polyline(pts));
        break;
    }

    painter.setPen(pen);
    if (endHead)
        head(painter, endTip, endDir, headLen, headHalf);
    if (startHead)
        head(painter, startTip, startDir, headLen, headHalf);
}
