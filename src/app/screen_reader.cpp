// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include <QStringList>

namespace orvanta {

namespace {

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

} // namespace

// The question area as one text: the question with the hint lines shown
// under it, or the recommendation. The blanks that line up the hints'
// dashes on screen are not read out.
QString TForm12::questionAreaText() const
{
    if (!Label5.Caption().isEmpty())
        return Label5.Caption();
    QStringList lines;
    for (const tk::TLabel *line : {&Label1, &Label2, &Label3, &Label4}) {
        if (line->Visible())
            lines << line->Caption().simplified();
    }
    return lines.join(u' ');
}

// A screen reader presents the focused control with its description, so
// each control's description carries what a sighted user reads around it.
// The control that keeps the focus through an action also carries what
// the action changed, since a screen reader hears nothing of the labels.
void TForm12::describeForScreenReader()
{
    const bool info = Memo1.Visible();
    const bool standardShown = Memo2.Visible() && Memo2.Top() == 70;
    const QString news = info ? QStringLiteral("Открыты общая информация и учебные задачи") : questionAreaText();
    const auto withNews = [&](const tk::TControl &control, const QString &own) {
        return control.Focused() ? sentences({own, news}) : own;
    };

    Button1.setAccessibleDescription(info ? QString() : questionAreaText());
    Button2.setAccessibleDescription(info ? QString() : questionAreaText());
    Button3.setAccessibleDescription(withNews(Button3, Button3.Hint()));
    Button4.setAccessibleDescription(
        info ? sentences({Button4.Focused() ? news : QString(), QStringLiteral("Вернуться к вопросам")})
             : withNews(Button4, Button4.Hint()));

    QString nextPicture;
    if (Button6.Caption().startsWith(QStringLiteral("Рис.")))
        nextPicture = QStringLiteral("следующий рисунок %1 из %2").arg(Button6.Caption().mid(4), PictureCount);
    Button6.setAccessibleDescription(
        sentences({Button6.Hint() + QStringLiteral(": ") + nextPicture,
                   Button6.Focused() ? QStringLiteral("Сейчас: ") + Image1.AccessibleName() : QString()}));

    ComboBox1.setAccessibleDescription(
        sentences({Label5.Caption(), ComboBox1.Focused() && standardShown ? Image1.AccessibleName() : QString()}));
}

} // namespace orvanta
