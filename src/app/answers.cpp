// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include "questionnaire/question_texts.h"
#include "questionnaire/recommendations.h"

namespace orvanta {

namespace R = recommendations;

// How the answers move the walk. The walk's position is not kept in a
// variable: it is the question on screen. Each answer fills the question
// table afresh (ut1), reads Label1's caption into CurrentQuestion and
// compares it with the table's entries; showQuestion(q) then puts entry q
// and its two hint lines on screen, and recommend() ends the walk. The
// only other state is the path flags: question 6 sets FieldComplete,
// question 9 sets HarmfulWhenComplete or HarmfulWhenIncomplete, and
// question 12's «Да» reads them. Question 1's answers clear them, as Reset
// and Info do.
//
// ut3 and ut4 are the second halves of «Да» and «Нет»: the later
// questions, split off as the original split them. A question none of the
// branches names leaves the window as it is.

void TForm12::recommend(const QString &recommendation)
{
    Label5.setCaption(recommendation);
    ut5();
}

void TForm12::Button1Click()
{
    ut1();
    CurrentQuestion = Label1.Caption();
    const auto &Q = QuestionTable;
    if (CurrentQuestion == Q[1]) {
        clearPathFlags();
        showFourLineQuestion();
    } else if (CurrentQuestion == Q[2]) {
        recommend(R::Group41);
    } else if (CurrentQuestion == Q[6]) {
        FieldComplete = 1;
        showQuestion(9);
    } else if (CurrentQuestion == Q[9]) {
        HarmfulWhenComplete = 1;
        if (FieldComplete == 0)
            HarmfulWhenIncomplete = 1;
        showQuestion(12);
    } else if (CurrentQuestion == Q[12]) {
        // No else: question 12 is reached with a complete Su-Field only
        // through question 9's «Да», which sets HarmfulWhenComplete, so
        // the three cases cover every walk that gets here.
        if (FieldComplete == 0 && HarmfulWhenIncomplete == 1)
            recommend(R::S111to116orGroup42);
        else if (FieldComplete == 0 && HarmfulWhenIncomplete == 0)
            recommend(R::S117_118_123);
        else if (FieldComplete == 1 && HarmfulWhenComplete == 1)
            recommend(R::S121_122_124_125);
    } else if (CurrentQuestion == Q[15]) {
        showQuestion(18);
    } else if (CurrentQuestion == Q[18]) {
        showQuestion(24);
    } else if (CurrentQuestion == Q[21]) {
        recommend(R::Group21);
    } else if (CurrentQuestion == Q[24]) {
        showQuestion(33);
    } else if (CurrentQuestion == Q[27]) {
        recommend(R::S221);
    } else if (CurrentQuestion == Q[30]) {
        showQuestion(36);
    } else if (CurrentQuestion == Q[33]) {
        showQuestion(39);
    } else if (CurrentQuestion == Q[36]) {
        showQuestion(42);
    } else {
        ut3();
    }
}

void TForm12::ut3()
{
    const auto &Q = QuestionTable;
    if (CurrentQuestion == Q[39])
        recommend(R::Class3);
    else if (CurrentQuestion == Q[42])
        showQuestion(45);
    else if (CurrentQuestion == Q[45])
        recommend(R::S241_441);
    else if (CurrentQuestion == Q[48])
        recommend(R::S245_443);
    else if (CurrentQuestion == Q[51])
        recommend(R::S246_444);
    else if (CurrentQuestion == Q[54])
        recommend(R::S2411_2412);
}

void TForm12::Button2Click()
{
    ut1();
    CurrentQuestion = Label1.Caption();
    const auto &Q = QuestionTable;
    if (CurrentQuestion == Q[1]) {
        clearPathFlags();
        showQuestion(6);
    } else if (CurrentQuestion == Q[2]) {
        showQuestion(6);
    } else if (CurrentQuestion == Q[6]) {
        FieldComplete = 0;
        showQuestion(9);
    } else if (CurrentQuestion == Q[9]) {
        if (FieldComplete == 1) {
            HarmfulWhenComplete = 0;
            showQuestion(15);
        } else {
            HarmfulWhenIncomplete = 0;
            showQuestion(12);
        }
    } else if (CurrentQuestion == Q[12]) {
        recommend(R::S51_52_55);
    } else if (CurrentQuestion == Q[15] || CurrentQuestion == Q[18]) {
        showQuestion(21);
    } else if (CurrentQuestion == Q[21]) {
        showQuestion(27);
    } else if (CurrentQuestion == Q[24]) {
        recommend(R::S242to244_247_248_442);
    } else if (CurrentQuestion == Q[27]) {
        showQuestion(30);
    } else if (CurrentQuestion == Q[30]) {
        recommend(R::S222to224);
    } else {
        ut4();
    }
}

void TForm12::ut4()
{
    const auto &Q = QuestionTable;
    if (CurrentQuestion == Q[33])
        recommend(R::S249);
    else if (CurrentQuestion == Q[36])
        recommend(R::S225_226or431_53_54);
    else if (CurrentQuestion == Q[39])
        recommend(R::S2410_445_53_54);
    else if (CurrentQuestion == Q[42])
        recommend(R::S231to233or432_433);
    else if (CurrentQuestion == Q[45])
        showQuestion(48);
    else if (CurrentQuestion == Q[48])
        showQuestion(51);
    else if (CurrentQuestion == Q[51])
        showQuestion(54);
    else if (CurrentQuestion == Q[54])
        recommend(R::Class3);
}

void TForm12::ut5()
{
    Label5.setLeft(centredLeft(Label5.Caption().size(), 8));
    Button1.setVisible(false);
    Button2.setVisible(false);
    Label1.setVisible(false);
    Label2.setVisible(false);
    Label3.setVisible(false);
    Label4.setVisible(false);
    ComboBox1.setVisible(true);
    ComboBox1.DropDown();
    Bevel3.setHeight(40);
}

} // namespace orvanta
