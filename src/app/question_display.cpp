// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form12.h"

#include "catalogue/catalogue_entries.h"
#include "questionnaire/question_texts.h"

namespace orvanta {

// Both loops start at 1, so entry 0 stays empty. The answers call this before they compare the
// caption, since an empty table would match no question.
void TForm12::ut1()
{
    for (int entry = 1; entry <= QuestionTableSize; ++entry)
        QuestionTable[entry] = questionText(entry);
    for (int index = 1; index <= NoPictureFileCount; ++index)
        NoPictureFiles[index] = noPictureFileName(index);
}

// Shows what the three index fields point at, so callers set those first. Label2 is hidden each
// time, which clears it when the four-line question is left.
void TForm12::ut2()
{
    Label1.setCaption(QuestionTable[Label1Index]);
    Label3.setCaption(QuestionTable[Label3Index]);
    Label4.setCaption(QuestionTable[Label4Index]);
    Label1.setLeft(centredLeft(QuestionTable[Label1Index].size(), 7));
    Label3.setLeft(centredLeft(QuestionTable[Label3Index].size(), 7));
    Label4.setLeft(centredLeft(QuestionTable[Label4Index].size(), 7));
    Label2.setVisible(false);
    Label3.setVisible(true);
    Label4.setVisible(true);
}

// A question is followed by its two hints: q = 9 shows entries 9, 10 and 11. The highest q is 54,
// whose second hint is entry 56, the last.
void TForm12::showQuestion(int q)
{
    Label1Index = q;
    Label3Index = q + 1;
    Label4Index = q + 2;
    ut2();
}

void TForm12::showFourLineQuestion()
{
    Label2.setCaption(QuestionTable[3]);
    Label2.setLeft(centredLeft(QuestionTable[3].size(), 7));
    Label1Index = 2;
    Label3Index = 4;
    Label4Index = 5;
    ut2();
    // After ut2, which hides it.
    Label2.setVisible(true);
}

} // namespace orvanta
