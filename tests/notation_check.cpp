// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation_check.h"

#include <QRegularExpression>

namespace notation {
namespace {

// A substance: the product, the tool, other substances, primed variants,
// ferromagnetic substances.
const QString Substance = QStringLiteral("(?:В[1-4]|Ф[12]?)'{0,2}");
// A field with an optional number and, in brackets with no space, its kind.
const QString Field = QStringLiteral("П[1-4]?(?:\\((?:мех|ак|т|хим|эл|маг|св|макс|мин)\\))?");
// An additive inside a substance, and one attached from outside.
const QString Inside = Substance + QStringLiteral("\\(") + Substance + QStringLiteral("\\)");
const QString Outside = QStringLiteral("\\(") + Substance + QStringLiteral(" \\+ ") + Substance + QStringLiteral("\\)");

const QRegularExpression &symbolAt()
{
    static const QRegularExpression re(QStringLiteral("(?<field>%1)|%2|%3|%4").arg(Field, Outside, Inside, Substance));
    return re;
}

const QRegularExpression &symbolAtEnd()
{
    static const QRegularExpression re(
        QStringLiteral("(?:(?<field>%1)|%2|%3|%4)$").arg(Field, Outside, Inside, Substance));
    return re;
}

bool isLetterOrDigit(QChar c) { return c.isLetterOrNumber(); }

QString fragmentAt(const QString &line, qsizetype from)
{
    qsizetype end = from;
    while (end < line.size() && !line.at(end).isSpace() && line.at(end) != u',' && line.at(end) != u';')
        ++end;
    return line.mid(from, end - from);
}

QString fault(int lineNumber, const QString &message, const QString &fragment)
{
    return QStringLiteral("%1: %2 «%3»").arg(lineNumber).arg(message, fragment);
}

// Text in «…» quotes a sign or a string of the program: left out of the
// checks that concern running text.
QString withoutQuotes(const QString &line)
{
    static const QRegularExpression quoted(QStringLiteral("«[^«»]*»"));
    QString copy = line;
    copy.replace(quoted, QStringLiteral("«»"));
    return copy;
}

void checkSymbols(const QString &line, int n, QStringList &faults)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c != u'В' && c != u'П' && c != u'Ф')
            continue;
        if (i > 0 && isLetterOrDigit(line.at(i - 1)))
            continue;
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar(u' ');
        if (next.isLetter())
            continue; // a word: «Вода», «Поле», «ПАВ»
        if (c == u'В' && next.isSpace())
            continue; // the preposition at the start of a sentence
        const auto m
            = symbolAt().match(line, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        const qsizetype end = m.hasMatch() ? m.capturedEnd() : i;
        const QChar after = end < line.size() ? line.at(end) : QChar(u' ');
        if (!m.hasMatch() || after.isLetterOrNumber() || after == u'\'' || after == u'_' || after == u'(')
            faults.append(fault(n, QStringLiteral("undefined symbol"), fragmentAt(line, i)));
        i = std::max(i, end - 1);
    }
}

// The end of the element just before `to`, skipping spaced comments in
// brackets: in «В2 (щетка) - -> В1» the arrow's left end is В2.
QRegularExpressionMatch leftEnd(const QString &line, qsizetype to)
{
    QString left = line.left(to).trimmed();
    for (int comments = 0; comments < 3; ++comments) {
        const auto m = symbolAtEnd().match(left);
        if (m.hasMatch() || !left.endsWith(u')'))
            return m;
        int depth = 0;
        qsizetype open = left.size() - 1;
        for (; open >= 0; --open) {
            if (left.at(open) == u')')
                ++depth;
            else if (left.at(open) == u'(' && --depth == 0)
                break;
        }
        if (open <= 0 || left.at(open - 1) != u' ')
            return m;
        left = left.left(open).trimmed();
    }
    return symbolAtEnd().match(left);
}

void checkLinks(const QString &line, int n, QStringList &faults)
{
    static const QRegularExpression arrow(QStringLiteral("<- ->|- ->|[-~<>=⇒→]*[<>~⇒→][-~<>=⇒→]*"));
    static const QStringList allowed{QStringLiteral("->"), QStringLiteral("- ->"), QStringLiteral("~>"),
                                     QStringLiteral("<->"), QStringLiteral("<- ->")};
    for (auto it = arrow.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        if (!allowed.contains(m.captured())) {
            faults.append(fault(n, QStringLiteral("undefined link"), m.captured()));
            continue;
        }
        const qsizetype from = m.capturedStart();
        const qsizetype to = m.capturedEnd();
        if (from > 0 && line.at(from - 1) == u'«' && to < line.size() && line.at(to) == u'»')
            continue; // the sign itself, quoted where it is explained
        const auto left = leftEnd(line, from);
        const auto right = symbolAt().match(line.mid(to).trimmed(), 0, QRegularExpression::NormalMatch,
                                            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!left.hasMatch() || !right.hasMatch()) {
            faults.append(fault(n, QStringLiteral("a link needs a symbol at each end"),
                                line.mid(std::max<qsizetype>(0, from - 20), to - from + 40).trimmed()));
            continue;
        }
        if (!left.captured(u"field").isEmpty() && !right.captured(u"field").isEmpty())
            faults.append(fault(n, QStringLiteral("two fields side by side: name the substance between"),
                                left.captured() + u' ' + m.captured() + u' ' + right.captured()));
    }
}

// «Было: …» and «Стало: …», each up to the end of its sentence, must hold a
// symbol unless their paragraph says there is no Su-Field formula.
void checkModels(const QString &line, bool noFormula, int n, QStringList &faults)
{
    static const QRegularExpression part(QStringLiteral("(Было|Стало): (.*?)(?:\\.(?=\\s+[А-ЯA-Z«])|\\.?$)"));
    static const QRegularExpression anySymbol(
        QStringLiteral("(?<![\\p{L}\\p{N}])(?:%1|%2)(?![\\p{L}])").arg(Field, Substance));
    // The solved model is a working Su-Field: something acts in it.
    static const QRegularExpression link(QStringLiteral("->|~>| против "));
    if (noFormula)
        return;
    for (auto it = part.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        if (!anySymbol.match(m.captured(2)).hasMatch())
            faults.append(fault(n, QStringLiteral("model in words only"), m.captured(0).left(60)));
        else if (m.captured(1) == u"Стало" && !link.match(m.captured(2)).hasMatch())
            faults.append(fault(n, QStringLiteral("the model after has no link"), m.captured(0).left(60)));
    }
}

} // namespace

QStringList notationFaults(const QStringList &lines)
{
    static const QRegularExpression saysNoFormula(QStringLiteral("Вепольной формулы[^.]* нет"));
    QStringList faults;
    bool noFormula = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            noFormula = false;
        else if (line.contains(saysNoFormula))
            noFormula = true;
        checkSymbols(line, i + 1, faults);
        checkLinks(line, i + 1, faults);
        checkModels(line, noFormula, i + 1, faults);
    }
    return faults;
}

QStringList typographyFaults(const QStringList &lines)
{
    static const QRegularExpression yo(QStringLiteral("[\\p{L}]*[ёЁ][\\p{L}]*"));
    static const QRegularExpression spacedHyphen(QStringLiteral("(?<=\\s)-(?=\\s)(?! ->)"));
    static const QRegularExpression spacedEnDash(QStringLiteral("\\s–\\s"));
    static const QRegularExpression hyphenRange(QStringLiteral("\\d\\.?-\\d"));
    QStringList faults;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        for (auto it = yo.globalMatch(line); it.hasNext();) {
            const QString word = it.next().captured();
            if (word.toLower() != u"всё")
                faults.append(fault(i + 1, QStringLiteral("ё outside «всё»"), word));
        }
        if (line.startsWith(u"Рекомендация: "))
            continue; // the program's own string, as the window shows it
        const QString running = withoutQuotes(line);
        for (const auto *re : {&spacedHyphen, &spacedEnDash}) {
            const auto m = re->match(running);
            if (m.hasMatch())
                faults.append(fault(i + 1, QStringLiteral("a dash is «—» with spaces"),
                                    running.mid(std::max<qsizetype>(0, m.capturedStart() - 15), 30)));
        }
        for (auto it = hyphenRange.globalMatch(running); it.hasNext();) {
            const auto m = it.next();
            faults.append(fault(i + 1, QStringLiteral("a range takes «–»"),
                                running.mid(std::max<qsizetype>(0, m.capturedStart() - 8), 18)));
        }
    }
    return faults;
}

QString typographicTitle(const QString &catalogueTitle)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QString title = catalogueTitle;
    title.replace(quoted, QStringLiteral("«\\1»"));
    title.replace(QStringLiteral(" - "), QStringLiteral(" — "));
    title = title.trimmed(); // 5.1.1.3's catalogue string ends in a blank nobody sees
    // The catalogue ends the titles of 5.1.1.1–5.1.1.9 with a point; a
    // heading, like the other 75, does not.
    if (title.endsWith(u'.'))
        title.chop(1);
    return title;
}

} // namespace notation
