// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

// A line of text with subscripts, measured and drawn in device pixels so that the
// glyphs are rasterised at the output's own density rather than scaled.
class RichText {
public:
    RichText(const scene::Runs &runs, double logicalSize, bool bold, double scale);

    double width() const { return m_width; }
    double capHeight() const { return m_capHeight; }
    // Boxes relative to the left end of the baseline: the whole line with its
    // ascent and descent, and the tighter box of capitals and subscripts that
    // links keep clear of.
    QRectF box() const { return m_box; }
    QRectF labelBox() const { return m_labelBox; }
    void draw(QPainter &painter, QPointF leftBaseline, const QColor &colour) const;

    static QFont font(double pixelSize, bool bold);
    static bool fontAvailable();

private:
    struct Piece {
        QString text;
        QFont font;
        double x;
        double dy;
    };
    QList<Piece> m_pieces;
    double m_width = 0;
    double m_capHeight = 0;
    QRectF m_box;
    QRectF m_labelBox;
};
