// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace scene {

enum class LinkKind { Plain, Action, Insufficient, Harmful, Interaction, Needed, Transition };

struct Fill {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    QColor first;
    QColor second;
    QPointF from;
    QPointF to;
    double radius = 0;
};

struct Style {
    QColor color{0, 0, 128};
    Fill fill{Fill::Kind::Solid, QColor(0, 0, 128), {}, {}, {}, 0};
    double width = 1.3;
    double fontSize = 11;
    bool bold = false;
};

// A piece of a label: subscripts are kept apart so that they can be set smaller and lower.
struct Run {
    QString text;
    bool subscript = false;
};
using Runs = QList<Run>;

struct Text {
    QPointF baseline;
    Qt::Alignment align = Qt::AlignHCenter;
    Runs runs;
};

struct Node {
    QString name;
    QPointF centre;
    Runs label;
};

struct Link {
    std::size_t from = 0; // indexes of the two node items in Scene::items
    std::size_t to = 0;
    LinkKind kind = LinkKind::Plain;
    double shift = 0;
};

struct Arrow {
    LinkKind kind = LinkKind::Plain;
    QList<QPointF> points;
};

struct Shape {
    QPainterPath path;
    bool filled = false;
};

// What has changed in one element of a model, drawn around its label and read
// out with the model: a porous tool, a field with a rhythm. Pulses, Pauses
// (high where Pulses are low) and Irregular are drawn above the label, Words
// draws nothing (the picture shows the change by a drawing of its own).
enum class MarkStyle { Hatched, Porous, Pieces, Grains, Liquid, Striped, Pulses, Pauses, Irregular, Words };

struct Mark {
    std::size_t node = 0; // index of the node item in Scene::items
    MarkStyle style = MarkStyle::Hatched;
    Runs words; // empty: nothing to read (the words stand on another mark)
};

struct Item {
    int line = 0;
    Style style;
    std::variant<Text, Node, Link, Arrow, Shape, Mark> what;
};

struct Scene {
    enum class Background { None, Texture, Colour };
    QSize size;
    Background background = Background::None;
    QColor backgroundColour{180, 228, 242};
    std::optional<QColor> edge;
    std::vector<Item> items;
};

class Error : public std::runtime_error {
public:
    Error(int line, const QString &message) : std::runtime_error(message.toStdString()), m_line(line) {}
    int line() const { return m_line; }

private:
    int m_line;
};

// Throws Error with the line number of the offending command.
Scene parse(const QString &source);

Runs parseRuns(const QString &text); // throws std::invalid_argument

} // namespace scene
