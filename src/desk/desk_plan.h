// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace orvanta::desk {

// A window that lays its parts out one above another when narrower than
// `below` pixels (its frame's width), and then needs `least`.
struct NarrowForm {
    int below = 0;
    QSize least;

    bool operator==(const NarrowForm &) const = default;
};

// A window beside the designed one, by its frame: the least size at which
// it is still usable, the size it opens at when the screen has room, and
// where it was last (before it was closed, or in an earlier run), if known.
struct Companion {
    QSize least;
    QSize preferred;
    std::optional<QRect> kept;
    std::optional<NarrowForm> narrow = std::nullopt; // its other form, if it has one

    bool operator==(const Companion &) const = default;
    // The least size of its frame at this width.
    QSize leastAt(int width) const;
    // The least width in either form.
    int leastWidth() const;
};

// Where the designed window's frame and each companion's frame go.
struct DeskPlan {
    QRect main;
    QList<QRect> companions; // in the order given
    // The companions' least sizes do not fit side by side beside the
    // designed window: some cover others (or, on a screen narrower than the
    // designed window and one companion, the designed window itself).
    bool crowded = false;

    bool operator==(const DeskPlan &) const = default;
    QString toString() const;
};

// Space between the designed window and the companions, and between
// companions: a frame that is a pixel larger than estimated still covers
// nothing.
constexpr int DeskGap = 4;

// The designed window goes to the top left corner of the screen's
// available area, at its own size, and the companions share the rest:
// tiled in columns to its right, each at least its least size (at the
// width it gets) and at most its preferred one, the arrangement that
// leaves each nearest its preferred size chosen. Where they would overlap
// there, the room under the designed window takes those whose least
// sizes fit in it: of every choice of them, the one that leaves the
// fewest windows overlapping wins, then the one nearest the preferred
// sizes. A kept place stays where it is on the screen, does not
// cover the designed window and leaves room for the others; otherwise the
// desk is tiled afresh. Where even the least sizes do not fit, the
// companions overlap in a cascade, each title bar in sight.
DeskPlan planDesk(const QRect &available, const QSize &mainFrame, const QList<Companion> &companions);

} // namespace orvanta::desk
