#include "app/form12.h"

#include <QStringList>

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
    const QString area = questionAreaText();
    const auto withNews = [&](const tk::TControl &control, const QString &own) {
        if (!control.Focused() || area.isEmpty())
            return own;
        return own + QStringLiteral(". ") + area;
    };

    Button1.setAccessibleDescription(area);
    Button2.setAccessibleDescription(area);
    Button3.setAccessibleDescription(withNews(Button3, Button3.Hint()));
    if (info)
        Button4.setAccessibleDescription(QStringLiteral("Вернуться к вопросам"));
    else
        Button4.setAccessibleDescription(withNews(Button4, Button4.Hint()));
    ComboBox1.setAccessibleDescription(Label5.Caption());
}
