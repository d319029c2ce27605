// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_model.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace picture_model {

namespace {

// Turns a drawn scene and a written formula into the same form, sets of element and link strings,
// so that plain set difference can compare them. readScene splits lines into words, gathers nodes
// and links, then files them left or right of the "=>" arrow; readFormula walks a formula symbol
// by symbol. Both build links through linkText, and drawn labels pass through textSymbol first, so
// equal models give equal strings. findModel and symbolsIn pick the formula's place and the extra
// symbols out of prose, and differences takes those symbols as its last argument. The functions
// keep no state between calls apart from constant tables and patterns.
const QString SymbolPattern = QStringLiteral("(?:\\((?:В\\d+'*|Ф\\d*) \\+ (?:В\\d+'*|Ф\\d*)\\)"
                                             "|(?:В\\d+'*|Ф\\d*|П\\d*)(?:\\([^()\\s]+\\))?)");

// Words of a scene line; a word in double quotes may hold blanks.
QStringList wordsOf(const QString &line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
            // A quote alone already makes a word, so an empty label still counts: node a 1 2 ""
            // gives five words, the size readScene asks of a node.
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    // The last word has no blank after it to end it. An unclosed quote also ends here, with the
    // rest of the line as one word.
    if (inWord)
        words.append(word);
    return words;
}

// A link kind of the drawing program as the text's arrow, and whether it
// points backwards. Plain lines and left-out sides give nothing.
std::optional<std::pair<QString, bool>> arrowOf(const QString &kind)
{
    // Backward kinds share the forward arrow and differ in the flag, so "<-" and "->" end up in
    // one spelling once addLink has swapped the ends.
    static const QHash<QString, std::pair<QString, bool>> kinds{
        {QStringLiteral("->"), {QStringLiteral("->"), false}},
        {QStringLiteral("action"), {QStringLiteral("->"), false}},
        {QStringLiteral("<-"), {QStringLiteral("->"), true}},
        {QStringLiteral("-->"), {QStringLiteral("- ->"), false}},
        {QStringLiteral("insufficient"), {QStringLiteral("- ->"), false}},
        {QStringLiteral("<--"), {QStringLiteral("- ->"), true}},
        {QStringLiteral("~>"), {QStringLiteral("~>"), false}},
        {QStringLiteral("harmful"), {QStringLiteral("~>"), false}},
        {QStringLiteral("<~"), {QStringLiteral("~>"), true}},
        {QStringLiteral("<->"), {QStringLiteral("<->"), false}},
        {QStringLiteral("interaction"), {QStringLiteral("<->"), false}},
        {QStringLiteral("<-->"), {QStringLiteral("<- ->"), false}},
        {QStringLiteral("needed"), {QStringLiteral("<- ->"), false}},
    };
    const auto it = kinds.find(kind);
    if (it == kinds.end())
        return std::nullopt;
    // Dereferencing a QHash iterator gives the value, here the arrow and its direction, not the
    // key.
    return *it;
}

// A two-way arrow has no direction, so its ends are sorted: В3 <-> В1 and В1 <-> В3 both become
// "В1 <-> В3". Other arrows keep their order, since there it carries the meaning.
QString linkText(QString from, const QString &arrow, QString to)
{
    if ((arrow == u"<->" || arrow == u"<- ->") && to < from)
        std::swap(from, to);
    return from + u' ' + arrow + u' ' + to;
}

// Stores a backward link from its real start: В1 "<-" П goes in as "П -> В1". A kind arrowOf does
// not know adds nothing and raises no error; the same link drawn twice stays one entry of the set.
void addLink(Model &model, const QString &from, const QString &kind, const QString &to)
{
    if (const auto arrow = arrowOf(kind)) {
        if (arrow->second)
            model.links.insert(linkText(to, arrow->first, from));
        else
            model.links.insert(linkText(from, arrow->first, to));
    }
}

struct Node {
    QString label;
    double x = 0;
};

} // namespace

QString textSymbol(const QString &label)
{
    QString text = label;
    static const QRegularExpression braced(QStringLiteral("_\\{(\\d*) ?([а-я]*)\\}"));
    // The text changes length with each replacement, so the search starts afresh on the new text.
    // It ends because a replacement puts no "_{" back. "П_{2 маг}" captures "2" and "маг" and
    // becomes "П2(маг)"; without the word no brackets are added.
    for (auto m = braced.match(text); m.hasMatch(); m = braced.match(text)) {
        const QString kind = m.captured(2);
        text.replace(m.capturedStart(), m.capturedLength(),
                     m.captured(1) + (kind.isEmpty() ? QString() : u'(' + kind + u')'));
    }
    static const QRegularExpression digits(QStringLiteral("_(\\d+)"));
    // Replaces throughout the label, so a symbol inside brackets is covered too: "В_1(В_3)"
    // becomes "В1(В3)".
    text.replace(digits, QStringLiteral("\\1"));
    static const QRegularExpression kind(QStringLiteral("_([а-я]+)"));
    text.replace(kind, QStringLiteral("(\\1)"));
    return text;
}

// Works in two passes. Nodes, links and the "=>" position are gathered over the whole source
// first, because a link may come before its nodes and the arrow may stand on a later line.
Scene readScene(const QString &source)
{
    Scene scene;
    QHash<QString, Node> nodes;
    struct Link {
        QString from, kind, to;
    };
    QList<Link> links;
    std::optional<double> split;
    const QStringList lines = source.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        // The prefix is 8 characters long, the one below 9. As the line is trimmed, a heading with
        // nothing after it loses its last blank, does not match and leaves the text empty.
        if (line.startsWith(u"# Было: "))
            scene.wasLine = line.mid(8);
        if (line.startsWith(u"# Стало: "))
            scene.becameLine = line.mid(9);
        const QStringList w = wordsOf(line);
        if (w.isEmpty() || w[0].startsWith(u'#'))
            continue;
        // n counts from 0, the message from 1 as an editor does.
        const QString where = QStringLiteral("line %1: ").arg(n + 1);
        if (w[0] == u"node" && w.size() == 5) {
            // Word 1 is the name, word 2 the x position, word 4 the label. A second node of the
            // same name replaces the first.
            nodes.insert(w[1], {w[4], w[2].toDouble()});
        } else if (w[0] == u"link" && w.size() >= 4) {
            links.append({w[1], w[2], w[3]});
        } else if (w[0] == u"arrow" && w.size() >= 3 && (w[1] == u"=>" || w[1] == u"transition")) {
            // The first "=>" sets the border; further ones do not move it.
            if (!split)
                split = w[2].toDouble();
        } else if (w[0] == u"triangle" && (w.size() == 11 || w.size() == 12)) {
            // One optional name shifts the remaining words by one. With 11 words x is word 1 and
            // the last link kind word 10; with 12 they are words 2 and 11.
            const int at = w.size() - 10; // 1 unnamed, 2 named
            // The line index keeps unnamed triangles apart, and the control character keeps their
            // corners from clashing with ordinary node names.
            const QString name = at == 2 ? w[1] : QStringLiteral("\x01triangle%1").arg(n);
            const double x = w[at].toDouble();
            const double width = w[at + 2].toDouble();
            // All three corners get the x of the triangle's middle, so that it falls on one side
            // as a whole: x 100 and width 80 put each corner at 140, and an arrow at 120 cannot
            // cut its links.
            nodes.insert(name + QStringLiteral(".top"), {w[at + 4], x + width / 2});
            nodes.insert(name + QStringLiteral(".left"), {w[at + 5], x + width / 2});
            nodes.insert(name + QStringLiteral(".right"), {w[at + 6], x + width / 2});
            links.append({name + QStringLiteral(".top"), w[at + 7], name + QStringLiteral(".left")});
            links.append({name + QStringLiteral(".top"), w[at + 8], name + QStringLiteral(".right")});
            links.append({name + QStringLiteral(".left"), w[at + 9], name + QStringLiteral(".right")});
        } else if (w[0] == u"node" || w[0] == u"link" || w[0] == u"triangle") {
            // Reached when a known word has the wrong number of words after it. Lines that start
            // with other words are passed over without an error.
            scene.errors.append(where + QStringLiteral("unexpected form of ") + w[0]);
        }
    }
    scene.drawsModel = !nodes.isEmpty();
    if (!scene.drawsModel)
        return scene;
    if (!split) {
        scene.errors.append(QStringLiteral("no \"=>\" between the model before and after"));
        return scene;
    }
    // A node exactly at the arrow's x belongs to the model after.
    auto sideOf = [&](const Node &node) -> Model & { return node.x < *split ? scene.before : scene.after; };
    for (const Node &node : std::as_const(nodes)) {
        // One label may name several elements: "В1, В2" adds two.
        for (const QString &part : node.label.split(QStringLiteral(", ")))
            sideOf(node).elements.insert(textSymbol(part));
    }
    for (const Link &link : std::as_const(links)) {
        // Must come before the lookups below: operator[] on this QHash would insert an empty node
        // for an unknown name, and that insertion could also invalidate a reference already taken.
        if (!nodes.contains(link.from) || !nodes.contains(link.to)) {
            scene.errors.append(QStringLiteral("a link to an unknown node: ") + link.from + u' ' + link.to);
            continue;
        }
        const Node &from = nodes[link.from];
        const Node &to = nodes[link.to];
        if ((from.x < *split) != (to.x < *split))
            scene.errors.append(QStringLiteral("a link across \"=>\": ") + from.label + u' ' + to.label);
        // A link across the arrow is reported and still filed, on the side of the node it names
        // first.
        addLink(sideOf(from), textSymbol(from.label), link.kind, textSymbol(to.label));
    }
    return scene;
}

// Takes a symbol and a separator in turn. "П1 -> В2 -> В1, П2 -> В2" gives four elements and the
// links "П1 -> В2", "В2 -> В1" and "П2 -> В2"; the comma leaves no pending arrow, so В1 and П2 are
// not linked. On an error, what was read so far is kept.
Model readFormula(const QString &formula)
{
    Model model;
    static const QRegularExpression symbol(SymbolPattern);
    static const QRegularExpression arrow(QStringLiteral(" (<- ->|- ->|->|~>|<->) "));
    int at = 0;
    QString previous;
    QString pendingArrow;
    while (at < formula.size()) {
        // Anchored at the offset, since a plain search would skip over unreadable text to the next
        // symbol and hide the error.
        const auto s
            = symbol.match(formula, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!s.hasMatch()) {
            model.errors.append(QStringLiteral("not a symbol at \"") + formula.mid(at) + u'"');
            return model;
        }
        const QString element = s.captured();
        model.elements.insert(element);
        if (!pendingArrow.isEmpty())
            model.links.insert(linkText(previous, pendingArrow, element));
        previous = element;
        pendingArrow.clear();
        at = s.capturedEnd();
        if (at == formula.size())
            break;
        const auto a
            = arrow.match(formula, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (a.hasMatch()) {
            pendingArrow = a.captured(1);
            at = a.capturedEnd();
        } else if (formula.mid(at, 2) == u", ") {
            at += 2;
        } else {
            model.errors.append(QStringLiteral("neither an arrow nor \", \" at \"") + formula.mid(at) + u'"');
            return model;
        }
    }
    // An arrow with nothing after it is still pending here, and an empty formula never entered the
    // loop.
    if (!pendingArrow.isEmpty() || formula.isEmpty())
        model.errors.append(QStringLiteral("the formula ends without a symbol"));
    return model;
}

QSet<QString> symbolsIn(const QString &prose)
{
    // The letters around a match are checked so that the П of "Поле" is not taken for a symbol.
    static const QRegularExpression symbol(QStringLiteral("(?<![а-яА-Я])") + SymbolPattern
                                           + QStringLiteral("(?![а-яА-Я])"));
    QSet<QString> found;
    for (auto it = symbol.globalMatch(prose); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

bool findModel(const QString &line, const QString &formula, QString *comment)
{
    // A model starts a line's formula, follows "или", a dash or a comment,
    // and ends the line or gives way to prose: a bracket, a period, ", где",
    // " с использованием …".
    static const QStringList before{QStringLiteral(": "), QStringLiteral(" или "), QStringLiteral(" либо "),
                                    QStringLiteral("— "), QStringLiteral("; "),    QStringLiteral(") и ")};
    static const QStringList after{QStringLiteral(" ("),    QStringLiteral("."),      QStringLiteral(";"),
                                   QStringLiteral(" или "), QStringLiteral(" либо "), QStringLiteral(" — "),
                                   QStringLiteral(" с ")};
    static const QRegularExpression prose(QStringLiteral("^, [а-я]"));
    // The first occurrence may be part of a longer chain. For "П -> В1" in "Было: П -> В1 -> В2
    // или П -> В1" the first one is followed by " -> В2" and fails, the second follows " или " and
    // ends the line.
    for (qsizetype at = line.indexOf(formula); at >= 0; at = line.indexOf(formula, at + 1)) {
        const QString head = line.left(at);
        const QString tail = line.mid(at + formula.size());
        const bool starts
            = std::any_of(before.begin(), before.end(), [&](const QString &b) { return head.endsWith(b); });
        const bool ends = tail.isEmpty() || prose.match(tail).hasMatch()
            || std::any_of(after.begin(), after.end(), [&](const QString &a) { return tail.startsWith(a); });
        if (!starts || !ends)
            continue;
        // Cleared on success alone; when the function returns false the caller's string is
        // untouched.
        comment->clear();
        if (tail.startsWith(QStringLiteral(" ("))) {
            // Brackets are counted because a symbol may hold its own, as in " (П2(маг))", where
            // the first closing bracket is not the end. For " (В3)" depth returns to 0 at i = 4,
            // and mid(2, 2) is "В3". A bracket left open gives an empty comment.
            int depth = 0;
            for (qsizetype i = 1; i < tail.size(); ++i) {
                depth += tail[i] == u'(' ? 1 : tail[i] == u')' ? -1 : 0;
                if (depth == 0) {
                    *comment = tail.mid(2, i - 2);
                    break;
                }
            }
        }
        return true;
    }
    return false;
}

// An empty result means agreement. The errors lists of the two models are not looked at, so a
// caller has to check those itself.
QStringList differences(const Model &drawn, const Model &written, const QSet<QString> &named)
{
    QStringList found;
    for (const QString &link : written.links - drawn.links)
        found.append(QStringLiteral("not drawn: ") + link);
    for (const QString &link : drawn.links - written.links)
        found.append(QStringLiteral("drawn but not in the text: ") + link);
    for (const QString &element : written.elements - drawn.elements)
        found.append(QStringLiteral("no label ") + element);
    // Symbols in named excuse an extra label, but not an extra link between such labels.
    for (const QString &element : drawn.elements - written.elements - named)
        found.append(QStringLiteral("a label the text does not name: ") + element);
    // The order of a QSet is not fixed, so sorting keeps the messages the same from run to run.
    found.sort();
    return found;
}

} // namespace picture_model
