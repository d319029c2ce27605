// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QPainter>

// Draws a line of the given kind along the points (logical coordinates, the
// painter already scaled); arrow heads sit exactly on the end points.
void drawLink(QPainter &painter, scene::LinkKind kind, QList<QPointF> points, const QColor &colour, double width);
