// SPDX-License-Identifier: GPL-3.0-or-later
#include "richtext.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

namespace {
const QString family = QStringLiteral("DejaVu Sans");
}

QFont RichText::font(double pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setBold(bold);
    // The local fontconfig settings must not change the output: hint the same way everywhere.
    f.setHintingPreference(QFont::PreferFullHinting);
    // Without font merging, a glyph the family lacks is not borrowed from another installed font.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    f.setKerning(true);
    return f;
}

// QFontInfo describes the font Qt really resolved, so a substituted family shows up here as a
// different name.
bool RichText::fontAvailable() { return QFontInfo(font(12, false)).family() == family; }

RichText::RichText(const scene::Runs &runs, double logicalSize, bool bold, double scale)
{
    const QFont main = font(logicalSize * scale, bold);
    const QFont sub = font(logicalSize * scale * 0.72, bold);
    const QFontMetricsF mainMetrics(main);
    const QFontMetricsF subMetrics(sub);
    // The drop is a whole number of device pixels: size 11 at scale 2 gives 5.28, hence 5.
    const double drop = std::round(logicalSize * scale * 0.24);
    m_capHeight = mainMetrics.capHeight();

    double x = 0;
    // Y grows downwards from the baseline, so the ascent is negative and a subscript can only push
    // the bottom further down.
    double top = -mainMetrics.ascent();
    double bottom = mainMetrics.descent();
    double labelBottom = 0;
    for (const scene::Run &run : runs) {
        const QFont &f = run.subscript ? sub : main;
        const QFontMetricsF &m = run.subscript ? subMetrics : mainMetrics;
        const double dy = run.subscript ? drop : 0;
        m_pieces.append(Piece{run.text, f, x, dy});
        x += m.horizontalAdvance(run.text);
        if (run.subscript) {
            bottom = std::max(bottom, dy + m.descent());
            // Stays 0 without subscripts, and the label box then ends on the baseline.
            labelBottom = dy;
        }
    }
    m_width = x;
    m_box = QRectF(0, top, x, bottom - top);
    m_labelBox = QRectF(0, -m_capHeight, x, m_capHeight + labelBottom);
}

void RichText::draw(QPainter &painter, QPointF leftBaseline, const QColor &colour) const
{
    painter.setPen(colour);
    for (const Piece &p : m_pieces) {
        painter.setFont(p.font);
        painter.drawText(QPointF(leftBaseline.x() + p.x, leftBaseline.y() + p.dy), p.text);
    }
}
