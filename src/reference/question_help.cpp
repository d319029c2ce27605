// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/question_help.h"

#include "questionnaire/question_texts.h"

namespace orvanta {

namespace {

// Where the introduction explains a question it does not quote whole:
// words of that paragraph, by the question's first entry.
struct Explained {
    int question;
    const char16_t *words;
};
constexpr Explained ExplainedInOtherWords[] = {
    {2, u"Четырехстрочный вопрос о замене задачи"},
    {36, u"согласованы ли структуры элементов"},
    {42, u"и их динамика, ритм"},
    {45, u"заменить вещество (обычно инструмент) ферромагнитным"},
    {48, u"ввести ферромагнитные добавки в изделие или инструмент"},
    {51, u"или во внешнюю среду (2.4.6)"},
    {54, u"использовать электрические поля и токи"},
};

const QString SectionHeading = QStringLiteral("4. КАК ОТВЕЧАТЬ НА ВОПРОСЫ");
const QString NextSectionHeading = QStringLiteral("5. ");

} // namespace

int questionOfEntry(int entry)
{
    if (entry < 1 || entry > QuestionTableSize)
        return 0;
    if (entry <= 5)
        return entry == 1 ? 1 : 2;
    // From entry 6 on, each question is followed by its two hint lines.
    return entry - (entry - 6) % 3;
}

int introductionLineForQuestion(const QStringList &introduction, int entry)
{
    const int question = questionOfEntry(entry);
    if (question == 0)
        return -1;
    QString words = u'«' + questionText(question) + u'»';
    for (const Explained &explained : ExplainedInOtherWords) {
        if (explained.question == question)
            words = QString::fromUtf16(explained.words);
    }
    // Only in the section on answering: the worked problems below it quote
    // the questions too.
    int line = 0;
    while (line < introduction.size() && !introduction.at(line).startsWith(SectionHeading))
        ++line;
    for (; line < introduction.size() && !introduction.at(line).startsWith(NextSectionHeading); ++line) {
        if (introduction.at(line).contains(words, Qt::CaseInsensitive))
            return line;
    }
    return -1;
}

} // namespace orvanta
