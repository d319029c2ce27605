// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta {

struct MapGroup {
    QString number; // "1.1"
    QString title;
    // The catalogue rows from 0 whose numbers begin with the group's.
    QList<int> entries;
};

struct MapClass {
    QString number; // "1"
    QString title;
    QList<MapGroup> groups;
};

// The map of the standards: classes, their groups and the ladders between
// standards, from the data kept with the program.
struct StandardsMap {
    QList<MapClass> classes;
    // Each ladder: standard codes, each step to the next.
    QList<QStringList> ladders;
    // What in the data is not understood or names no catalogue standard or
    // group; empty for good data.
    QStringList faults;
};

// Reads the map's data (the format is described at the top of the file).
StandardsMap parseStandardsMap(const QString &data);

// The map's data built into the program.
QString standardsMapData();

// The map as a Graphviz graph: each standard a box with its number and
// title, linked to "standard:<code>" so that a picture's image map
// names the standard under a click. The nine ways of 5.1.1 are one box,
// linked to the first of them.
QString standardsMapDot(const StandardsMap &map);

} // namespace orvanta
