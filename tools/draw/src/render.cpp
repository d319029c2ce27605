// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"

#include "links.h"
#include "richtext.h"
#include "texture.h"

#include <QBrush>
#include <QGradient>
#include <QPainter>

#include <cmath>
#include <limits>
#include <set>

namespace {

using namespace scene;

// Room left between a node's label and the links that end at it.
constexpr double labelGap = 2.5;

// Paints a parsed scene into an image at a given scale. run() fills the background, draws the
// items in scene order, so later ones cover earlier ones, and puts the edge on top. Shapes, links
// and marks are drawn in logical coordinates through the scaled painter, while text and edge are
// placed in whole device pixels. Node labels are measured again whenever a link or mark needs
// their box. Text that does not fit, or a link without room, throws an Error with the scene line.
class Renderer {
public:
    Renderer(const Scene &scene, double scale) : m_scene(scene), m_scale(scale)
    {
        // Gathered before anything is drawn, because a link may come earlier in the scene than the
        // mark whose frame it must stop at.
        for (const Item &item : m_scene.items) {
            const auto *mark = std::get_if<Mark>(&item.what);
            if (mark && framed(mark->style))
                m_boxed.insert(mark->node);
        }
    }

    QImage run()
    {
        // Rounded to whole pixels: a side of 33 at scale 1.5 is 49.5 and becomes 50.
        const QSize device(static_cast<int>(std::lround(m_scene.size.width() * m_scale)),
                           static_cast<int>(std::lround(m_scene.size.height() * m_scale)));
        QImage image(device, QImage::Format_ARGB32_Premultiplied);
        // 3780 dots per metre is about 96 per inch; it stays the same at every scale.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        switch (m_scene.background) {
        case Scene::Background::None:
            image.fill(Qt::transparent);
            break;
        case Scene::Background::Colour:
            image.fill(m_scene.backgroundColour);
            break;
        case Scene::Background::Texture:
            paintEmbossedTexture(image, m_scene.backgroundColour, m_scale);
            break;
        }

        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // From here on the painter takes logical coordinates; drawText and drawEdge step out of
        // this for their own work.
        painter.scale(m_scale, m_scale);
        for (std::size_t i = 0; i < m_scene.items.size(); ++i)
            draw(painter, i);
        if (m_scene.edge)
            drawEdge(painter, *m_scene.edge, device);
        return image;
    }

private:
    struct Placed {
        RichText text;
        QPointF leftBaseline; // device pixels
    };

    // Whole device pixels for the baseline keep small text as sharp as the hinting made it.
    Placed place(const Runs &runs, const Style &style, QPointF anchor, Qt::Alignment align, bool centredOnCaps) const
    {
        // The layout is given the scale, so its measures are device pixels, and the anchor has to
        // be multiplied by the scale to match.
        RichText text(runs, style.fontSize, style.bold, m_scale);
        double x = anchor.x() * m_scale;
        if (align & Qt::AlignHCenter)
            x -= text.width() / 2;
        else if (align & Qt::AlignRight)
            x -= text.width();
        double y = anchor.y() * m_scale;
        // Moves the baseline down so that the capitals, not the whole line, are centred on the
        // anchor. With the anchor at device y 40 and capitals 14 high, the baseline goes to 47 and
        // the capitals span 33 to 47.
        if (centredOnCaps)
            y += text.capHeight() / 2;
        // Rounded last, after alignment, since the half widths subtracted above can bring
        // fractions back in.
        return Placed{text, QPointF(std::round(x), std::round(y))};
    }

    // Text must keep clear of the one-pixel edge, or it looks cut off.
    void checkInside(const Placed &p, int line) const
    {
        // Two logical pixels: one for the edge and one of clear space beside it.
        const double margin = 2 * m_scale;
        const QRectF picture = QRectF(0, 0, m_scene.size.width() * m_scale, m_scene.size.height() * m_scale)
                                   .adjusted(margin, margin, -margin, -margin);
        // The descent below the baseline is mostly empty; only the capitals and the
        // subscripts must stay inside vertically.
        const QRectF box = p.text.box().translated(p.leftBaseline);
        const QRectF ink = p.text.labelBox().translated(p.leftBaseline);
        // Left and right come from the full text box, top and bottom from the narrower label box.
        const QRectF used(QPointF(box.left(), ink.top()), QPointF(box.right(), ink.bottom()));
        if (!picture.contains(used)) {
            // Back to logical units, so the figures in the message can be compared with the
            // coordinates in the scene.
            const auto logical = [this](double v) { return QString::number(v / m_scale, 'f', 1); };
            throw Error(line,
                        QStringLiteral("the text does not fit inside the picture: it takes x %1..%2, "
                                       "y %3..%4; the room is x %5..%6, y %7..%8")
                            .arg(logical(used.left()), logical(used.right()), logical(used.top()),
                                 logical(used.bottom()), logical(picture.left()), logical(picture.right()),
                                 logical(picture.top()), logical(picture.bottom())));
        }
    }

    void drawText(QPainter &painter, const Placed &p, const QColor &colour) const
    {
        painter.save();
        // The text is already laid out in device pixels; under the painter's scale it would be
        // enlarged a second time.
        painter.resetTransform();
        p.text.draw(painter, p.leftBaseline, colour);
        painter.restore();
    }

    // Used for drawing as well as for measuring, so links and marks refer to the same rounded
    // position at which the label appears.
    Placed placeNode(const Item &item) const
    {
        const Node &node = std::get<Node>(item.what);
        return place(node.label, item.style, node.centre, Qt::AlignHCenter, true);
    }

    // The label's ink in logical pixels.
    QRectF labelBox(std::size_t index) const
    {
        // The index must be that of a node item; std::get in placeNode throws for any other kind.
        const Placed p = placeNode(m_scene.items[index]);
        const QRectF box = p.text.labelBox().translated(p.leftBaseline);
        return QRectF(box.topLeft() / m_scale, box.bottomRight() / m_scale);
    }

    // Names the styles without a frame, so a style added later counts as framed until it is listed
    // here. The constructor and drawMark both depend on the answer.
    static bool framed(MarkStyle style)
    {
        return style != MarkStyle::Pulses && style != MarkStyle::Pauses && style != MarkStyle::Irregular
            && style != MarkStyle::Words;
    }

    // The frame a mark draws around a label.
    static QRectF markFrame(const QRectF &label) { return label.adjusted(-5, -4, 5, 4); }

    // Links stop short of a label, or of the frame of its mark.
    QRectF nodeBox(std::size_t index) const
    {
        // For a label from x 100 to 130 the links stop at 97.5 and 132.5; with a frame, which
        // reaches from 95 to 135, they stop at 92.5 and 137.5.
        const QRectF box = m_boxed.count(index) ? markFrame(labelBox(index)) : labelBox(index);
        return box.adjusted(-labelGap, -labelGap, labelGap, labelGap);
    }

    // The mark of a changed element: a frame around its label whose pattern
    // says what changed (hatched, porous, in pieces, grains, liquid, striped),
    // or a train of pulses above it for a field given a rhythm.
    void drawMark(QPainter &painter, const Item &item, const Mark &mark) const
    {
        const QRectF label = labelBox(mark.node);
        const QColor colour = item.style.color;
        QColor light = colour;
        // The pattern is paler than the outline, which is drawn later in the full colour.
        light.setAlphaF(0.55);
        painter.save();
        painter.setBrush(Qt::NoBrush);
        // Paints nothing, and as framed() is false for it, links come as close as to an unmarked
        // label.
        if (mark.style == MarkStyle::Words) {
            painter.restore();
            return;
        }
        if (!framed(mark.style)) {
            // Seven equal steps of a square wave: pulses on 2, 4, 6, pauses on
            // 1, 3, 5, 7; irregular ones of unequal length and spacing.
            static const double regular[] = {1, 1, 1, 1, 1, 1, 1};
            // The lengths must add up to 7, as the regular ones do, or the train would no longer
            // span w and sit centred over the label.
            static const double uneven[] = {0.4, 0.9, 2.1, 0.5, 0.3, 1.9, 0.9};
            const double *steps = mark.style == MarkStyle::Irregular ? uneven : regular;
            // Starting high swaps the levels: pulses on steps 1, 3, 5, 7 and pauses on 2, 4, 6.
            const bool highFirst = mark.style == MarkStyle::Pauses;
            // A label 25 wide gives 35 and steps of 5; narrow labels get at least 30, so that the
            // pulses stay legible.
            const double w = std::max(label.width() + 10, 30.0);
            const double step = w / 7;
            // y grows downwards: the low level is 3 above the label and the high level 6 above
            // that.
            const double base = label.top() - 3, top = base - 6;
            double x = label.center().x() - w / 2;
            bool high = highFirst;
            QPainterPath p;
            p.moveTo(x, high ? top : base);
            for (int i = 0; i < 7; ++i) {
                // Draws the upright to the new level before the level stretch. The first step
                // needs none, since moveTo already started at its level.
                if (i > 0)
                    p.lineTo(x, high ? top : base);
                x += steps[i] * step;
                p.lineTo(x, high ? top : base);
                high = !high;
            }
            painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.drawPath(p);
            painter.restore();
            return;
        }
        const QRectF frame = markFrame(label);
        QPainterPath ring;
        ring.addRoundedRect(frame, 3, 3);
        QPainterPath hole;
        hole.addRect(label.adjusted(-1, -1, 1, 1));
        // Confines the pattern to the band between frame and label. The hole is 1 larger than the
        // label on each side, so no stroke touches the lettering.
        painter.setClipPath(ring.subtracted(hole));
        QPen pen(light, 0.8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        painter.setPen(pen);
        switch (mark.style) {
        case MarkStyle::Hatched:
            // Each line leans right by the height of the frame, so the first one starts that far
            // to the left; otherwise the upper left corner would stay bare. The clip removes what
            // sticks out.
            for (double x = frame.left() - frame.height(); x < frame.right(); x += 3)
                painter.drawLine(QPointF(x, frame.bottom()), QPointF(x + frame.height(), frame.top()));
            break;
        case MarkStyle::Striped:
            pen.setWidthF(1.4);
            // The painter holds a copy of the pen, so the new width takes effect only when it is
            // set again.
            painter.setPen(pen);
            for (double x = frame.left() + 2; x < frame.right(); x += 3.5)
                painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
            break;
        case MarkStyle::Liquid:
            for (double y = frame.top() + 1.5; y < frame.bottom(); y += 3.2) {
                QPainterPath wave;
                wave.moveTo(frame.left(), y);
                // Sampled every half unit, which looks smooth at this size. The phase starts at
                // the frame's left side, so all the waves run in parallel.
                for (double x = frame.left(); x < frame.right(); x += 0.5)
                    wave.lineTo(x, y + 1.1 * std::sin((x - frame.left()) * 0.9));
                painter.drawPath(wave);
            }
            break;
        case MarkStyle::Grains:
        case MarkStyle::Porous: {
            // Dots (grains) or small rings (pores) on a fixed grid, shifted on
            // every other row.
            const bool pores = mark.style == MarkStyle::Porous;
            // Pores are outlined rings without filling, grains are filled dots without outline.
            painter.setPen(pores ? QPen(colour, 0.7) : Qt::NoPen);
            painter.setBrush(pores ? QBrush(Qt::NoBrush) : QBrush(colour));
            const double r = pores ? 1.1 : 0.8;
            int row = 0;
            for (double y = frame.top() + 1.8; y < frame.bottom(); y += 3, ++row) {
                // Odd rows start 1.5 further right, half the spacing of 3, which gives a staggered
                // pattern.
                for (double x = frame.left() + (row % 2 ? 3.2 : 1.7); x < frame.right(); x += 3)
                    painter.drawEllipse(QPointF(x, y), r, r);
            }
            break;
        }
        // Pieces have no pattern inside, just the dashed outline and cracks below. The other
        // styles here have already returned.
        case MarkStyle::Pieces:
        case MarkStyle::Pulses:
        case MarkStyle::Pauses:
        case MarkStyle::Irregular:
        case MarkStyle::Words:
            break;
        }
        // The outline runs along the border of the clip region and would lose its outer half if
        // clipping stayed on.
        painter.setClipping(false);
        painter.setBrush(Qt::NoBrush);
        QPen outline(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        if (mark.style == MarkStyle::Pieces)
            outline.setDashPattern({4, 2.5});
        painter.setPen(outline);
        painter.drawRoundedRect(frame, 3, 3);
        if (mark.style == MarkStyle::Pieces) {
            // Cracks across the frame's corners.
            painter.drawLine(QPointF(frame.left(), frame.top() + 4), QPointF(label.left() - 1, frame.top()));
            painter.drawLine(QPointF(label.right() + 1, frame.bottom()), QPointF(frame.right(), frame.bottom() - 4));
        }
        painter.restore();
    }

    // Distance along the ray from a point inside the box to the box's border.
    static double exitDistance(const QRectF &box, QPointF from, QPointF dir)
    {
        // Takes the nearest border the ray meets. In a box 40 by 20, from the centre along (0.6,
        // 0.8), the right side is 20 / 0.6 = 33.3 away and the bottom 10 / 0.8 = 12.5, so the
        // result is 12.5. Directions close to zero are left out to avoid dividing by them.
        double t = std::numeric_limits<double>::max();
        if (dir.x() > 1e-9)
            t = std::min(t, (box.right() - from.x()) / dir.x());
        if (dir.x() < -1e-9)
            t = std::min(t, (box.left() - from.x()) / dir.x());
        if (dir.y() > 1e-9)
            t = std::min(t, (box.bottom() - from.y()) / dir.y());
        if (dir.y() < -1e-9)
            t = std::min(t, (box.top() - from.y()) / dir.y());
        // A point outside the box gives 0: a link shifted clear of the label is not shortened at
        // that end.
        return box.contains(from) ? std::max(0.0, t) : 0.0;
    }

    void drawLinkItem(QPainter &painter, const Item &item, const Link &link) const
    {
        const QPointF a = std::get<Node>(m_scene.items[link.from].what).centre;
        const QPointF b = std::get<Node>(m_scene.items[link.to].what).centre;
        const QLineF line(a, b);
        const double len = line.length();
        // Two nodes on the same spot give no direction to draw in, so the link is left out without
        // an error.
        if (len <= 0)
            return;
        const QPointF dir(line.dx() / len, line.dy() / len);
        // The shift is sideways to the link's own direction, so two opposite links between the
        // same nodes with equal shifts run on opposite sides of the centre line.
        const QPointF shift = QPointF(-dir.y(), dir.x()) * link.shift;
        const QPointF start = a + shift, end = b + shift;
        const double t0 = exitDistance(nodeBox(link.from), start, dir);
        const double t1 = exitDistance(nodeBox(link.to), end, -dir);
        // More than 4 units must remain between the boxes. With centres 60 apart and 30 and 27
        // taken by the boxes, 57 >= 56 raises the error.
        if (t0 + t1 >= len - 4)
            throw Error(item.line, QStringLiteral("the two nodes are too close for a link"));
        drawLink(painter, link.kind, {start + dir * t0, end - dir * t1}, item.style.color, item.style.width);
    }

    QBrush brush(const Fill &fill) const
    {
        switch (fill.kind) {
        case Fill::Kind::Linear: {
            QLinearGradient g(fill.from, fill.to);
            g.setColorAt(0, fill.first);
            g.setColorAt(1, fill.second);
            return QBrush(g);
        }
        case Fill::Kind::Radial: {
            // Here from is the centre, where the first colour lies; the second is reached at the
            // radius and continues beyond it.
            QRadialGradient g(fill.from, fill.radius);
            g.setColorAt(0, fill.first);
            g.setColorAt(1, fill.second);
            return QBrush(g);
        }
        case Fill::Kind::Solid:
            break;
        }
        return QBrush(fill.first);
    }

    void draw(QPainter &painter, std::size_t index) const
    {
        const Item &item = m_scene.items[index];
        if (const auto *t = std::get_if<Text>(&item.what)) {
            const Placed p = place(t->runs, item.style, t->baseline, t->align, false);
            // Checked before drawing, so text that does not fit ends the whole render with an
            // error instead of being cut off.
            checkInside(p, item.line);
            drawText(painter, p, item.style.color);
        } else if (std::holds_alternative<Node>(item.what)) {
            const Placed p = placeNode(item);
            checkInside(p, item.line);
            drawText(painter, p, item.style.color);
        } else if (const auto *l = std::get_if<Link>(&item.what)) {
            drawLinkItem(painter, item, *l);
        } else if (const auto *m = std::get_if<Mark>(&item.what)) {
            drawMark(painter, item, *m);
        } else if (const auto *a = std::get_if<Arrow>(&item.what)) {
            // The points are used as given: unlike a link, a free arrow is not shortened for
            // labels in its way.
            drawLink(painter, a->kind, a->points, item.style.color, item.style.width);
        } else if (const auto *s = std::get_if<Shape>(&item.what)) {
            // A filled shape gets no outline and takes its colours from the fill; an unfilled one
            // is stroked with the style's colour and width.
            if (s->filled) {
                painter.fillPath(s->path, brush(item.style.fill));
            } else {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(item.style.color, item.style.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPath(s->path);
            }
        }
    }

    // Exactly one logical pixel wide on every side, without antialiasing.
    void drawEdge(QPainter &painter, const QColor &colour, QSize device) const
    {
        painter.save();
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Rounded to whole device pixels and never less than one: scale 1.5 gives 2, and 0.4 still
        // gives 1.
        const int e = std::max(1, static_cast<int>(std::lround(m_scale)));
        const int w = device.width(), h = device.height();
        painter.fillRect(0, 0, w, e, colour);
        // Measured from the real image size, so the strip ends on the last pixel row even where
        // the size was rounded.
        painter.fillRect(0, h - e, w, e, colour);
        painter.fillRect(0, 0, e, h, colour);
        painter.fillRect(w - e, 0, e, h, colour);
        painter.restore();
    }

    // Held by reference, so the scene must outlive the Renderer; render() meets this by using a
    // temporary within one call.
    const Scene &m_scene;
    double m_scale;
    std::set<std::size_t> m_boxed; // nodes framed by a mark
};

} // namespace

QImage render(const Scene &scene, double scale) { return Renderer(scene, scale).run(); }
