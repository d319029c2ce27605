// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/notation.h"

#include <QRegularExpression>

namespace orvanta::model {

// Reads the written notation of a model into elements, links and remarks, and finds such models
// inside longer prose. readModel runs a Reader over one text: its cursor `i_` moves forward while
// segments() splits the text into chains and element() and link() fill the model. Methods whose
// names end in At only test a position, while the parsing ones move the cursor. A mistake is
// thrown as a ReadError from any depth and caught in read(), so callers receive it as a value. For
// prose, findModels cuts out the texts after «Было:» and «Стало:», and readChange reads each and
// moves error positions to the whole text.
QString ReadError::toString() const { return QStringLiteral("Позиция %1: %2").arg(position).arg(message); }

namespace {

// Kept in lower case, since field() lowers what it read before looking here. The error for an
// unknown kind lists them in this order.
const QStringList FieldKinds = {
    QStringLiteral("мех"), QStringLiteral("ак"), QStringLiteral("т"),    QStringLiteral("хим"), QStringLiteral("эл"),
    QStringLiteral("маг"), QStringLiteral("св"), QStringLiteral("макс"), QStringLiteral("мин"),
};

// Several characters pass for a prime when typed; ids are written with the plain apostrophe, so
// all spellings name the same element.
bool isPrime(QChar c) { return c == u'\'' || c == u'’' || c == u'′' || c == u'ʹ'; }

// Serves one text, once: the cursor and the model are not reset. It holds a view, so the text must
// outlive the reader.
class Reader {
public:
    explicit Reader(QStringView text) : s_(text) {}

    ModelRead read()
    {
        ModelRead result;
        try {
            segments();
            // Words alone describe a change of structure (groups 3.1, 4.1).
            if (model_.elements.isEmpty() && model_.remarks.isEmpty())
                fail(0, QStringLiteral("в модели нет ни вещества (В1, В2, Ф…), ни поля (П, П(мех)…)"));
        } catch (const ReadError &error) {
            result.error = error;
        }
        // Set after an error too, so the caller gets what was read up to that point and must look
        // at the error.
        result.model = model_;
        return result;
    }

private:
    QStringView s_;
    qsizetype i_ = 0;
    Model model_;

    // Offsets inside the reader count from zero, reported positions from one: fail(0, …) gives
    // position 1.
    [[noreturn]] void fail(qsizetype at, const QString &message) { throw ReadError{int(at) + 1, message}; }

    // Past the end it gives a null character, which matches no sign, letter or digit. The tests
    // below can therefore look ahead without checking the length.
    QChar at(qsizetype k) const { return k < s_.size() ? s_[k] : QChar(); }
    bool atEnd() const { return i_ >= s_.size(); }
    void blanks()
    {
        while (!atEnd() && s_[i_].isSpace())
            ++i_;
    }

    // A word of letters at k, whole.
    bool wordAt(qsizetype k, QStringView word) const
    {
        // Case does not matter, but the neighbours do: «и» is not found at the start of «или»,
        // because a letter follows.
        if (s_.mid(k, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const QChar next = at(k + word.size());
        const QChar before = k > 0 ? s_[k - 1] : QChar();
        return !next.isLetterOrNumber() && !before.isLetterOrNumber();
    }

    // The link sign at k and its length, if one stands there.
    std::optional<std::pair<LinkKind, qsizetype>> arrowAt(qsizetype k) const
    {
        const QChar c = at(k);
        if (c == u'→')
            return std::pair{LinkKind::Acts, qsizetype(1)};
        if (c == u'~' && at(k + 1) == u'>')
            return std::pair{LinkKind::Harmful, qsizetype(2)};
        if (c == u'-') {
            // The whole arrow is tested before the broken one, where blanks may stand between the
            // dashes.
            if (at(k + 1) == u'>')
                return std::pair{LinkKind::Acts, qsizetype(2)};
            qsizetype j = k + 1;
            while (at(j) == u' ')
                ++j;
            // The length covers the blanks as well: «- ->» gives 4 and «-->» gives 3.
            if (at(j) == u'-' && at(j + 1) == u'>')
                return std::pair{LinkKind::Insufficient, j + 2 - k};
        }
        if (c == u'<' && at(k + 1) == u'-') {
            if (at(k + 2) == u'>')
                return std::pair{LinkKind::Interaction, qsizetype(3)};
            qsizetype j = k + 2;
            while (at(j) == u' ')
                ++j;
            // «<- ->» gives 5: the two signs at the start, the blank and the two at the end.
            if (at(j) == u'-' && at(j + 1) == u'>')
                return std::pair{LinkKind::Needed, j + 2 - k};
        }
        // The one link written as a word. It may also occur in ordinary prose, so segments() and
        // remark() make an exception for it.
        if (wordAt(k, u"против"))
            return std::pair{LinkKind::Against, qsizetype(6)};
        return std::nullopt;
    }

    // В needs a digit, so a preposition «в» is not taken for a substance; the Latin capital B is
    // accepted as well. Ф may stand alone, but a letter after it makes it the start of a word.
    bool substanceAt(qsizetype k) const
    {
        const QChar c = at(k);
        if (c == u'В' || c == u'в' || c == u'B')
            return at(k + 1).isDigit();
        if (c == u'Ф')
            return !at(k + 1).isLetter();
        return false;
    }
    bool fieldAt(qsizetype k) const
    {
        const QChar c = at(k);
        // «Поле» is a word and П(мех) a field: the letter after П decides.
        return (c == u'П' || c == u'п') && !at(k + 1).isLetter();
    }
    // A parenthesis opens a group only if a substance follows; element() relies on this to tell a
    // group from a note.
    bool groupAt(qsizetype k) const
    {
        if (at(k) != u'(')
            return false;
        ++k;
        while (at(k) == u' ')
            ++k;
        return substanceAt(k);
    }
    bool elementAt(qsizetype k) const { return substanceAt(k) || fieldAt(k) || groupAt(k); }

    // A separator between chains at i_: «,», «;», «и», «или». Its length.
    qsizetype separatorAt(qsizetype k) const
    {
        // The result is the number of characters to skip, and zero means that no separator stands
        // here.
        if (at(k) == u',' || at(k) == u';')
            return 1;
        if (wordAt(k, u"или") || wordAt(k, u"либо"))
            return wordAt(k, u"или") ? 3 : 4;
        if (wordAt(k, u"и"))
            return 1;
        return 0;
    }

    int digits(qsizetype &k) const
    {
        int n = 0;
        // Stops adding at 1000 so that a long number cannot overflow: 12345 gives 1234, and the
        // loop below skips the 5. No digits at all give 0.
        while (at(k).isDigit() && n < 1000) {
            n = n * 10 + at(k).digitValue();
            ++k;
        }
        while (at(k).isDigit())
            ++k;
        return n;
    }

    // Call only where substanceAt(i_) holds, as the first character is taken without a test.
    // Leaves the cursor after the primes and any addition.
    Element substance()
    {
        Element e;
        e.kind = Element::Kind::Substance;
        const QChar c = s_[i_++];
        // Brings «в1», Latin «B1» and «В1» to one letter, so they get the same id and become one
        // element.
        e.letter = c == u'Ф' ? u'Ф' : u'В';
        e.number = digits(i_);
        while (isPrime(at(i_))) {
            ++e.primes;
            ++i_;
        }
        // В always has its number, even В0; Ф may stand without one.
        const bool numbered = e.letter == u'В' || e.number != 0;
        e.id = QString(e.letter) + (numbered ? QString::number(e.number) : QString()) + QString(e.primes, u'\'');
        // Only a parenthesis with no blank before it opens an addition. After a blank it is left
        // for element() to judge.
        if (at(i_) == u'(') {
            const qsizetype open = i_++;
            for (;;) {
                while (at(i_) == u' ')
                    ++i_;
                if (!substanceAt(i_))
                    fail(i_,
                         QStringLiteral("в скобках сразу за веществом пишут добавку, как В1(В3); пояснение "
                                        "словами — после пробела: В1 (деталь)"));
                // Recursive, so an addition can have its own: В1(В3(В4)). Only the id is kept; the
                // part does not become an element of the model.
                e.parts << substance().id;
                while (at(i_) == u' ')
                    ++i_;
                // Both signs are read, but the id is written with commas: В1(В3+В4) becomes
                // «В1(В3, В4)».
                if (at(i_) == u',' || at(i_) == u'+') {
                    ++i_;
                    continue;
                }
                if (at(i_) == u')') {
                    ++i_;
                    break;
                }
                // When the text has run out, the error points at the opening parenthesis,
                // otherwise at the character that does not fit.
                fail(atEnd() ? open : i_, QStringLiteral("не закрыта скобка добавки: ожидалось «)»"));
            }
            e.id += u'(' + e.parts.join(QStringLiteral(", ")) + u')';
        }
        return e;
    }

    // Call only where fieldAt(i_) holds. The order is fixed: П, number, kind in parentheses,
    // primes.
    Element field()
    {
        Element e;
        e.kind = Element::Kind::Field;
        e.letter = u'П';
        ++i_;
        e.number = digits(i_);
        if (at(i_) == u'(') {
            const qsizetype open = i_++;
            const qsizetype start = i_;
            while (!atEnd() && s_[i_].isLetter())
                ++i_;
            const QString kind = s_.mid(start, i_ - start).toString().toLower();
            if (at(i_) != u')')
                fail(open, QStringLiteral("вид поля пишут в скобках сразу за П: П(мех), П(т), П(эл), П(маг)…"));
            // Empty parentheses fail here too, as an empty kind is not in the list.
            if (!FieldKinds.contains(kind))
                fail(start,
                     QStringLiteral("неизвестный вид поля «%1»; известны: %2")
                         .arg(kind, FieldKinds.join(QStringLiteral(", "))));
            ++i_;
            e.fieldKind = kind;
        }
        while (isPrime(at(i_))) {
            ++e.primes;
            ++i_;
        }
        // The kind is part of the id, so П and П(мех) in one text have different ids. Primes go
        // last: П1(мех)'.
        e.id = QStringLiteral("П") + (e.number ? QString::number(e.number) : QString())
            + (e.fieldKind.isEmpty() ? QString() : u'(' + e.fieldKind + u')') + QString(e.primes, u'\'');
        return e;
    }

    // Call only where groupAt(i_) holds. Unlike an addition, a group accepts only «+» between its
    // parts.
    Element group()
    {
        Element e;
        e.kind = Element::Kind::Group;
        const qsizetype open = i_++;
        for (;;) {
            while (at(i_) == u' ')
                ++i_;
            if (!substanceAt(i_))
                fail(i_, QStringLiteral("в скобках группы пишут вещества через «+»: (В1 + В3)"));
            e.parts << substance().id;
            while (at(i_) == u' ')
                ++i_;
            if (at(i_) == u'+') {
                ++i_;
                continue;
            }
            if (at(i_) == u')') {
                ++i_;
                break;
            }
            fail(atEnd() ? open : i_, QStringLiteral("в группе вещества соединяют «+» и закрывают «)»: (В1 + В3)"));
        }
        // Tested after the closing parenthesis, so (В1) is reported at its opening one.
        if (e.parts.size() < 2)
            fail(open, QStringLiteral("в группе нужны два вещества: (В1 + В3)"));
        e.id = u'(' + e.parts.join(QStringLiteral(" + ")) + u')';
        return e;
    }

    // An element and the words in parentheses after it; its index.
    int element()
    {
        // group() is the fallback without a test of its own, so the caller must have checked
        // elementAt(i_).
        Element e = substanceAt(i_) ? substance() : fieldAt(i_) ? field() : group();
        // Catches text stuck to the element, as in «В1а», before it could be taken for a remark.
        if (at(i_).isLetterOrNumber() || at(i_) == u'(')
            fail(i_, QStringLiteral("после %1 ожидался пробел, стрелка или запятая").arg(e.id));
        for (;;) {
            qsizetype k = i_;
            while (at(k) == u' ')
                ++k;
            // A note needs a blank before it and must not begin like a group. In «В1 (В2 + В3)»
            // the parenthesis is therefore left unread here.
            if (k == i_ || at(k) != u'(' || groupAt(k))
                break;
            const qsizetype close = closing(k);
            if (close < 0)
                fail(k, QStringLiteral("не закрыта скобка пояснения: ожидалось «)»"));
            const QString note = s_.mid(k + 1, close - k - 1).toString().trimmed();
            // Several notes in a row are joined: «В1 (деталь) (стальная)» gives «деталь;
            // стальная».
            e.note = e.note.isEmpty() ? note : e.note + QStringLiteral("; ") + note;
            i_ = close + 1;
        }
        // A repeated id refers to the element already there, which is how chains meet in one
        // model. The first note that is not empty stays; a later one does not replace it.
        int index = model_.indexOf(e.id);
        if (index < 0) {
            model_.elements << e;
            index = int(model_.elements.size() - 1);
        } else if (model_.elements[index].note.isEmpty()) {
            model_.elements[index].note = e.note;
        }
        return index;
    }

    // Counts nested parentheses, so a note may contain its own. `open` must be at a «(»; -1 means
    // that its pair is missing.
    qsizetype closing(qsizetype open) const
    {
        int depth = 0;
        for (qsizetype k = open; k < s_.size(); ++k) {
            if (s_[k] == u'(')
                ++depth;
            else if (s_[k] == u')' && --depth == 0)
                return k;
        }
        return -1;
    }

    void link(int from, int to, LinkKind kind)
    {
        // The same link written twice is stored once; one with another kind between the same
        // elements is a separate link.
        const Link l{from, to, kind};
        if (!model_.links.contains(l))
            model_.links << l;
    }

    // Words up to the next «,» or «;» outside parentheses and quotes; a link
    // sign among them is an error, for it means a chain was not read.
    void remark(const QString &what)
    {
        const qsizetype start = i_;
        int depth = 0;
        while (!atEnd()) {
            // The order of the tests matters. A lone hyphen may stand among words, so «-» is let
            // through; if it began an arrow, the «>» after it fails on the next round. «против»
            // passes as a plain word. An element ends the words only after a blank, and `i_ >
            // start` keeps that look back within them.
            const QChar c = s_[i_];
            if (c == u'(' || c == u'«')
                ++depth;
            else if ((c == u')' || c == u'»') && depth > 0)
                --depth;
            else if (depth == 0 && (c == u',' || c == u';'))
                break;
            // A chain may follow the words: «а дальше П(св) -> В1».
            else if (depth == 0 && i_ > start && s_[i_ - 1].isSpace() && elementAt(i_))
                break;
            else if (depth == 0 && c != u'-' && arrowAt(i_) && arrowAt(i_)->first != LinkKind::Against)
                fail(start, what);
            else if (depth == 0 && (c == u'>' || c == u'→'))
                fail(start, what);
            ++i_;
        }
        const QString words = s_.mid(start, i_ - start).toString().trimmed();
        if (!words.isEmpty())
            model_.remarks << words;
    }

    // Each round deals with one thing at the cursor: the end, a colon, a separator, free words or
    // a chain.
    void segments()
    {
        bool joined = false; // the segment follows «и»
        // The last link's start and kind; lastFrom < 0 when there is none.
        // (Plain values: MinGW's g++ -O3 takes the optional's payload for
        // uninitialised.)
        int lastFrom = -1;
        LinkKind lastKind = LinkKind::Acts;
        for (;;) {
            blanks();
            if (atEnd())
                return;
            if (s_[i_] == u':') {
                ++i_;
                // Everything after the colon becomes one remark, arrows and commas included.
                model_.remarks << s_.mid(i_).toString().trimmed();
                i_ = s_.size();
                return;
            }
            if (const qsizetype n = separatorAt(i_)) {
                // Words join and signs part: «П(т) -> В1 и В2» links П(т) to both, «П(т) -> В1,
                // В2» leaves В2 without a link.
                joined = at(i_) != u',' && at(i_) != u';';
                i_ += n;
                continue;
            }
            // «против» at the start of a segment is let through and read as words below.
            if (arrowAt(i_) && !wordAt(i_, u"против"))
                fail(i_, QStringLiteral("перед стрелкой нужно вещество или поле"));
            if (!elementAt(i_)) {
                const qsizetype start = i_;
                qsizetype end = i_;
                // Finds the end of the first word, which the message quotes if the words turn out
                // to hide an arrow.
                while (end < s_.size() && !s_[end].isSpace() && s_[end] != u',')
                    ++end;
                remark(QStringLiteral("ожидалось вещество (В1, В2, Ф…) или поле (П, П(мех)…), а стоит «%1»")
                           .arg(s_.mid(start, end - start)));
                joined = false;
                // Words break the carry-over, so a later «и В2» does not attach to a link before
                // them.
                lastFrom = -1;
                continue;
            }
            int from = element();
            bool chained = false;
            for (;;) {
                blanks();
                const auto arrow = arrowAt(i_);
                if (!arrow)
                    break;
                // Kept for the error: if the text ends after the arrow, the position is that of
                // the arrow.
                const qsizetype signAt = i_;
                i_ += arrow->second;
                blanks();
                if (!elementAt(i_))
                    fail(atEnd() ? signAt : i_,
                         QStringLiteral("после «%1» нужно вещество или поле").arg(linkSign(arrow->first)));
                const int to = element();
                link(from, to, arrow->first);
                lastFrom = from;
                lastKind = arrow->first;
                // The end of one link starts the next: «П -> В2 -> В1» gives П -> В2 and В2 -> В1.
                // `lastFrom` is then В2, so «и В3» adds В2 -> В3.
                from = to;
                chained = true;
            }
            // «П(т) -> В1 и В2»: the link goes to both.
            if (!chained) {
                // `lastFrom` stays set after this link, so a third element joined by «и» gets one
                // too.
                if (joined && lastFrom >= 0)
                    link(lastFrom, from, lastKind);
                else
                    lastFrom = -1;
            }
            joined = false;
            blanks();
            // The top of the outer loop handles these, so here they only end the chain.
            if (atEnd() || s_[i_] == u':' || separatorAt(i_))
                continue;
            remark(QStringLiteral("после %1 ожидалась стрелка или запятая; слова пишут в скобках после пробела или "
                                  "после двоеточия")
                       .arg(model_.elements[from].id));
        }
    }
};

// Where a sentence ends: a full stop outside parentheses and quotes that is
// followed by the text's end or a blank and a capital letter.
qsizetype sentenceEnd(QStringView text, qsizetype from, QChar quote)
{
    int depth = 0;
    for (qsizetype k = from; k < text.size(); ++k) {
        const QChar c = text[k];
        // Inside a quoted model the closing quote ends the text before any full stop does.
        if (quote != QChar() && c == quote && depth == 0)
            return k;
        if (c == u'(' || (c == u'«' && quote == QChar()))
            ++depth;
        else if ((c == u')' || (c == u'»' && quote == QChar())) && depth > 0)
            --depth;
        else if (c == u'.' && depth == 0) {
            qsizetype j = k + 1;
            if (j >= text.size())
                return k;
            // A stop with no blank after it, as in «1.2.1», does not end a sentence.
            if (!text[j].isSpace())
                continue;
            while (j < text.size() && text[j].isSpace())
                ++j;
            // A small letter after the stop means that the sentence goes on, as after a shortened
            // word.
            if (j >= text.size() || text[j].isUpper() || text[j] == u'«')
                return k;
        }
    }
    return text.size();
}

} // namespace

ModelRead readModel(QStringView text) { return Reader(text).read(); }

QList<ModelText> findModels(QStringView text)
{
    // Matches «Было:», «Стало:» and «Стало (1.2.1):». The second group holds the number without a
    // final stop and is empty when none is given.
    static const QRegularExpression keyword(QStringLiteral(R"((Было|Стало)(?:\s*\((\d+(?:\.\d+)*)\.?\))?:)"));
    QList<ModelText> found;
    qsizetype from = 0;
    qsizetype quotedUntil = -1; // the closing quote of a model quoted in the text
    while (from < text.size()) {
        const QRegularExpressionMatch m = keyword.match(text, from);
        if (!m.hasMatch())
            break;
        ModelText model;
        model.after = m.captured(1) == u"Стало";
        model.standard = m.captured(2);
        model.start = int(m.capturedEnd(0));
        const qsizetype at = m.capturedStart(0);
        // Stays set for later matches, so in one quote holding both «Было:» and «Стало:» the
        // second is also read as quoted. With no closing quote it becomes -1, and the model is
        // read as unquoted.
        if (at > 0 && text[at - 1] == u'«')
            quotedUntil = text.indexOf(u'»', at);
        const QChar quote = at < quotedUntil ? u'»' : QChar();
        // «Было:» named, not written: no model follows.
        if (quote != QChar() && model.start < text.size() && text[model.start] == quote) {
            from = model.start;
            continue;
        }
        qsizetype end = sentenceEnd(text, model.start, quote);
        // «Стало:» ends the «Было» text even when no full stop stands between them.
        if (!model.after) {
            const QRegularExpressionMatch next = keyword.match(text, model.start);
            if (next.hasMatch() && next.captured(1) == u"Стало" && next.capturedStart(0) < end)
                end = next.capturedStart(0);
        }
        // `start` must point at the first character of `text`, because readChange adds it to error
        // positions.
        while (model.start < end && text[model.start].isSpace())
            ++model.start;
        model.text = text.mid(model.start, end - model.start).toString();
        // The full stop and blanks before «Стало» are not the model's.
        while (!model.text.isEmpty() && (model.text.back().isSpace() || model.text.back() == u'.'))
            model.text.chop(1);
        found << model;
        // Not before the end of the keyword, so the search moves on even if the model text is
        // empty.
        from = std::max(end, m.capturedEnd(0));
    }
    return found;
}

// Splits at «или» and «либо» outside parentheses and quotes. Text without them comes back as a
// single part, blank text as an empty list.
QStringList alternatives(QStringView text)
{
    QStringList found;
    int depth = 0;
    qsizetype from = 0;
    const auto take = [&](qsizetype to) {
        QString part = text.mid(from, to - from).toString().trimmed();
        // «В1, или В2» gives «В1» and «В2»: the comma before the word belongs to neither.
        while (!part.isEmpty() && (part.back() == u',' || part.back() == u';'))
            part = part.chopped(1).trimmed();
        if (!part.isEmpty())
            found << part;
    };
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'(' || c == u'«')
            ++depth;
        else if ((c == u')' || c == u'»') && depth > 0)
            --depth;
        else if (depth == 0 && k > 0 && text[k - 1].isSpace()) {
            for (const QStringView word : {QStringView(u"или"), QStringView(u"либо")}) {
                // The word needs a blank on both sides or the text's end after it, and small
                // letters.
                if (text.mid(k, word.size()) == word
                    && (k + word.size() >= text.size() || text[k + word.size()].isSpace())) {
                    take(k);
                    from = k + word.size();
                }
            }
        }
    }
    take(text.size());
    return found;
}

// If several models of one sort are found, the last one stays.
ChangeRead readChange(QStringView text)
{
    ChangeRead change;
    for (const ModelText &found : findModels(text)) {
        ModelRead read = readModel(found.text);
        // Only the first error is kept. The position counts from one and `start` from zero, so
        // their sum counts from one in the whole text: position 3 in a model that starts at 6
        // becomes 9.
        if (!read.ok() && !change.error) {
            change.error = read.error;
            change.error->position += found.start;
        }
        if (found.after) {
            change.after = read.model;
            change.standard = found.standard;
        } else {
            change.before = read.model;
        }
    }
    return change;
}

} // namespace orvanta::model
