// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"
#include "app/spoken.h"
#include "toolkit/accessibility_focus.h"

#include <QStringList>

namespace orvanta {

namespace {

// Joins the parts that are not empty, adding a full stop where a part ends in neither a stop nor a
// question mark: "A", "" and "B?" give "A. B?".
QString sentences(std::initializer_list<QString> parts)
{
    QStringList said;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        said << (part.endsWith(u'.') || part.endsWith(u'?') ? part : part + u'.');
    }
    return said.join(u' ');
}

// The question area as one text: the question with the hint lines shown
// under it, or the recommendation. The blanks that line up the hints'
// dashes on screen are not read out.
QString questionAreaText(const WindowView &view)
{
    // The question labels are hidden by then, so only the recommendation is read.
    if (view.atRecommendation())
        return view.recommendation;
    QStringList lines;
    for (const QString &line : view.lines)
        lines << line.simplified();
    return lines.join(u' ');
}

} // namespace

// Works from its arguments alone and touches no control; describeForScreenReader gathers the state
// and hands the texts out.
SpokenDescriptions spokenDescriptions(const WindowView &view, Focus focus, const QString &pictureInWords,
                                      const QString &pictureCount)
{
    const bool info = view.screen == Screen::Info;
    const QString news = info ? QStringLiteral("Открыты общая информация и учебные задачи") : questionAreaText(view);
    // Adds the news only to the control in focus, after its own text; the others keep just their
    // own.
    const auto withNews = [&](Focus control, const QString &own) {
        return focus == control ? sentences({own, news}) : own;
    };

    SpokenDescriptions said;
    // The answer buttons carry the question whether focused or not, and nothing while Info is
    // open.
    said.yes = info ? QString() : questionAreaText(view);
    said.no = said.yes;
    said.reset = withNews(Focus::Reset, ResetHint);
    // In Info the order is turned round: first the news that Info is open, then what the button
    // does now, which is to go back to the questions.
    said.info = info ? sentences({focus == Focus::Info ? news : QString(), QStringLiteral("Вернуться к вопросам")})
                     : withNews(Focus::Info, InfoHint);

    QString nextPicture;
    // With the caption «Рис.2» and a count of 3, mid(4) drops «Рис.» and leaves 2, giving
    // «следующий рисунок 2 из 3». The constructor's caption «Рис» has no dot and is passed over.
    if (view.pictureButton.startsWith(QStringLiteral("Рис.")))
        nextPicture = QStringLiteral("следующий рисунок %1 из %2").arg(view.pictureButton.mid(4), pictureCount);
    said.picture = sentences({PictureHint + QStringLiteral(": ") + nextPicture,
                              focus == Focus::Picture ? QStringLiteral("Сейчас: ") + pictureInWords : QString()});

    const bool standardShown = view.screen == Screen::Catalogue;
    // The picture's words are added only while a standard is shown and the list has the focus.
    said.catalogue
        = sentences({view.recommendation, focus == Focus::Catalogue && standardShown ? pictureInWords : QString()});
    return said;
}

void TForm12::describeForScreenReader()
{
    // Worked out only for a screen reader; one that starts later is told
    // at once (screenReaderWatch_).
    if (!tk::ScreenReaderActive())
        return;
    // Comes first because the image's accessible name is read below as the words for the picture.
    Image1.Describe();
    // Stays Other when the focus is on a control not in the list, such as Memo2 or Button5; the
    // news is then added to no control's own text.
    Focus focus = Focus::Other;
    const std::pair<const tk::TControl *, Focus> controls[] = {
        {&Button1, Focus::Yes},  {&Button2, Focus::No},      {&Button3, Focus::Reset},
        {&Button4, Focus::Info}, {&Button6, Focus::Picture}, {&ComboBox1, Focus::Catalogue},
    };
    for (const auto &[control, which] : controls) {
        if (control->Focused())
            focus = which;
    }
    const SpokenDescriptions said = spokenDescriptions(view(), focus, Image1.AccessibleName(), PictureCount);
    Button1.setAccessibleDescription(said.yes);
    Button2.setAccessibleDescription(said.no);
    Button3.setAccessibleDescription(said.reset);
    Button4.setAccessibleDescription(said.info);
    Button6.setAccessibleDescription(said.picture);
    ComboBox1.setAccessibleDescription(said.catalogue);
}

} // namespace orvanta
