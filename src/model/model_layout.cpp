// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_layout.h"

#include "model/facts.h"

#include <algorithm>

namespace orvanta::model {

namespace {

// The triangle's three corners, if the model is one field and two
// substances making a complete Su-Field.
bool triangleLayout(const Model &m, ModelLayout &layout)
{
    if (m.elements.size() != 3 || !factsOf(m).complete)
        return false;
    int field = -1;
    for (int i = 0; i < 3; ++i) {
        if (m.elements[i].isField()) {
            if (field >= 0)
                return false;
            field = i;
        }
    }
    if (field < 0)
        return false;
    // The tool is what the field acts on, or what makes the field; the
    // product is what the tool or the field acts on then.
    int tool = -1;
    for (const Link &l : m.links) {
        if (l.from == field && l.to != field && l.kind != LinkKind::Harmful)
            tool = tool < 0 ? l.to : tool;
        if (l.to == field)
            tool = l.from;
    }
    if (tool < 0)
        return false;
    const int product = 3 - field - tool;
    if (product == field || product == tool)
        return false;
    layout.places = QList<QPointF>(3);
    layout.places[field] = QPointF(1, 0);
    layout.places[product] = QPointF(0, 1.6);
    layout.places[tool] = QPointF(2, 1.6);
    layout.triangle = true;
    layout.size = QPointF(3, 2.6);
    return true;
}

} // namespace

ModelLayout layoutModel(const Model &m)
{
    ModelLayout layout;
    if (m.isEmpty())
        return layout;
    if (triangleLayout(m, layout))
        return layout;
    // Columns: the longest way of links to an element, cycles cut at the
    // element's first visit.
    const qsizetype n = m.elements.size();
    QList<int> column(n, 0);
    for (qsizetype round = 0; round < n; ++round) {
        bool moved = false;
        for (const Link &l : m.links) {
            if (l.kind == LinkKind::Against || l.from == l.to)
                continue;
            if (column[l.to] < column[l.from] + 1 && column[l.from] + 1 < int(n)) {
                column[l.to] = column[l.from] + 1;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    QList<int> rows(n + 1, 0);
    layout.places = QList<QPointF>(n);
    int columns = 0;
    int deepest = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int c = column[i];
        layout.places[i] = QPointF(c * 1.6, rows[c] * 1.3);
        deepest = std::max(deepest, rows[c]);
        ++rows[c];
        columns = std::max(columns, c);
    }
    layout.size = QPointF(columns * 1.6 + 1, deepest * 1.3 + 1);
    return layout;
}

} // namespace orvanta::model
