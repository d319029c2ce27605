// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/standard_quiz.h"

#include "training/problem_order.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvanta::training {

namespace {

// A standard's number, with the point a sentence may end it with.
const QString Number = QStringLiteral("(?<![\\d.])[1-5]\\.[1-5]\\.\\d{1,2}(?:\\.\\d)?\\.?(?!\\d)");

// Runs a quiz on examples whose standard is hidden, and prepares its material. confusionNotesOf()
// pulls warnings out of descriptions, quizText() strips the numbers that would give the answer
// away, and matchingStandards() narrows the list to pick from. In the quiz itself show() puts up a
// fresh open view, pick() judges it once and fills in verdict, counts and notice, and next() moves
// on through show(). order_ maps a place in the session to an index in examples_, and view_ holds
// the whole state, the running score included.
QString folded(QString text) { return text.toLower().replace(u'ё', u'е'); }

QString codeOf(QString number)
{
    // The pattern may take in the point that ends a sentence; without this cut 1.2.2. would not
    // equal the code 1.2.2.
    if (number.endsWith(u'.'))
        number.chop(1);
    return number;
}

} // namespace

QList<ConfusionNote> confusionNotesOf(const QString &code, const QStringList &lines)
{
    static const QRegularExpression number(Number);
    QList<ConfusionNote> notes;
    for (const QString &line : lines) {
        const QString paragraph = line.trimmed();
        if (!paragraph.startsWith(QStringLiteral("Не путать")))
            continue;
        // The standards warned of are those of the sentences «Не путать с …»;
        // the rest of the paragraph may name its own standard and others.
        static const QRegularExpression warning(QStringLiteral("Не путать (?:и )?с ([^:;]*?)(?:[:;]|\\.(?:\\s|$))"));
        // The sentence ends at a colon, a semicolon, or a point followed by a space or the end, so
        // the points inside numbers do not cut it short. «Не путать с 1.2.2 и 1.2.3: …» captures
        // "1.2.2 и 1.2.3", which gives two notes with the same paragraph.
        for (const QRegularExpressionMatch &sentence : warning.globalMatch(paragraph)) {
            for (const QRegularExpressionMatch &match : number.globalMatch(sentence.captured(1) + u' ')) {
                const QString other = codeOf(match.captured());
                // The check runs over the notes of all lines so far: when two paragraphs warn of
                // the same standard, the first one is kept.
                const bool known = std::any_of(notes.begin(), notes.end(),
                                               [&](const ConfusionNote &note) { return note.other == other; });
                if (other != code && !known)
                    notes << ConfusionNote{code, other, paragraph};
            }
        }
    }
    return notes;
}

QString quizText(const QString &paragraph)
{
    static const QRegularExpression heading(QStringLiteral("^\\s*Пример\\s+\\d+\\.\\s*"));
    static const QRegularExpression reference(
        QStringLiteral("\\s*\\((?:см\\.\\s*|стандарты?\\s+)?%1(?:\\s*(?:,|и)\\s*%1)*\\)").arg(Number));
    static const QRegularExpression number(Number);
    QString text = paragraph;
    text.remove(heading);
    // References go before single numbers; the other way round, the parentheses would stay behind
    // with «…» in them. «Пример 3. Ход по 1.2.1 (см. 1.2.2 и 2.4.1).» loses its heading, then the
    // reference, and ends as «Ход по …».
    text.remove(reference);
    // A number that ends its sentence takes the point with it: «…» ends it.
    text.replace(number, QStringLiteral("…"));
    return text.trimmed();
}

QString groupOf(const QString &code) { return code.section(u'.', 0, 1); }

QList<int> matchingStandards(const QList<StandardName> &standards, const QString &typed)
{
    static const QRegularExpression numberLike(QStringLiteral("^[\\d.]+$"));
    const QString wanted = typed.trimmed();
    QList<int> rows;
    const QStringList words = folded(wanted).split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < standards.size(); ++i) {
        const StandardName &standard = standards[i];
        bool fits = true;
        if (numberLike.match(wanted).hasMatch())
            fits = (standard.code + u'.').startsWith(wanted);
        else {
            const QString title = folded(standard.title);
            fits = std::all_of(words.begin(), words.end(), [&](const QString &word) { return title.contains(word); });
        }
        if (fits)
            rows << int(i);
    }
    return rows;
}

QString QuizView::toString() const
{
    // Indexed by the enum's value, so the words must stay in the order of QuizVerdict.
    static const char *const verdicts[] = {"open", "right", "group only", "wrong"};
    return QStringLiteral("example %1 of %2 «%3», %4, picked %5, answer %6, note «%7», score %8/%9 (+%10 group), "
                          "notice «%11»")
        .arg(position)
        .arg(examples)
        .arg(text, QString::fromLatin1(verdicts[int(verdict)]), picked, answer, note)
        .arg(right)
        .arg(asked)
        .arg(groupOnly)
        .arg(notice);
}

StandardQuiz::StandardQuiz(QList<ModelExample> examples, QList<StandardName> standards, QList<ConfusionNote> notes,
                           std::optional<quint32> seed)
    : examples_(std::move(examples)), standards_(std::move(standards)), notes_(std::move(notes))
{
    // The size is taken from the member, because the parameter of the same content has already
    // been moved from. Sorting the indices when no seed is given undoes the shuffle.
    order_ = shuffledOrder(int(examples_.size()), seed.value_or(0));
    if (!seed)
        std::sort(order_.begin(), order_.end());
}

void StandardQuiz::show(int position)
{
    QuizView shown;
    // The view is built anew and only the session's counts are carried over. The verdict is
    // therefore Open again, and the pick, answer and note of the example before are gone.
    shown.asked = view_.asked;
    shown.right = view_.right;
    shown.groupOnly = view_.groupOnly;
    shown.examples = size();
    // A place outside the session leaves position at -1 with no text, which makes pick() refuse.
    if (position >= 0 && position < size()) {
        shown.position = position;
        shown.text = quizText(examples_[order_[position]].text);
        // The example itself too: a screen reader speaks the notice, and a
        // student who does not see the page hears what to name.
        shown.notice = QStringLiteral("Пример %1 из %2. Какой это стандарт? Выберите его и нажмите Enter.\n%3")
                           .arg(position + 1)
                           .arg(size())
                           .arg(shown.text);
    }
    view_ = shown;
}

void StandardQuiz::next()
{
    // From -1, before anything was shown, this goes to 0; with 5 examples, place 4 wraps to 0 as
    // well.
    if (size() > 0)
        show(view_.position + 1 < size() ? view_.position + 1 : 0);
}

bool StandardQuiz::pick(const QString &code)
{
    // A null title stands for an unknown code. Such a pick changes nothing, so a mistyped number
    // does not use up the example.
    if (view_.position < 0 || view_.verdict != QuizVerdict::Open || titleOf(code).isNull())
        return false;
    const QString answer = examples_[order_[view_.position]].code;
    view_.picked = code;
    view_.answer = answer;
    // Counted before the verdict is known: the wrong picks have no counter of their own and are
    // asked less right less groupOnly.
    ++view_.asked;
    const QString named = QStringLiteral("%1. %2").arg(answer, titleOf(answer));
    if (code == answer) {
        view_.verdict = QuizVerdict::Right;
        ++view_.right;
        view_.notice = QStringLiteral("Верно: %1.").arg(named);
    } else if (groupOf(code) == groupOf(answer)) {
        // A pick of 1.2.3 for an example of 1.2.2 lands here, as both belong to 1.2.
        view_.verdict = QuizVerdict::GroupOnly;
        ++view_.groupOnly;
        view_.notice
            = QStringLiteral("Группа %1 верна, но стандарт другой: это %2, а не %3.").arg(groupOf(answer), named, code);
    } else {
        view_.verdict = QuizVerdict::Wrong;
        view_.notice = QStringLiteral("Неверно: это %1, а не %2.").arg(named, code);
    }
    // confusionNotesOf() makes no note of a standard against itself, so a right pick finds none
    // among its notes.
    view_.note = noteOn(answer, code);
    if (!view_.note.isEmpty())
        view_.notice += QStringLiteral("\n") + view_.note;
    // score() reads the counters, so it has to follow the branches that raise them.
    view_.notice += u'\n' + score();
    return true;
}

QString StandardQuiz::titleOf(const QString &code) const
{
    for (const StandardName &standard : standards_) {
        // pick() takes null for an unknown code, so a known standard with a null title must return
        // something that is not null.
        if (standard.code == code)
            return standard.title.isNull() ? QStringLiteral("") : standard.title;
    }
    return QString();
}

// The example's own description speaks of the pick first; else the pick's
// of the example's standard.
QString StandardQuiz::noteOn(const QString &answer, const QString &picked) const
{
    // The direction is the outer loop, so all notes are searched for answer against pick before
    // one the other way round is considered, whatever their order in notes_.
    for (const auto &[owner, other] : {std::pair{answer, picked}, std::pair{picked, answer}}) {
        for (const ConfusionNote &note : notes_) {
            if (note.code == owner && note.other == other)
                return note.note;
        }
    }
    return QString();
}

QString StandardQuiz::score() const
{
    QString text = QStringLiteral("Счет: верно %1 из %2").arg(view_.right).arg(view_.asked);
    if (view_.groupOnly > 0)
        text += QStringLiteral(", верна только группа — %1").arg(view_.groupOnly);
    return text + u'.';
}

// QtTest frees the returned text with delete[], which is why it is a qstrdup() copy and not a
// pointer into the temporary.
char *toString(const QuizView &view) { return qstrdup(view.toString().toUtf8().constData()); }

} // namespace orvanta::training
