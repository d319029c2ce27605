// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/handed_walk.h"

#include "questionnaire/question_texts.h"
#include "questionnaire/question_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace orvanta::training {

namespace {

// Turns a walk into a page of Russian text and reads such a page back, accepting it only when its
// answers retrace the question tree. Bytes are decoded and the title and layout line checked
// first; then a Reader takes the remaining lines in order, remembering between them which field is
// open, which were seen and whether an answer is due. Once the lines run out, the answers are
// replayed through the tree, which also gives each step its entry. Writer and reader share the
// field keys and the indent, so a change to the layout has to be made on both sides.
const QString Title = QStringLiteral("Ход решения");
// Marks a line that continues a field, and starts each answer line. The answer pattern in take()
// spells out the same three spaces, so the two change together.
const QString Indent = QStringLiteral("   ");
// Stands where the questions would be in a walk without steps; the reader accepts it only while no
// question has been read.
const QString NoAnswers = QStringLiteral("Ни на один вопрос ещё не дан ответ.");
// A hand-in is a page of text; anything much larger is something else.
constexpr qint64 MostBytes = 1 << 20;

// The fields of layout 2, in the order they are written; the questions
// come between «Стало» and «Рекомендация».
enum Field { Student, Date, Version, Problem, Before, After, Recommendation, Opened, Idea, FieldCount };
// Indexed by Field, and a key's position here becomes its Field when a file is read, so both lists
// must keep the same order.
const QStringList Keys{QStringLiteral("Ученик"),       QStringLiteral("Дата"),    QStringLiteral("Версия"),
                       QStringLiteral("Задача"),       QStringLiteral("Было"),    QStringLiteral("Стало"),
                       QStringLiteral("Рекомендация"), QStringLiteral("Открыты"), QStringLiteral("Идея")};

// Opened has no single string to point to, as it is a list, and gives null. take() handles that
// field before it calls this, so the pointer it writes through is not null.
QString *fieldOf(HandedWalk &walk, int field)
{
    switch (field) {
    case Student:
        return &walk.student;
    case Date:
        return &walk.date;
    case Version:
        return &walk.version;
    case Problem:
        return &walk.problem;
    case Before:
        return &walk.before;
    case After:
        return &walk.after;
    case Recommendation:
        return &walk.recommendation;
    case Idea:
        return &walk.idea;
    default:
        return nullptr;
    }
}

// «Ключ: first line», then each further line indented; an empty line of
// the field stays empty.
void writeField(QStringList &lines, const QString &key, const QString &value)
{
    // Splitting an empty value still gives one empty part, so there is a first part to look at. A
    // value of «a», an empty line and «b» becomes «Ключ: a», an empty line and «   b».
    const QStringList parts = value.split(u'\n');
    lines << (parts.constFirst().isEmpty() ? key + u':' : key + QStringLiteral(": ") + parts.constFirst());
    for (qsizetype i = 1; i < parts.size(); ++i)
        lines << (parts[i].isEmpty() ? QString() : Indent + parts[i]);
}

// An empty version stays empty instead of leaving the program's name alone on the line. The reader
// strips the same prefix again.
QString programOf(const QString &version)
{
    return version.isEmpty() ? QString() : QStringLiteral("Орванта ") + version;
}

// The question the tree asks at a point, as a hand-in's line begins.
QString questionAt(int entry) { return questionText(entry).simplified(); }

QString editedOrCut(const QString &what) { return what + QStringLiteral(" Файл обрезан или изменён вручную."); }

// A hand-in's lines after its title and layout line, read into a walk.
class Reader {
public:
    Reader(const QStringList &lines, int format) : lines_(lines), format_(format) {}

    // Starts at the first line below the layout line. The checks after the loop run from the
    // plainest sign of a cut file to the tree, which needs the complete list of answers.
    readers::Outcome<HandedWalk> read(qsizetype from)
    {
        for (qsizetype i = from; i < lines_.size(); ++i) {
            const QString error = take(i);
            if (!error.isEmpty())
                return readers::Outcome<HandedWalk>::failure(error);
        }
        // The question was added to the steps when its line was read, so their count is already
        // its number.
        if (expectingAnswer_)
            return failure(editedOrCut(QStringLiteral("На вопрос %1 нет строки «Ответ:».").arg(walk_.steps.size())));
        // take() notices a missing field only when a later one turns up. This finds those missing
        // at the end: a file cut after «Рекомендация» has no «Открыты». Layout 1 does not have
        // these fields, so it is not held to them.
        if (format_ >= 2) {
            for (int field = 0; field < FieldCount; ++field) {
                if (!seen_.contains(field))
                    return failure(editedOrCut(QStringLiteral("В файле нет строки «%1:».").arg(Keys[field])));
            }
        }
        const QString tree = followsTheTree();
        if (!tree.isEmpty())
            return failure(tree);
        return walk_;
    }

private:
    static readers::Outcome<HandedWalk> failure(const QString &why)
    {
        return readers::Outcome<HandedWalk>::failure(why);
    }

    QString unclear(qsizetype i) const
    {
        // The index counts from zero and the message from one: index 4 is «Строка 5». The line's
        // text goes in last, so a percent mark in it is not taken for a place to fill.
        return editedOrCut(QStringLiteral("Строка %1 непонятна: «%2».").arg(i + 1).arg(lines_[i]));
    }

    // One line; empty when it is understood.
    QString take(qsizetype i)
    {
        const QString &line = lines_[i];
        // Blank lines are only counted here. They enter the field when an indented line follows,
        // so the empty lines before the next key or question do not end up in its value.
        if (line.trimmed().isEmpty()) {
            if (open_)
                ++blanks_;
            return {};
        }
        static const QRegularExpression answer(QStringLiteral("^ {3}Ответ: *(\\S*)\\s*$"));
        static const QRegularExpression question(QStringLiteral("^(\\d+)\\. (.*)$"));
        // Ё and ё lie outside the range А-я and are listed apart. One space at most is taken after
        // the colon, so further leading spaces stay part of the value.
        static const QRegularExpression keyed(QStringLiteral("^([А-яЁё]+): ?(.*)$"));
        // This comes before the test for indented lines, because an answer line begins with the
        // same three spaces and would be taken for the continuation of a field.
        if (expectingAnswer_) {
            const QRegularExpressionMatch match = answer.match(line);
            if (!match.hasMatch())
                return editedOrCut(QStringLiteral("На вопрос %1 нет строки «Ответ:».").arg(walk_.steps.size()));
            const QString word = match.captured(1);
            const std::optional<QList<bool>> yes = answersFromWords(word);
            // The words are read as a list of answers; exactly one is wanted, and the size test
            // also keeps constFirst() from an empty list.
            if (!yes || yes->size() != 1)
                return editedOrCut(QStringLiteral("Ответ на вопрос %1 — «%2», а не «Да» или «Нет».")
                                       .arg(walk_.steps.size())
                                       .arg(word));
            walk_.steps.last().yes = yes->constFirst();
            expectingAnswer_ = false;
            return {};
        }
        // An indented line needs an open field to belong to. After a question and its answer none
        // is open, so such a line is refused.
        if (line.startsWith(Indent)) {
            if (!open_)
                return unclear(i);
            // The address of openedText_ serves only as a mark: each line becomes an entry of the
            // list, and blank lines between entries are dropped. For other fields one blank line
            // before this one gives two line breaks, which restores the empty line.
            if (open_ == &openedText_) {
                walk_.opened << line.trimmed();
            } else {
                *open_ += QString(blanks_ + 1, u'\n') + line.mid(Indent.size());
            }
            blanks_ = 0;
            return {};
        }
        // A line without indent closes the open field before it is known what the line is, so
        // nothing below a question can be added to the field above it.
        open_ = nullptr;
        blanks_ = 0;
        if (const QRegularExpressionMatch match = question.match(line); match.hasMatch()) {
            // A number too large for int converts to 0, which is never the next number, as numbers
            // start at 1. With two steps read, only 3 is accepted.
            const int number = match.captured(1).toInt();
            if (number != walk_.steps.size() + 1)
                return editedOrCut(QStringLiteral("Вопрос под номером %1 стоит на месте %2: вопросы пропущены "
                                                  "или переставлены.")
                                       .arg(number)
                                       .arg(walk_.steps.size() + 1));
            // In layout 2 the questions stand after «Стало» and before «Рекомендация»; anywhere
            // else the line was moved.
            if (format_ >= 2 && (!seen_.contains(After) || seen_.contains(Recommendation)))
                return unclear(i);
            // The answer and the entry are placeholders: the next line that is not blank sets the
            // answer, and followsTheTree() finds the entry.
            walk_.steps << HandedStep{match.captured(2).trimmed(), false, 0};
            expectingAnswer_ = true;
            return {};
        }
        if (line == NoAnswers && walk_.steps.isEmpty())
            return {};
        // Layout 1 heads its list with two words, which the pattern for keys, made for a single
        // word, does not match.
        if (format_ == 1 && line == QStringLiteral("Открытые стандарты:")) {
            open_ = &openedText_;
            return {};
        }
        const QRegularExpressionMatch match = keyed.match(line);
        const int field = match.hasMatch() ? int(Keys.indexOf(match.captured(1))) : -1;
        // Refuses an unknown key and a key met twice, which would overwrite the first value. In
        // layout 1 the recommendation is the only keyed field.
        if (field < 0 || seen_.contains(field) || (format_ == 1 && field != Recommendation))
            return unclear(i);
        // Layout 2 keeps its fields in order: one out of place was moved,
        // and one left out means the file ends early.
        if (format_ >= 2) {
            for (int earlier = 0; earlier < field; ++earlier) {
                if (!seen_.contains(earlier))
                    return editedOrCut(QStringLiteral("В файле нет строки «%1:».").arg(Keys[earlier]));
            }
        }
        seen_ << field;
        const QString value = match.captured(2);
        if (field == Opened) {
            open_ = &openedText_;
            if (!value.trimmed().isEmpty())
                walk_.opened << value.trimmed();
            return {};
        }
        // Points into walk_, so the indented lines that follow are added straight to the field.
        // The key's own line sets the value they continue.
        open_ = fieldOf(walk_, field);
        *open_ = field == Version ? QString(value).remove(QRegularExpression(QStringLiteral("^Орванта "))) : value;
        return {};
    }

    // The answers must be the tree's: each question the one the answers
    // above it lead to, and the recommendation the one they end in.
    QString followsTheTree()
    {
        // Holds the answers above the current step. Each step is looked up before its own answer
        // is added, so the point found is the question that should stand there.
        QList<bool> answers;
        for (HandedStep &step : walk_.steps) {
            const std::optional<WalkPoint> point = followAnswers(answers);
            const int number = int(answers.size()) + 1;
            // Either the answers lead nowhere or they have already reached a recommendation, so
            // there is no question to compare this step with.
            if (!point || point->ended()) {
                return editedOrCut(QStringLiteral("Ответы не следуют дереву вопросов: ответы «%1» уже ведут к "
                                                  "рекомендации, а в файле есть вопрос %2.")
                                       .arg(answerWords(answers))
                                       .arg(number));
            }
            // The file's question may go on with its hint lines, so it has to begin with the
            // tree's question, not equal it. Both sides have their spaces simplified first.
            if (!step.question.simplified().startsWith(questionAt(point->question))) {
                const QString after = answers.isEmpty()
                    ? QStringLiteral("первым")
                    : QStringLiteral("после ответов «%1»").arg(answerWords(answers));
                return editedOrCut(QStringLiteral("Ответы не следуют дереву вопросов: %1 программа задаёт вопрос "
                                                  "«%2», а в файле вопрос %3 — «%4».")
                                       .arg(after, questionAt(point->question))
                                       .arg(number)
                                       .arg(step.question));
            }
            step.entry = point->question;
            answers << step.yes;
        }
        const std::optional<WalkPoint> end = followAnswers(answers);
        // Stays empty when the answers stop before a recommendation. An unfinished walk is
        // therefore accepted as long as its recommendation is empty too.
        const QString expected = end && end->ended() ? end->recommendation : QString();
        if (walk_.recommendation.trimmed() != expected) {
            if (expected.isEmpty())
                return editedOrCut(
                    QStringLiteral("Рекомендация «%1» в файле, а ответы к ней не ведут.").arg(walk_.recommendation));
            return editedOrCut(QStringLiteral("Ответы ведут к рекомендации «%1», а в файле %2.")
                                   .arg(expected,
                                        walk_.recommendation.isEmpty()
                                            ? QStringLiteral("её нет")
                                            : QStringLiteral("«%1»").arg(walk_.recommendation)));
        }
        // The two already agree apart from outer blanks, which this drops.
        walk_.recommendation = expected;
        return {};
    }

    // A reference, so the list must outlive the reader; readHandedWalk() keeps it in a local
    // variable while read() runs.
    const QStringList &lines_;
    int format_;
    HandedWalk walk_;
    QList<int> seen_;
    QString *open_ = nullptr; // the field that indented lines go on with
    QString openedText_; // stands for the list of standards opened
    int blanks_ = 0;
    // True from a question's line until its answer is read.
    bool expectingAnswer_ = false;
};

} // namespace

QList<bool> HandedWalk::answers() const
{
    QList<bool> all;
    for (const HandedStep &step : steps)
        all << step.yes;
    return all;
}

// The fields go out in the order of Field, as the reader refuses a field that comes before an
// earlier one.
QString handedWalkText(const HandedWalk &walk)
{
    QStringList lines{Title, QStringLiteral("Формат: %1").arg(HandedWalkFormat)};
    writeField(lines, Keys[Student], walk.student);
    writeField(lines, Keys[Date], walk.date);
    writeField(lines, Keys[Version], programOf(walk.version));
    writeField(lines, Keys[Problem], walk.problem);
    writeField(lines, Keys[Before], walk.before);
    writeField(lines, Keys[After], walk.after);
    lines << QString();
    int number = 0;
    for (const HandedStep &step : walk.steps) {
        // The question must be a single line: the reader expects the answer directly after it,
        // with nothing but blank lines between.
        lines << QStringLiteral("%1. %2").arg(++number).arg(step.question);
        lines << Indent + QStringLiteral("Ответ: ") + answerWord(step.yes);
    }
    if (walk.steps.isEmpty())
        lines << NoAnswers;
    lines << QString();
    writeField(lines, Keys[Recommendation], walk.recommendation);
    // The first entry shares the key's line and the others are indented below it; the reader
    // splits them into entries again.
    writeField(lines, Keys[Opened], walk.opened.join(u'\n'));
    writeField(lines, Keys[Idea], walk.idea);
    return lines.join(u'\n') + u'\n';
}

readers::Outcome<HandedWalk> readHandedWalk(const QByteArray &bytes)
{
    using Result = readers::Outcome<HandedWalk>;
    const QString notAHandIn = QStringLiteral("Это не ход решения: первая строка файла — не «Ход решения».");
    // Tested before decoding, so an oversized file costs no conversion. The limit is 1048576
    // bytes.
    if (bytes.size() > MostBytes)
        return Result::failure(notAHandIn);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // UTF-16 decodes as UTF-8 without an error when its text is Latin:
    // its zero bytes give it away.
    if (utf8.hasError() || bytes.contains('\0')) {
        return Result::failure(QStringLiteral("Файл не в кодировке UTF-8: возможно, его пересохранили в другой "
                                              "(Windows-1251, UTF-16). Ход решения читается только в UTF-8: "
                                              "сохраните файл в ней и откройте снова."));
    }
    QStringList lines = text.split(u'\n');
    // Lines ended by CR LF keep the CR after the split; without this it would stay at the end of
    // field values.
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // A byte-order mark still in front of the title would make the comparison below fail.
    if (!lines.isEmpty() && lines.constFirst().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    if (lines.isEmpty() || lines.constFirst().trimmed() != Title)
        return Result::failure(notAHandIn);
    // Gives an empty string when the title is the only line, which then matches neither layout.
    const QString second = lines.value(1);
    static const QRegularExpression formatLine(QStringLiteral("^Формат: *(\\d+)\\s*$"));
    static const QRegularExpression firstLayout(QStringLiteral("^Орванта (\\S+), (.+)$"));
    if (const QRegularExpressionMatch format = formatLine.match(second); format.hasMatch()) {
        bool number = false;
        const int layout = format.captured(1).toInt(&number);
        // A number that does not fit an int counts as a later layout too; the message quotes its
        // digits as they stand in the file.
        if (!number || layout > HandedWalkFormat) {
            QString by;
            for (const QString &line : lines) {
                // Names the program that wrote the file, if it says so. The 8 is the length of
                // «Версия: » with its space.
                if (line.startsWith(QStringLiteral("Версия: ")))
                    by = QStringLiteral(" (%1)").arg(line.mid(8).trimmed());
            }
            return Result::failure(QStringLiteral("Ход решения записан в формате %1%2, а эта версия Орванты читает "
                                                  "форматы до %3. Откройте его в более новой версии программы.")
                                       .arg(format.captured(1), by)
                                       .arg(HandedWalkFormat));
        }
        // Layout 1 has no «Формат» line, so a number below 2 on one is refused.
        if (layout < 2)
            return Result::failure(editedOrCut(QStringLiteral("Строка «%1» непонятна.").arg(second)));
        return Reader(lines, layout).read(2);
    }
    if (const QRegularExpressionMatch old = firstLayout.match(second); old.hasMatch()) {
        readers::Outcome<HandedWalk> walk = Reader(lines, 1).read(2);
        if (!walk.ok())
            return walk;
        HandedWalk read = std::move(walk).value();
        // In layout 1 both come from the second line, which the reader skipped: «Орванта 1.4, 5
        // мая» gives version «1.4» and date «5 мая».
        read.version = old.captured(1);
        read.date = old.captured(2);
        return read;
    }
    return Result::failure(
        editedOrCut(QStringLiteral("Нет строки «Формат:» под заголовком «Ход решения»: вместо неё «%1».").arg(second)));
}

readers::Outcome<HandedWalk> readHandedWalkFile(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    const auto failed = [&name](const QString &why) {
        return readers::Outcome<HandedWalk>::failure(
            QStringLiteral("Не удалось открыть ход решения %1.\n%2").arg(name, why));
    };
    QFile file(path);
    if (!file.exists())
        return failed(QStringLiteral("Такого файла нет."));
    // A folder passes the test for existence as well, so it is refused here.
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(path).isDir())
        return failed(QStringLiteral("Файл не читается: нет прав на чтение, или это папка."));
    // One byte above the limit is enough for readHandedWalk() to see that the file is too large,
    // without loading the rest.
    const QByteArray bytes = file.read(MostBytes + 1);
    readers::Outcome<HandedWalk> walk = readHandedWalk(bytes);
    if (!walk.ok())
        return failed(walk.error());
    return walk;
}

} // namespace orvanta::training
