// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/book_outline.h"

#include "course/typography.h"
#include "model/notation.h"
#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"
#include "reference/question_help.h"
#include "reference/standards_map.h"
#include "training/model_drill.h"

#include <QMap>
#include <QRegularExpression>

namespace orvanta::course {

namespace {

QString html(const QString &text) { return typesetHtml(text); }

QString paragraph(const QString &text) { return QStringLiteral("<p>%1</p>").arg(html(text)); }

// A paragraph whose opening words («Когда применять.») are set in bold.
QString leadParagraph(const QString &lead, const QString &rest)
{
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // the lead is not taken for a place to fill.
    return QStringLiteral("<p><b>%1</b> %2</p>").arg(html(lead), html(rest));
}

// The text after an opening such as «Что делать.» in a description.
QString partOf(const QStringList &lines, const QString &opening)
{
    // The first line with the opening wins, and the result is empty when there is none.
    // workbookGroup() relies on that to fall back to another text.
    for (const QString &line : lines) {
        if (line.startsWith(opening))
            return line.mid(opening.size()).trimmed();
    }
    return {};
}

// The model a line «Было: …» or «Стало: …» writes, as the notation finds it.
QString modelOfLine(const QStringList &lines, const QString &opening)
{
    for (const QString &line : lines) {
        if (!line.startsWith(opening))
            continue;
        // The first line with the opening decides: if the notation finds no model in it, the
        // result is empty and later lines are not tried.
        const QList<model::ModelText> found = model::findModels(line);
        return found.isEmpty() ? QString() : found.first().text.trimmed();
    }
    return {};
}

// The first alternative of a model line when it reads, for drawing.
QString drawableModel(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const QStringList choices = model::alternatives(text);
    const QString first = choices.isEmpty() ? text : choices.first().trimmed();
    // A model must both read without error and contain something. The text is returned, not the
    // parsed model, because ModelPictures stores and compares texts.
    return model::readModel(first).ok() && !model::readModel(first).model.isEmpty() ? first : QString();
}

// The models a book draws, each once, by number.
class ModelPictures {
public:
    // Keeps a reference to the book's own list, so the object must not outlive that Book. The
    // builders below create both in the same function.
    explicit ModelPictures(QStringList &models) : models_(models) {}

    // «Было» and «Стало» side by side, those that can be drawn.
    QString pair(const QString &before, const QString &after)
    {
        QString cells = cell(before, QStringLiteral("Было"));
        cells += cell(after, QStringLiteral("Стало"));
        // One drawable side is enough for a table with a single cell; with none, the caller gets
        // an empty string and can tell that nothing was drawn.
        if (cells.isEmpty())
            return {};
        return QStringLiteral("<table cellspacing=\"6\" align=\"center\"><tr>%1</tr></table>").arg(cells);
    }

private:
    QString cell(const QString &text, const QString &caption)
    {
        const QString drawn = drawableModel(text);
        if (drawn.isEmpty())
            return {};
        // The number in the image name is the text's index in the list. The first model becomes
        // model-0, a different one model-1, and the first one met again is model-0 once more.
        // Entries must not be removed or reordered later, or the names already written would point
        // to other models.
        qsizetype number = models_.indexOf(drawn);
        if (number < 0) {
            number = models_.size();
            models_.append(drawn);
        }
        return QStringLiteral("<td align=\"center\"><img src=\"model-%1\" width=\"240\" height=\"150\"><br>%2</td>")
            .arg(number)
            .arg(caption);
    }

    QStringList &models_;
};

// The sentences of section 3 that say what each group is for, by group.
QMap<QString, QString> groupSummaries(const QStringList &introduction)
{
    QMap<QString, QString> summaries;
    static const QRegularExpression group(QStringLiteral("Группа (\\d\\.\\d) "));
    for (const QString &line : introductionSection(introduction, 3)) {
        QList<QRegularExpressionMatch> starts;
        for (auto it = group.globalMatch(line); it.hasNext();)
            starts << it.next();
        for (int i = 0; i < starts.size(); ++i) {
            // A summary runs from its own «Группа» to the next one on the line, or to the line's
            // end. With matches at 0 and 80 the first takes characters 0 to 79 and the second the
            // rest.
            const qsizetype end = i + 1 < starts.size() ? starts[i + 1].capturedStart() : line.size();
            summaries.insert(starts[i].captured(1),
                             line.mid(starts[i].capturedStart(), end - starts[i].capturedStart()).trimmed());
        }
    }
    return summaries;
}

const ReferenceText *standardOf(const CourseContent &content, int entry)
{
    // The pointer leads into content.standards and is good only while that list stays unchanged.
    // An entry without a text gives null, which the caller skips.
    for (const ReferenceText &text : content.standards) {
        if (text.entry == entry)
            return &text;
    }
    return nullptr;
}

// A question as the window shows it: the four-line question is four
// entries of the table, one sentence across them.
QString fullQuestion(int entry)
{
    QString text = questionText(entry).simplified();
    // Following entries are joined until the text ends in a question mark or a point, or the table
    // runs out. A question complete in its own entry takes nothing more.
    for (int next = entry + 1; next <= QuestionTableSize && !text.endsWith(u'?') && !text.endsWith(u'.'); ++next)
        text += u' ' + questionText(next).simplified();
    return text;
}

QString problemHeading(const training::Problem &problem, int number)
{
    return QStringLiteral("Задача %1. %2").arg(number).arg(problem.title);
}

QString levelWords(int level)
{
    switch (level) {
    case 2:
        return QStringLiteral("уровень 2: что допустимо, решает ученик");
    case 3:
        return QStringLiteral("уровень 3: открытая, подходят несколько ходов");
    // Any level other than 2 or 3 is worded as level 1.
    default:
        return QStringLiteral("уровень 1: условие говорит, что допустимо");
    }
}

// Room to write, a box per line of the answer sheet.
QString answerSheet(const QStringList &labels)
{
    QString rows;
    for (const QString &label : labels)
        rows += QStringLiteral("<tr><td><span class=\"label\">%1</span><br><br><br></td></tr>").arg(html(label));
    // The percent sign in the width is left alone by arg(), which looks for one followed by a
    // number.
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"6\" "
                          "style=\"border-collapse: collapse; border-color: #888888;\">%1</table>")
        .arg(rows);
}

QString workbookGroup(const CourseContent &content, const MapClass &mapClass, const MapGroup &group,
                      const QString &summary, ModelPictures &pictures, QList<int> &exercisesUsed)
{
    QString out;
    // The class heading is printed once, before its first group. The test compares addresses, so
    // the group passed in must be the element of mapClass.groups itself; a copy would never match.
    if (&group == &mapClass.groups.first())
        out += QStringLiteral("<h1>Класс %1. %2</h1>").arg(mapClass.number, mapClass.title.toHtmlEscaped());
    out += QStringLiteral("<h2>Группа %1. %2</h2>").arg(group.number, group.title.toHtmlEscaped());
    if (!summary.isEmpty())
        out += QStringLiteral("<p class=\"summary\">%1</p>").arg(html(summary));

    out += QStringLiteral("<h3>Правило</h3>");
    QString modelHtml;
    std::optional<training::ModelExample> example;
    for (int entry : group.entries) {
        const ReferenceText *text = standardOf(content, entry);
        if (!text)
            continue;
        const QString rule = partOf(text->lines, QStringLiteral("Что делать."));
        // A description without «Что делать.» gives its failure text in place of the rule, so the
        // paragraph still says something.
        out += leadParagraph(QStringLiteral("%1. %2.").arg(text->code, text->title),
                             rule.isEmpty() ? text->failure : rule);
        // The first standard in the group whose models can be drawn supplies the section. The
        // check also keeps pair() from being called for later standards, which would add pictures
        // to the book's list that no page shows.
        if (modelHtml.isEmpty()) {
            const QString before = modelOfLine(text->lines, QStringLiteral("Было:"));
            const QString after = modelOfLine(text->lines, QStringLiteral("Стало:"));
            const QString drawn = pictures.pair(before, after);
            if (!drawn.isEmpty()) {
                modelHtml = QStringLiteral("<p>Стандарт %1.</p>").arg(text->code)
                    + leadParagraph(QStringLiteral("Было:"), before) + leadParagraph(QStringLiteral("Стало:"), after)
                    + drawn;
            }
        }
        // The worked example is looked for separately from the model above, so the two may come
        // from different standards of the group.
        if (!example) {
            const QList<training::ModelExample> examples = training::examplesOf(text->code, text->lines);
            if (!examples.isEmpty())
                example = examples.first();
        }
    }
    out += QStringLiteral("<h3>Модель</h3>");
    out += modelHtml.isEmpty()
        ? paragraph(QStringLiteral("У стандартов этой группы вепольной формулы нет: меняется строение "
                                   "системы, и модель описана словами в правиле."))
        : modelHtml;

    out += QStringLiteral("<h3>Разобранный пример</h3>");
    if (example) {
        // section() drops everything up to the first point of the example's text, and the number
        // is printed from its own field instead. The free text is filled in last, so a percent
        // sign in it cannot disturb the other places.
        out += QStringLiteral("<p><b>Стандарт %1, пример %2.</b> %3</p>")
                   .arg(example->code)
                   .arg(example->number)
                   .arg(html(example->text.section(u'.', 1).trimmed()));
        out += leadParagraph(QStringLiteral("Было:"), example->before)
            + leadParagraph(QStringLiteral("Стало:"), example->after);
        out += pictures.pair(example->before, example->after);
    } else {
        out += paragraph(QStringLiteral("Примеры с моделями «Было» и «Стало» есть в описаниях стандартов группы."));
    }

    out += QStringLiteral("<h3>Упражнения</h3>");
    int given = 0;
    // At most two problems are given per group, in the order of the bank. The list of used indexes
    // is shared by all calls for one workbook, so a problem is not set twice.
    for (int i = 0; i < content.problems.size() && given < 2; ++i) {
        const training::Problem &problem = content.problems[i];
        if (taughtGroup(problem) != group.number || exercisesUsed.contains(i))
            continue;
        exercisesUsed << i;
        ++given;
        // The exercise number restarts at 1 in each group, while the problem keeps its number in
        // the whole bank, i + 1, the same one teacherGuide() prints.
        out += QStringLiteral("<p class=\"exercise\"><b>Упражнение %1. %2</b> (%3)</p>")
                   .arg(given)
                   .arg(problemHeading(problem, i + 1).toHtmlEscaped(), levelWords(problem.level));
        out += paragraph(problem.condition);
        out += answerSheet({QStringLiteral("Модель «Было»:"), QStringLiteral("Ответы на вопросы программы:"),
                            QStringLiteral("Рекомендация:"),
                            QStringLiteral("Стандарт, модель «Стало» и идея решения:")});
    }
    if (given == 0)
        out += paragraph(QStringLiteral("Задач к этой группе в банке пока нет."));

    out += QStringLiteral("<h3>Вепольный треугольник</h3>");
    out += paragraph(QStringLiteral("Впишите в треугольник модель первого упражнения: поле, инструмент и изделие, "
                                    "а у стрелок — какое действие есть и какого не хватает."));
    out += QStringLiteral("<p align=\"center\"><img src=\"empty-triangle\" width=\"320\" height=\"200\"></p>");
    return out;
}

} // namespace

QString BookView::toString() const
{
    return QStringLiteral("«%1»: %2 headings (%3), %4 models, requires %5")
        .arg(title)
        .arg(headings.size())
        .arg(headings.join(QStringLiteral(" | ")))
        .arg(models)
        .arg(required.join(QStringLiteral(" | ")));
}

BookView Book::view() const
{
    BookView v;
    v.title = title;
    v.models = int(models.size());
    v.required = required;
    // Only first and second level headings are listed. The back reference makes the closing tag
    // match the opening level, and the lazy group stops at the nearest one, so two headings in one
    // part stay separate.
    static const QRegularExpression heading(QStringLiteral("<h([12])>(.*?)</h\\1>"));
    for (const BookPart &part : parts) {
        for (auto it = heading.globalMatch(part.html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString text = m.captured(2);
            // The ampersand must be restored last. Text written as "&amp;lt;" then comes back as
            // "&lt;"; restored first, it would go on to become "<".
            text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            v.headings << (m.captured(1) == u"2" ? QStringLiteral("  ") : QString()) + text;
        }
        // Card parts are made with empty html, so the search above finds nothing in them and the
        // heading is built from the entry.
        if (part.card >= 0)
            v.headings << QStringLiteral("%1. %2").arg(catalogueCodes().value(part.card), titleOfEntry(part.card));
    }
    return v;
}

QStringList introductionSection(const QStringList &introduction, int number)
{
    // A heading is one digit, a point and then only Cyrillic capitals, digits, blanks and commas.
    // A numbered line with small letters is therefore ordinary text and does not end a section.
    static const QRegularExpression heading(QStringLiteral("^(\\d)\\. [А-ЯЁ0-9 ,]+$"));
    QStringList lines;
    bool inside = false;
    for (const QString &line : introduction) {
        const QRegularExpressionMatch m = heading.match(line.trimmed());
        if (m.hasMatch()) {
            // Every heading sets this anew, so the wanted section ends at the next heading with
            // another number. A number that is not there gives an empty list.
            inside = m.captured(1).toInt() == number;
            continue;
        }
        if (inside && !line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

QString taughtGroup(const training::Problem &problem)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\d.])([1-5]\\.[1-5])\\.\\d{1,2}(?:\\.\\d)?(?!\\d)"));
    const QRegularExpressionMatch first = number.match(problem.solution);
    return first.hasMatch() ? first.captured(1) : QString();
}

Book workbook(const CourseContent &content)
{
    Book book;
    book.title = QStringLiteral("Рабочая тетрадь");
    ModelPictures pictures(book.models);

    QString notation = QStringLiteral("<h1>Как записывать модели</h1>");
    for (const QString &line : introductionSection(content.introduction, 2))
        notation += paragraph(line);
    book.parts << BookPart{notation};

    const StandardsMap map = parseStandardsMap(standardsMapData());
    const QMap<QString, QString> summaries = groupSummaries(content.introduction);
    // Declared outside both loops so that it remembers the problems given in earlier groups and
    // classes.
    QList<int> used;
    for (const MapClass &mapClass : map.classes) {
        for (const MapGroup &group : mapClass.groups) {
            // The loops take classes and groups by reference, which the address test in
            // workbookGroup() depends on.
            book.parts << BookPart{
                workbookGroup(content, mapClass, group, summaries.value(group.number), pictures, used)};
            book.required << QStringLiteral("Группа %1. %2").arg(group.number, group.title);
        }
    }

    QString glossary = QStringLiteral("<h1>Словарь терминов</h1>");
    for (const QString &line : introductionSection(content.introduction, 6)) {
        const qsizetype dash = line.indexOf(QStringLiteral(" — "));
        // The line with this opening ends the glossary: it and whatever follows it in section 6
        // are left out.
        if (line.startsWith(QStringLiteral("Откуда взялась")))
            break;
        // The index is that of the blank before the dash. For "Веполь — модель" it is 6: the term
        // is "Веполь" and the rest, from 7, is "— модель", so the dash stays in the text.
        glossary += dash > 0 ? leadParagraph(line.left(dash), line.mid(dash + 1)) : paragraph(line);
    }
    book.parts << BookPart{glossary};
    return book;
}

Book teacherGuide(const CourseContent &content)
{
    Book book;
    book.title = QStringLiteral("Пособие преподавателя");
    ModelPictures pictures(book.models);

    QString keys = QStringLiteral("<h1>Ключи к задачам</h1>");
    keys += paragraph(QStringLiteral("У каждой задачи банка: уровень и группа, которой она учит, условие, ключевая "
                                     "модель «Было», ответ на каждый вопрос программы с рассуждением, рекомендация "
                                     "и разбор решения. Номера задач — те же, что в тренажёре и во введении."));
    // Which problems answer each question «Да» and which «Нет».
    QMap<int, QList<int>> saidYes, saidNo;
    for (int i = 0; i < content.problems.size(); ++i) {
        const training::Problem &problem = content.problems[i];
        keys += QStringLiteral("<h2>%1</h2>").arg(problemHeading(problem, i + 1).toHtmlEscaped());
        const QString group = taughtGroup(problem);
        keys += paragraph(QStringLiteral("Уровень %1. Учит группе %2.").arg(problem.level).arg(group));
        keys += leadParagraph(QStringLiteral("Условие."), problem.condition);
        // A problem without a model skips both the line and the picture. The second argument of
        // pair() is empty because the key shows only the model before the solution.
        if (!problem.model.isEmpty()) {
            keys += leadParagraph(QStringLiteral("Модель «Было»."), problem.model);
            keys += pictures.pair(problem.model, QString());
        }
        const QList<training::ProblemWalk> walks = problem.walks();
        for (int w = 0; w < walks.size(); ++w) {
            if (walks.size() > 1)
                keys += QStringLiteral("<p><b>Ход %1.</b></p>").arg(w + 1);
            keys += QStringLiteral("<ol>");
            QList<bool> answers;
            for (const training::ProblemStep &step : walks[w].steps) {
                // The question is found by walking the tree with the answers given before this
                // step: none at the first step, two at the third. That is why the step's own
                // answer is appended at the end of the loop body.
                const std::optional<WalkPoint> at = followAnswers(answers);
                const int question = at ? at->question : 0;
                keys += QStringLiteral("<li><b>%1</b> — <b>%2</b>. %3</li>")
                            .arg(html(fullQuestion(question)), answerWord(step.yes), html(step.reasoning));
                (step.yes ? saidYes : saidNo)[question].append(i + 1);
                answers << step.yes;
            }
            keys += QStringLiteral("</ol>");
            keys += leadParagraph(QStringLiteral("Рекомендация:"), walks[w].recommendation);
            // Added once per walk, so the same recommendation may stand in the list more than
            // once.
            book.required << walks[w].recommendation;
        }
        keys += leadParagraph(QStringLiteral("Решение."), problem.solution);
        book.required << problemHeading(problem, i + 1);
    }
    book.parts << BookPart{keys};

    QString mistakes = QStringLiteral("<h1>Типичные ошибки</h1>");
    mistakes += paragraph(QStringLiteral(
        "Ошибаются чаще всего там, где ответ зависит от толкования вопроса. Для каждого вопроса, который встречается "
        "в задачах банка, — правило из раздела 4 введения и задачи, где на него отвечают «Да» и «Нет»: разберите "
        "с группой пару задач с разными ответами."));
    // A question answered both ways is a key in both maps and appears twice here. The sort brings
    // such pairs together, because unique() drops only neighbours: 3, 7 and 3 become 3, 3, 7 and
    // then 3, 7.
    QList<int> questions = saidYes.keys() + saidNo.keys();
    std::sort(questions.begin(), questions.end());
    questions.erase(std::unique(questions.begin(), questions.end()), questions.end());
    const auto numbers = [](const QList<int> &list) {
        QStringList words;
        for (int n : list) {
            // A problem with several walks can give the same answer to a question in each of them,
            // so its number may be stored repeatedly; it is printed once.
            if (!words.contains(QString::number(n)))
                words << QString::number(n);
        }
        return words.isEmpty() ? QStringLiteral("нет") : words.join(QStringLiteral(", "));
    };
    for (int question : questions) {
        mistakes += QStringLiteral("<h2>%1</h2>").arg(html(fullQuestion(question)));
        const int line = introductionLineForQuestion(content.introduction, question);
        // A negative index means the introduction has no line for the question. The rule is then
        // left out, and the problem numbers are still given.
        if (line >= 0)
            mistakes += paragraph(content.introduction.at(line));
        mistakes += QStringLiteral("<p><b>«Да»</b> в задачах: %1.<br><b>«Нет»</b> в задачах: %2.</p>")
                        .arg(numbers(saidYes.value(question)), numbers(saidNo.value(question)));
    }
    book.parts << BookPart{mistakes};

    QString quirks = QStringLiteral("<h1>Особенности дерева вопросов</h1>");
    for (const QString &line : introductionSection(content.introduction, 5)) {
        const qsizetype end = line.indexOf(QStringLiteral(". "));
        // A first sentence that ends before position 90 is set in bold as the lead; a longer one
        // leaves the line an ordinary paragraph. In "Первый. Второй" the point is at 6, so the
        // lead is "Первый." and the rest, from 8, is "Второй".
        quirks += end > 0 && end < 90 ? leadParagraph(line.left(end + 1), line.mid(end + 2)) : paragraph(line);
    }
    book.parts << BookPart{quirks};
    book.required << QStringLiteral("Особенности дерева вопросов");

    QString pairs = QStringLiteral("<h1>Не путать</h1>");
    pairs += paragraph(QStringLiteral("Пары соседних стандартов, которые студенты путают, с тем, чем они различаются, "
                                      "как их разводят описания."));
    for (const ReferenceText &text : content.standards) {
        QStringList notes;
        for (const QString &line : text.lines) {
            if (line.startsWith(QStringLiteral("Не путать")))
                notes << line;
        }
        // A standard without such a note gets neither a heading nor an entry in the required list.
        if (notes.isEmpty())
            continue;
        // Kept plain for the required list and escaped only where it goes into the html; view()
        // undoes the same escaping.
        const QString heading = QStringLiteral("%1. %2").arg(text.code, text.title);
        pairs += QStringLiteral("<h2>%1</h2>").arg(heading.toHtmlEscaped());
        for (const QString &note : notes)
            pairs += paragraph(note);
        book.required << heading;
    }
    book.parts << BookPart{pairs};
    return book;
}

Book cardBook(const CourseContent &content)
{
    Book book;
    book.title = QStringLiteral("Карточки стандартов");
    for (const ReferenceText &text : content.standards) {
        // A card carries no html, only its entry number, from which view() makes the heading. No
        // model is added, so this book's list of pictures stays empty.
        book.parts << BookPart{QString(), text.entry};
        book.required << QStringLiteral("%1. %2").arg(text.code, text.title);
    }
    return book;
}

} // namespace orvanta::course
