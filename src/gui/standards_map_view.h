// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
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

// The box under a point of the map drawn at `zoom` (1 is the picture's own
// size), as an index into `areas`; -1 between the boxes.
int mapAreaAt(const QList<MapArea> &areas, QPoint drawnPoint, double zoom);

// The box a key moves to from `current` (-1: none yet) among `count` boxes:
// Right and Down the next, Left and Up the one before, round the ends;
// Home the first, End the last. -1 for any other key.
int mapAreaAfterKey(int current, int count, int key);

class MapCanvas;

// The map of the standards as drawn at build time, read from the content
// folder: a click or Enter on a standard chooses it. The arrow keys move
// from standard to standard, which a screen reader names.
//
// The map is first shown whole, fitted to the view; Ctrl+plus and
// Ctrl+minus (or Ctrl and the mouse wheel) zoom it, Ctrl+0 fits it again.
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

    // The drawn map's pixels per pixel of the picture; 1 is its own size.
    double zoom() const;
    // Zooms keeping the map's point under `anchor` (in the view's viewport)
    // where it is; without one, the centre of the view.
    void setZoom(double zoom, QPoint anchor = QPoint(-1, -1));
    void zoomIn();
    void zoomOut();
    // The whole map in the view, never larger than its own size.
    void fitToWindow();
    // The standard whose box is under a point of the drawn map, as it is
    // zoomed; empty between the boxes.
    QString standardAt(QPoint canvasPoint) const;

    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 2.0;
    static constexpr double ZoomStep = 1.25;

Q_SIGNALS:
    void standardChosen(const QString &code);

protected:
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    MapCanvas *canvas_;
    // Until a zoom is set, the map is fitted to the view when it is shown:
    // the first time, not again over the user's zoom.
    bool zoomSet_ = false;
};

} // namespace orvanta
