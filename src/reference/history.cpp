// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/history.h"

#include <QByteArray>
#include <QStringList>

namespace orvanta {

// Keeps the visited places in a list with a cursor, and renders a snapshot of both as text.
// Opening and passing cut off what lies after the cursor and put the new place last. While the
// passing flag is set the cursor is on the last place, which the next pass overwrites; settling,
// or a successful move back or forward, clears the flag and so keeps it.
QString ReferenceHistoryView::toString() const
{
    QStringList shown;
    for (int n = 0; n < places.size(); ++n) {
        QString place = QString::number(places.at(n).text);
        if (places.at(n).line >= 0)
            place += u':' + QString::number(places.at(n).line);
        if (n == at)
            place = u'[' + place + (passing ? QStringLiteral(" passing") : QString()) + u']';
        shown << place;
    }
    QString text = shown.isEmpty() ? QStringLiteral("(empty)") : shown.join(u' ');
    if (canGoBack)
        text += QStringLiteral(", back");
    if (canGoForward)
        text += QStringLiteral(", forward");
    return text;
}

char *toString(const ReferenceHistoryView &view) { return qstrdup(view.toString().toUtf8().constData()); }

// In an empty history at_ is -1, so the range starts at begin() and nothing is erased.
void ReferenceHistory::dropForward() { places_.erase(places_.begin() + (at_ + 1), places_.end()); }

bool ReferenceHistory::open(const ReferencePlace &place)
{
    if (passing_) {
        // Whatever is opened while a passed row is on screen, that row was read.
        passing_ = false;
        const ReferencePlace &shown = places_.at(at_);
        // Asking for a particular line of the same text falls through and becomes a new step.
        if (shown.text == place.text && place.line < 0 && shown.line < 0)
            return false;
    }
    dropForward();
    places_.append(place);
    at_ = int(places_.size()) - 1;
    return true;
}

void ReferenceHistory::pass(const ReferencePlace &place)
{
    dropForward();
    // Passing rows 1, 2 and 3 after opening 0 leaves "0 [3 passing]".
    if (passing_)
        places_.last() = place;
    else
        places_.append(place);
    at_ = int(places_.size()) - 1;
    passing_ = true;
}

void ReferenceHistory::settle() { passing_ = false; }

std::optional<ReferencePlace> ReferenceHistory::back()
{
    // Covers the empty history (-1) as well as the first step (0).
    if (at_ <= 0)
        return std::nullopt;
    settle();
    return places_.at(--at_);
}

std::optional<ReferencePlace> ReferenceHistory::forward()
{
    if (at_ + 1 >= places_.size())
        return std::nullopt;
    settle();
    return places_.at(++at_);
}

ReferenceHistoryView ReferenceHistory::view() const
{
    return {places_, at_, passing_, at_ > 0, at_ + 1 < places_.size()};
}

} // namespace orvanta
