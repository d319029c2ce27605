// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_view.h"

#include "app/form12.h"
#include "questionnaire/question_texts.h"

#include <QByteArray>

namespace orvanta {

namespace {

// The question's entry: the first of the table's entries with the caption's
// text. (Label1Index is not enough: Reset and Info put the first question
// back without it.)
int questionEntryOf(const QString &caption)
{
    for (int entry = 1; entry <= QuestionTableSize; ++entry) {
        if (questionText(entry) == caption)
            return entry;
    }
    return 0;
}

} // namespace

// The one place that reads the window's state back from its controls.
// The handlers keep the screen in the controls themselves: Info shows the
// introduction pane; a recommendation is the purple line; a chosen
// standard moves the description pane up from 110 px to 70 px, over the
// question area, and that position is the only trace of the choice; the
// four-line question is the only one that shows Label2.
WindowView TForm12::view() const
{
    WindowView v;
    v.pictureFile = Image1.FileName();
    if (Button6.Visible())
        v.pictureButton = Button6.Caption();
    for (const tk::TButton *button : {&Button1, &Button2, &Button3}) {
        if (!button->Enabled())
            v.locked << button->Caption();
    }
    v.listOpen = ComboBox1.DroppedDown();

    constexpr int DescriptionTopWithStandard = 70;
    if (Memo1.Visible()) {
        v.screen = Screen::Info;
    } else if (!Label5.Caption().isEmpty()) {
        v.recommendation = Label5.Caption();
        const bool chosen = Memo2.Top() == DescriptionTopWithStandard;
        v.screen = chosen ? Screen::Catalogue : Screen::Recommendation;
        if (chosen) {
            v.entry = SelectedEntry;
            v.descriptionFile = DescriptionPath;
        }
    } else {
        v.screen = Label2.Visible() ? Screen::FourLineQuestion : Screen::Question;
        v.question = questionEntryOf(Label1.Caption());
        // Top to bottom: Label2 lies between Label1 and Label3.
        for (const tk::TLabel *line : {&Label1, &Label2, &Label3, &Label4}) {
            if (line->Visible())
                v.lines << line->Caption();
        }
    }
    return v;
}

QString screenName(Screen screen)
{
    switch (screen) {
    case Screen::Question:
        return QStringLiteral("question");
    case Screen::FourLineQuestion:
        return QStringLiteral("four-line question");
    case Screen::Recommendation:
        return QStringLiteral("recommendation");
    case Screen::Catalogue:
        return QStringLiteral("catalogue");
    case Screen::Info:
        return QStringLiteral("info");
    }
    return {};
}

QString WindowView::toString() const
{
    QStringList parts{screenName(screen) + QStringLiteral(" screen")};
    if (question)
        parts << QStringLiteral("question %1").arg(question);
    if (!lines.isEmpty())
        parts << QStringLiteral("lines «%1»").arg(lines.join(QStringLiteral("» «")));
    if (!recommendation.isEmpty())
        parts << QStringLiteral("recommendation «%1»").arg(recommendation);
    if (!entry.isEmpty())
        parts << QStringLiteral("entry «%1» from %2").arg(entry, descriptionFile);
    parts << (pictureFile.isEmpty() ? QStringLiteral("the built-in panel") : QStringLiteral("picture ") + pictureFile);
    if (!pictureButton.isEmpty())
        parts << QStringLiteral("button «%1»").arg(pictureButton);
    if (!locked.isEmpty())
        parts << QStringLiteral("locked %1").arg(locked.join(QStringLiteral(", ")));
    if (listOpen)
        parts << QStringLiteral("the list dropped down");
    return parts.join(QStringLiteral("; "));
}

char *toString(const WindowView &view) { return qstrdup(view.toString().toUtf8().constData()); }

} // namespace orvanta
