// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include "app/picture_words.h"
#include "app/spoken.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/picture_description.h"
#include "questionnaire/question_texts.h"
#include "toolkit/accessibility_focus.h"
#include "toolkit/application.h"

#include <QColor>

#include <utility>

namespace orvanta {

namespace {
const QColor clPurple(128, 0, 128);
}

// Sets the window up as it stands at the first question. What belongs to later screens is created
// here too but hidden, and the handlers only show, hide, move and refill controls.
TForm12::TForm12()
    : Memo1(widget()), Label1(widget()), Label2(widget()), Label3(widget()), Label4(widget()), Button1(widget()),
      Button2(widget()), Bevel3(widget()), StatusBar1(widget()), Label5(widget()), Button3(widget()), Button4(widget()),
      Button5(widget()), ComboBox1(widget()), Memo2(widget()), Bevel4(widget()), Image1(widget()), Button6(widget()),
      Image2(widget())
{
    setCaption(QStringLiteral(" ORVANTA ||||| Стандарты |||||"));
    setSpokenCaption(QStringLiteral("Орванта. Стандарты"));
    setIcon(QStringLiteral(":/orvanta/icon-32.raw"), QStringLiteral(":/orvanta/icon-64.raw"));

    Bevel3.setBounds(0, 0, 631, 66);
    Bevel4.setBounds(0, 300, 556, 131);

    Label1.setBounds(180, 5, 242, 13);
    // The caption is also the walk's position: the first answer compares it with entry 1 of the
    // question table, so the two texts have to be equal.
    Label1.setCaption(firstQuestion());
    Label2.setBounds(288, 20, 32, 13);
    // The hint labels' texts are never seen: ut2 and showFourLineQuestion replace them before
    // showing the labels.
    Label2.setCaption(QStringLiteral("Label2"));
    Label2.setVisible(false);
    Label3.setBounds(288, 35, 32, 13);
    Label3.setCaption(QStringLiteral("Label3"));
    Label3.setVisible(false);
    Label4.setBounds(288, 50, 32, 13);
    Label4.setCaption(QStringLiteral("Label4"));
    Label4.setVisible(false);
    Label5.setBounds(95, 10, 3, 16);
    Label5.setFontPixelSize(13);
    Label5.setColor(clPurple);
    Label5.setCaption(QString());

    Image1.setBounds(235, 305, 316, 120);
    Image1.setBuiltInPicture(QStringLiteral(":/orvanta/panel.raw"), QStringLiteral(":/orvanta/panel@2x.raw"));
    Image1.setAccessibleName(QStringLiteral("Пустая панель рисунка"));
    // The words are looked up anew for each file described; a picture whose words cannot be read
    // passes an empty string on.
    Image1.setDescriber([](const QString &file) { return describePictureFile(file, pictureInWords(file)); });
    Image2.setBounds(5, 305, 218, 120);
    Image2.setBuiltInPicture(QStringLiteral(":/orvanta/legend.raw"), QStringLiteral(":/orvanta/legend@2x.raw"));
    Image2.setAccessibleName(describeLegend());

    Button2.setBounds(345, 80, 50, 20);
    Button2.setCaption(QStringLiteral("Нет"));
    // Goes through act() and not straight to Button2Click, so that listeners are told what the
    // answer changed. The other buttons and the catalogue do the same, except for Exit.
    Button2.OnClick = [this] { act(Action::No); };
    Button1.setBounds(240, 80, 50, 20);
    Button1.setCaption(QStringLiteral("Да"));
    Button1.OnClick = [this] { act(Action::Yes); };

    ComboBox1.setBounds(0, 45, 631, 22);
    ComboBox1.setItemHeight(16);
    ComboBox1.setDropDownCount(23);
    ComboBox1.setItems(catalogueEntries());
    // ut5 shows the list when the walk ends in a recommendation.
    ComboBox1.setVisible(false);
    ComboBox1.setAccessibleName(QStringLiteral("Каталог стандартов"));
    ComboBox1.OnChange = [this] { act(Action::Choice); };

    Memo1.setBounds(0, 5, 631, 15);
    Memo1.setAccessibleName(QStringLiteral("Общая информация и учебные задачи"));
    Memo1.setVisible(false);

    StatusBar1.setBounds(0, 433, 632, 19);

    Button3.setBounds(570, 370, 50, 20);
    Button3.setCaption(QStringLiteral("Сброс"));
    Button3.setHint(ResetHint);
    Button3.OnClick = [this] { act(Action::Reset); };
    Button4.setBounds(570, 310, 50, 20);
    Button4.setCaption(QStringLiteral("Инфо"));
    Button4.setHint(InfoHint);
    Button4.OnClick = [this] { act(Action::Info); };
    Button5.setBounds(570, 400, 50, 20);
    Button5.setCaption(QStringLiteral("Выход"));
    Button5.setHint(ExitHint);
    // Action has no value for leaving, so this button calls its handler directly.
    Button5.OnClick = [this] { Button5Click(); };

    Memo2.setBounds(0, 110, 631, 186);
    Memo2.setAccessibleName(QStringLiteral("Описание стандарта"));

    Button6.setBounds(570, 340, 50, 20);
    Button6.setCaption(QStringLiteral("Рис"));
    Button6.setHint(PictureHint);
    Button6.setVisible(false);
    Button6.OnClick = [this] { act(Action::Picture); };

    // The order matters because places overlap: ComboBox1, at 45 to 67, shares its area with
    // Bevel3, at 0 to 66, and Memo2, once moved up to 70, covers the answer buttons at 80 to 100.
    Stack({&Bevel3, &Bevel4, &Label1, &Label2, &Label3, &Label4, &Label5, &Image1, &Image2},
          {&Button2, &Button1, &ComboBox1, &Memo1, &StatusBar1, &Button3, &Button4, &Button5, &Memo2, &Button6});
    // Hidden controls are listed as well, so that their place in the order is settled before they
    // are shown. «Да» comes before «Нет» here, unlike in the stacking list.
    setTabOrder({&Memo1, &Button1, &Button2, &Button3, &Button4, &Button5, &ComboBox1, &Memo2, &Button6});
    setFocus(Button1);
    nameControls();
    Fit();
    // No handler has run yet, so the first descriptions are made here; later ones come from the
    // callback below.
    describeForScreenReader();
    // The descriptions are renewed before the focus is repeated, so that a screen reader
    // presenting the focused control again finds the new text.
    tk::Application().setAfterHandler([this] {
        describeForScreenReader();
        tk::RepeatFocusSoon();
    });
}

// The callback captured `this`. Left in place, it would use a destroyed window if another handler
// ran afterwards.
TForm12::~TForm12() { tk::Application().setAfterHandler({}); }

void TForm12::nameControls()
{
    // Pairs each control with the name of its own member. A control added to the window needs a
    // row here too, or nameControls leaves it unnamed.
    const std::pair<tk::TControl *, const char16_t *> names[] = {
        {&Memo1, u"Memo1"},           {&Label1, u"Label1"},       {&Label2, u"Label2"},   {&Label3, u"Label3"},
        {&Label4, u"Label4"},         {&Button1, u"Button1"},     {&Button2, u"Button2"}, {&Bevel3, u"Bevel3"},
        {&StatusBar1, u"StatusBar1"}, {&Label5, u"Label5"},       {&Button3, u"Button3"}, {&Button4, u"Button4"},
        {&Button5, u"Button5"},       {&ComboBox1, u"ComboBox1"}, {&Memo2, u"Memo2"},     {&Bevel4, u"Bevel4"},
        {&Image1, u"Image1"},         {&Button6, u"Button6"},     {&Image2, u"Image2"},
    };
    for (const auto &[control, name] : names)
        control->setName(QString::fromUtf16(name));
}

} // namespace orvanta
