// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

class TForm12;

// The screens the window can show. A four-line question is the question
// screen with its extra hint line; the catalogue screen is a
// recommendation with a standard chosen in the list.
enum class Screen { Question, FourLineQuestion, Recommendation, Catalogue, Info };

// What the window shows, in words, as a user reads it: everything that
// looks at the window from outside (the screen reader's descriptions, the
// windows beside it, the tests) reads this instead of the controls.
// A plain value: two views are equal when the window looks the same.
struct WindowView {
    Screen screen = Screen::Question;
    // The question's entry in the question table (1 to 56) on a question
    // screen, 0 on the others.
    int question = 0;
    // The question lines on screen, top to bottom.
    QStringList lines;
    // The recommendation, on the recommendation and catalogue screens.
    QString recommendation;
    // The catalogue row chosen and the description file it shows, on the
    // catalogue screen.
    QString entry;
    QString descriptionFile;
    // The picture file in the pane; empty while the built-in panel shows.
    QString pictureFile;
    // «Рис»'s caption while it is shown.
    QString pictureButton;
    // The buttons that are locked (their captions), as Info locks «Да»,
    // «Нет» and «Сброс».
    QStringList locked;
    // The catalogue's list is dropped down.
    bool listOpen = false;

    bool onQuestion() const { return screen == Screen::Question || screen == Screen::FourLineQuestion; }
    bool atRecommendation() const { return screen == Screen::Recommendation || screen == Screen::Catalogue; }

    // The whole view as one sentence, for a test failure or a log.
    QString toString() const;

    bool operator==(const WindowView &) const = default;
};

QString screenName(Screen screen);

// QtTest prints a view this way when a comparison fails.
char *toString(const WindowView &view);

} // namespace orvanta
