// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/su_field.h"

#include <QList>
#include <QPointF>

namespace orvanta::model {

// Where each element of a model is drawn, in cells (x to the right, y
// down, from 0). A complete Su-Field of one field and two substances is a
// triangle as in the legend: the field on top, the product В1 below left,
// the tool below right. Any other model is laid out in columns along its
// links, each element one column right of what acts on it.
struct ModelLayout {
    QList<QPointF> places; // one per element
    bool triangle = false;
    QPointF size; // the cells the layout takes

    bool operator==(const ModelLayout &) const = default;
};

ModelLayout layoutModel(const Model &model);

} // namespace orvanta::model
