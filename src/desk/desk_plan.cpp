// SPDX-License-Identifier: GPL-3.0-or-later
#include "desk/desk_plan.h"

#include <QStringList>

#include <algorithm>

namespace orvanta::desk {

namespace {

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1×%2 at (%3, %4)").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// Splits `room` among windows of these least and preferred lengths: each
// gets its least, and what is left goes in proportion to how much more
// each would like, none beyond its preferred. Nothing when even the least
// lengths do not fit.
std::optional<QList<int>> share(int room, const QList<int> &least, const QList<int> &preferred)
{
    qint64 needed = 0;
    qint64 wished = 0;
    for (int i = 0; i < least.size(); ++i) {
        needed += least[i];
        wished += preferred[i] - least[i];
    }
    if (needed > room)
        return std::nullopt;
    const qint64 spare = room - needed;
    QList<int> lengths;
    for (int i = 0; i < least.size(); ++i) {
        const qint64 wish = preferred[i] - least[i];
        lengths << least[i] + int(wished > 0 ? std::min(wish, spare * wish / wished) : 0);
    }
    return lengths;
}

struct Tiling {
    QList<QRect> rects;
    double score = 0; // the sum of the shares of each preferred area given
};

// The companions in `columns` columns of `area`, in order, the first
// columns taking one more where they do not divide evenly. Where a
// column's least heights do not fit and `squeeze` is set, its windows
// overlap, spread evenly from its top to its bottom; where the least widths
// do not fit, nothing.
std::optional<Tiling> tile(const QRect &area, const QList<Companion> &companions, int columns, bool squeeze)
{
    const int count = int(companions.size());
    QList<QList<int>> members(columns);
    int next = 0;
    for (int column = 0; column < columns; ++column) {
        const int size = count / columns + (column < count % columns ? 1 : 0);
        for (int k = 0; k < size; ++k)
            members[column] << next++;
    }
    QList<int> leastWidths;
    QList<int> preferredWidths;
    for (const QList<int> &column : members) {
        int least = 0;
        int preferred = 0;
        for (int i : column) {
            least = std::max(least, companions[i].leastWidth());
            preferred = std::max(preferred, companions[i].preferred.width());
        }
        leastWidths << least;
        preferredWidths << preferred;
    }
    const std::optional<QList<int>> widths
        = share(area.width() - (columns - 1) * DeskGap, leastWidths, preferredWidths);
    if (!widths)
        return std::nullopt;
    Tiling tiling;
    tiling.rects.resize(count);
    int x = area.left();
    for (int column = 0; column < columns; ++column) {
        const QList<int> &in = members[column];
        const int height = area.height() - int(in.size() - 1) * DeskGap;
        QList<int> memberWidths;
        QList<int> leastHeights;
        QList<int> preferredHeights;
        for (int i : in) {
            memberWidths << std::min((*widths)[column], companions[i].preferred.width());
            leastHeights << companions[i].leastAt(memberWidths.last()).height();
            preferredHeights << std::max(companions[i].preferred.height(), leastHeights.last());
        }
        std::optional<QList<int>> heights = share(height, leastHeights, preferredHeights);
        int step = -1; // tiled: each window below the one before
        if (!heights) {
            if (!squeeze)
                return std::nullopt;
            heights = QList<int>();
            int tallest = 0;
            for (int k = 0; k < in.size(); ++k) {
                const int fair = std::max(leastHeights[k], area.height() / int(in.size()));
                *heights << std::min({fair, preferredHeights[k], area.height()});
                tallest = std::max(tallest, heights->last());
            }
            step = in.size() > 1 ? (area.height() - tallest) / int(in.size() - 1) : 0;
        }
        int y = area.top();
        for (int k = 0; k < in.size(); ++k) {
            const Companion &one = companions[in[k]];
            const int width = memberWidths[k];
            const int tall = (*heights)[k];
            tiling.rects[in[k]] = QRect(x, step < 0 ? y : area.top() + k * step, width, tall);
            tiling.score += double(width) * tall / (double(one.preferred.width()) * one.preferred.height());
            y += tall + DeskGap;
        }
        x += (*widths)[column] + DeskGap;
    }
    return tiling;
}

// The arrangement in columns nearest the preferred sizes; where none fits
// and `squeeze` is set, the one of the most columns whose least widths
// fit, overlapping within its columns.
std::optional<Tiling> bestTiling(const QRect &area, const QList<Companion> &companions, bool squeeze = true)
{
    std::optional<Tiling> best;
    for (int columns = 1; columns <= companions.size(); ++columns) {
        const std::optional<Tiling> tiling = tile(area, companions, columns, false);
        if (tiling && (!best || tiling->score > best->score))
            best = tiling;
    }
    if (best || !squeeze)
        return best;
    for (int columns = int(companions.size()); columns >= 1; --columns) {
        if (std::optional<Tiling> tiling = tile(area, companions, columns, true))
            return tiling;
    }
    return std::nullopt;
}

// How many of these windows cover or are covered by another.
int overlapping(const QList<QRect> &rects)
{
    int count = 0;
    for (int i = 0; i < rects.size(); ++i) {
        for (int j = 0; j < rects.size(); ++j) {
            if (i != j && rects[i].intersects(rects[j])) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// The tiling `beside` gave, bettered by moving some companions under the
// designed window (see planDesk). Only those whose least sizes fit there
// are tried, the first few of them: no screen has room under the designed
// window for more than a couple.
Tiling withRoomUnder(const QRect &beside, const QRect &under, const QList<Companion> &companions, Tiling best)
{
    QList<int> fitting;
    for (int i = 0; i < companions.size() && fitting.size() < 8; ++i) {
        const QSize least = companions[i].leastAt(std::min(under.width(), companions[i].preferred.width()));
        if (companions[i].leastWidth() <= under.width() && least.height() <= under.height())
            fitting << i;
    }
    int fewest = overlapping(best.rects);
    for (quint32 choice = 1; choice < (1u << fitting.size()) && fewest > 0; ++choice) {
        QList<int> below;
        QList<int> aside;
        for (int i = 0; i < companions.size(); ++i) {
            const qsizetype at = fitting.indexOf(i);
            (at >= 0 && (choice >> at & 1) ? below : aside) << i;
        }
        const auto part = [&](const QList<int> &chosen) {
            QList<Companion> some;
            for (int i : chosen)
                some << companions[i];
            return some;
        };
        const std::optional<Tiling> underTiling = bestTiling(under, part(below), false);
        const std::optional<Tiling> asideTiling
            = aside.isEmpty() ? std::optional<Tiling>(Tiling()) : bestTiling(beside, part(aside));
        if (!underTiling || !asideTiling)
            continue;
        Tiling tiling;
        tiling.rects.resize(companions.size());
        tiling.score = underTiling->score + asideTiling->score;
        for (int k = 0; k < below.size(); ++k)
            tiling.rects[below[k]] = underTiling->rects[k];
        for (int k = 0; k < aside.size(); ++k)
            tiling.rects[aside[k]] = asideTiling->rects[k];
        const int count = overlapping(tiling.rects);
        if (count < fewest || (count == fewest && tiling.score > best.score)) {
            fewest = count;
            best = tiling;
        }
    }
    return best;
}

bool anyOverlap(const QRect &main, const QList<QRect> &rects)
{
    for (const QRect &rect : rects) {
        if (rect.intersects(main))
            return true;
    }
    return overlapping(rects) > 0;
}

} // namespace

QSize Companion::leastAt(int width) const { return narrow && width < narrow->below ? narrow->least : least; }

int Companion::leastWidth() const
{
    return narrow && narrow->least.width() < narrow->below ? std::min(least.width(), narrow->least.width())
                                                           : least.width();
}

QString DeskPlan::toString() const
{
    QStringList parts{QStringLiteral("main ") + rectText(main)};
    for (int i = 0; i < companions.size(); ++i)
        parts << QStringLiteral("%1: ").arg(i + 1) + rectText(companions[i]);
    if (crowded)
        parts << QStringLiteral("crowded");
    return parts.join(QStringLiteral("; "));
}

DeskPlan planDesk(const QRect &available, const QSize &mainFrame, const QList<Companion> &given)
{
    DeskPlan plan;
    plan.main = QRect(available.topLeft(), mainFrame);
    if (given.isEmpty())
        return plan;
    QList<Companion> companions = given;
    for (Companion &one : companions)
        one.preferred = one.preferred.expandedTo(one.least);
    const QRect beside(QPoint(plan.main.right() + 1 + DeskGap, available.top()), available.bottomRight());
    const QRect under(QPoint(available.left(), plan.main.bottom() + 1 + DeskGap),
                      QPoint(std::min(plan.main.right(), available.right()), available.bottom()));
    std::optional<Tiling> tiling = bestTiling(beside, companions);
    if (tiling && under.isValid())
        tiling = withRoomUnder(beside, under, companions, *tiling);
    if (!tiling) {
        // A screen narrower than the designed window and a companion: the
        // companions go over the designed window, from the screen's right
        // edge.
        QList<Companion> narrowed = companions;
        for (Companion &one : narrowed) {
            one.least.setWidth(std::min(one.least.width(), available.width()));
            one.preferred.setWidth(std::min(one.preferred.width(), available.width()));
            if (one.narrow)
                one.narrow->least.setWidth(std::min(one.narrow->least.width(), available.width()));
        }
        tiling = bestTiling(available, narrowed);
        for (QRect &rect : tiling->rects)
            rect.moveRight(available.right());
    }
    plan.companions = tiling->rects;

    // Kept places stay where they fit: on the screen, off the designed
    // window, at least the least size, and clear of one another and of the
    // places the others are given.
    QList<bool> keep(companions.size(), false);
    QList<QRect> kept;
    for (int i = 0; i < companions.size(); ++i) {
        const std::optional<QRect> &place = companions[i].kept;
        if (!place || !available.contains(*place) || place->intersects(plan.main)
            || place->width() < companions[i].leastWidth()
            || place->height() < companions[i].leastAt(place->width()).height())
            continue;
        if (std::any_of(kept.cbegin(), kept.cend(), [&](const QRect &other) { return other.intersects(*place); }))
            continue;
        keep[i] = true;
        kept << *place;
    }
    bool clear = true;
    for (int i = 0; i < companions.size(); ++i) {
        if (!keep[i] && std::any_of(kept.cbegin(), kept.cend(), [&](const QRect &place) {
                return place.intersects(plan.companions[i]);
            }))
            clear = false;
    }
    if (clear) {
        for (int i = 0; i < companions.size(); ++i) {
            if (keep[i])
                plan.companions[i] = *companions[i].kept;
        }
    }
    plan.crowded = anyOverlap(plan.main, plan.companions);
    return plan;
}

} // namespace orvanta::desk
