// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace orvanta {

// A place in the reference's texts: the text (a standard's row in the
// catalogue, or the introduction after them), the line to bring into view
// (-1 for the top) and the words to highlight there (none: the whole line).
struct ReferencePlace {
    int text = -1;
    int line = -1;
    QList<std::pair<qsizetype, qsizetype>> spans;

    bool operator==(const ReferencePlace &) const = default;
};

// What Back and Forward hold, as one value: the places in order, the one
// shown, and whether it was only passed by the arrow keys.
struct ReferenceHistoryView {
    QList<ReferencePlace> places;
    int at = -1;
    // The shown place was reached by the arrow keys and not yet dwelt on:
    // the next row they reach takes its place.
    bool passing = false;
    bool canGoBack = false;
    bool canGoForward = false;

    bool operator==(const ReferenceHistoryView &) const = default;
    // "1 [2 passing] 3": each place's text (with ":line" when it has one),
    // the shown one in brackets.
    QString toString() const;
};

// The reference's Back and Forward, without a window: each place opened is
// a step; a row the arrow keys pass is one only once dwelt on or opened,
// so that arrowing through the tree leaves one step, not one per row.
// Going somewhere new drops what was ahead, as in a help browser.
class ReferenceHistory {
public:
    // A place opened (a link, a search result, a row opened by Enter or a
    // click). True when it is to be shown; false when it is the passed row
    // on screen, opened as it is shown, which only stays.
    bool open(const ReferencePlace &place);
    // A row reached by the arrow keys: shown at once, a step of its own
    // only once dwelt on (settle) or opened.
    void pass(const ReferencePlace &place);
    // The shown place stops passing: it stays a step, and the next row the
    // arrow keys reach is a step of its own.
    void settle();
    // The place to show, or none at the first (last) step.
    std::optional<ReferencePlace> back();
    std::optional<ReferencePlace> forward();

    bool isEmpty() const { return at_ < 0; }
    // The place on screen; only when not empty.
    const ReferencePlace &shown() const { return places_.at(at_); }
    bool passing() const { return passing_; }
    ReferenceHistoryView view() const;

private:
    void dropForward();

    QList<ReferencePlace> places_;
    int at_ = -1;
    bool passing_ = false;
};

char *toString(const ReferenceHistoryView &view);

} // namespace orvanta
