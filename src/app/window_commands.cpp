// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include "catalogue/content_paths.h"
#include "questionnaire/question_texts.h"

namespace orvanta {

// Reset and the opening half of Info both come here, so a new walk starts with none of these set
// by the last one.
void TForm12::clearPathFlags()
{
    FieldComplete = 0;
    HarmfulWhenIncomplete = 0;
    HarmfulWhenComplete = 0;
}

void TForm12::Button3Click()
{
    clearPathFlags();
    Button1.setVisible(true);
    Button2.setVisible(true);
    Label1.setVisible(true);
    Label2.setVisible(false);
    Label3.setVisible(false);
    Label4.setVisible(false);
    // view() takes an empty Label5 to mean that no recommendation has been reached, so this line
    // is what turns the screen back into a question.
    Label5.setCaption(QString());
    ComboBox1.setVisible(false);
    Memo2.Clear();
    Memo2.setHeight(186);
    // 110 + 186 puts the lower edge at 296, the same as 70 + 226 for a chosen standard, so only
    // the upper edge moves.
    Memo2.setTop(110);
    Bevel3.setHeight(66);
    Button6.setVisible(false);
    Image1.LoadFromFile(BlankPicturePath);
    // Its place at start, not where centring would put it.
    Label1.setLeft(180);
    Label1.setCaption(firstQuestion());
}

void TForm12::Button4Click()
{
    // The button's own caption is the mode: «Инфо» opens, anything else closes. Each branch must
    // therefore set the caption the other one expects.
    if (Button4.Caption() == u"Инфо") {
        clearPathFlags();
        Button1.setVisible(true);
        // The buttons and panes are toggled, not set, so the closing branch must flip the same
        // five controls to restore them.
        Button1.setEnabled(!Button1.Enabled());
        Button2.setVisible(true);
        Button2.setEnabled(!Button2.Enabled());
        Button3.setEnabled(!Button3.Enabled());
        Button4.setCaption(QStringLiteral("Выход"));
        Button5.setVisible(false);
        Button6.setVisible(false);
        Label1.setLeft(180);
        Label1.setCaption(firstQuestion());
        Label1.setVisible(true);
        Label2.setVisible(false);
        Label3.setVisible(false);
        Label4.setVisible(false);
        Label5.setCaption(QString());
        ComboBox1.setVisible(false);
        Memo1.setHeight(291);
        Memo1.setVisible(!Memo1.Visible());
        Memo2.Clear();
        Memo2.setHeight(186);
        Memo2.setTop(110);
        Memo2.setVisible(!Memo2.Visible());
        Bevel3.setHeight(66);
        Memo1.LoadFromFile(IntroductionPath);
        Image1.LoadFromFile(BlankPicturePath);
        return;
    }
    Button5.setVisible(true);
    Memo1.setHeight(15);
    Memo1.setVisible(!Memo1.Visible());
    Memo1.Clear();
    Memo2.setVisible(!Memo2.Visible());
    Button1.setEnabled(!Button1.Enabled());
    Button2.setEnabled(!Button2.Enabled());
    Button3.setEnabled(!Button3.Enabled());
    Button4.setCaption(QStringLiteral("Инфо"));
}

void TForm12::Button5Click()
{
    // With the list dropped down the click leaves the window open.
    if (ComboBox1.DroppedDown())
        return;
    Close();
}

} // namespace orvanta
