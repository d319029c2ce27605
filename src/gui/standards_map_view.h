// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QString>

namespace orvanta {

// One standard's box on the drawn map.
struct MapArea {
    QRect rect;
    QString code;
    QString title;
};

// The boxes of an image map written by Graphviz (-Tcmapx) whose links are
// "standard:<code>".
QList<MapArea> readImageMap(const QString &cmapx);

class MapCanvas;

// The map of the standards as drawn at build time, read from the content
// folder: a click or Enter on a standard chooses it. The arrow keys move
// from standard to standard, which a screen reader names.
class StandardsMapView : public QScrollArea {
    Q_OBJECT

public:
    explicit StandardsMapView(QWidget *parent = nullptr);

    // Reads standards-map.png and standards-map.map from the current
    // folder; without them the view says that the map is missing.
    void load();
    const QList<MapArea> &areas() const;

    // Marks the standard shown beside the map and brings it into view; the
    // arrow keys go on from it. A way of 5.1.1 marks the box of 5.1.1.
    void setShownStandard(const QString &code);

Q_SIGNALS:
    void standardChosen(const QString &code);

private:
    MapCanvas *canvas_;
};

} // namespace orvanta
