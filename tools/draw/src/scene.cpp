// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

// A '#' starts a comment when it begins a word and is followed by a blank or the
// line's end, so that colours such as #000080 stay usable as arguments.
QStringList tokenize(const QString &line, int lineNo)
{
    // Quotes count only at the start of a word, and there is no escape for a quote inside them.
    // For example, node a 10 20 "big box" # note gives five tokens, the last being big box without
    // its quotes. An empty pair of quotes still yields a token, an empty one, so it counts as an
    // argument.
    QStringList tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        if (line[i] == u'#' && (i + 1 == n || line[i + 1].isSpace()))
            break;
        if (line[i] == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            if (close < 0)
                throw Error(lineNo, QStringLiteral("unterminated quoted text"));
            tokens << line.mid(i + 1, close - i - 1);
            // Scanning resumes right after the closing quote, so text touching it becomes a
            // separate token.
            i = close + 1;
            continue;
        }
        qsizetype j = i;
        while (j < n && !line[j].isSpace())
            ++j;
        tokens << line.mid(i, j - i);
        i = j;
    }
    return tokens;
}

// What a kind word means for one connection. When present is false there is no link at all; when
// reversed is true the caller swaps the ends, so the scene itself stores only a kind and an order
// of ends.
struct Side {
    bool present = true;
    bool reversed = false;
    LinkKind kind = LinkKind::Plain;
};

// Returns nothing for an unknown word, which is different from '.' or 'none': those are known
// words whose Side has present set to false. Left-pointing signs share the kind of their
// right-pointing twins and differ only in reversed.
std::optional<Side> lookupSide(const QString &t)
{
    static const QHash<QString, Side> table = {
        {QStringLiteral("-"), {true, false, LinkKind::Plain}},
        {QStringLiteral("plain"), {true, false, LinkKind::Plain}},
        {QStringLiteral("->"), {true, false, LinkKind::Action}},
        {QStringLiteral("action"), {true, false, LinkKind::Action}},
        {QStringLiteral("<-"), {true, true, LinkKind::Action}},
        {QStringLiteral("-->"), {true, false, LinkKind::Insufficient}},
        {QStringLiteral("insufficient"), {true, false, LinkKind::Insufficient}},
        {QStringLiteral("<--"), {true, true, LinkKind::Insufficient}},
        {QStringLiteral("~>"), {true, false, LinkKind::Harmful}},
        {QStringLiteral("harmful"), {true, false, LinkKind::Harmful}},
        {QStringLiteral("<~"), {true, true, LinkKind::Harmful}},
        {QStringLiteral("<->"), {true, false, LinkKind::Interaction}},
        {QStringLiteral("interaction"), {true, false, LinkKind::Interaction}},
        {QStringLiteral("<-->"), {true, false, LinkKind::Needed}},
        {QStringLiteral("needed"), {true, false, LinkKind::Needed}},
        {QStringLiteral("=>"), {true, false, LinkKind::Transition}},
        {QStringLiteral("transition"), {true, false, LinkKind::Transition}},
        {QStringLiteral("<="), {true, true, LinkKind::Transition}},
        {QStringLiteral("."), {false, false, LinkKind::Plain}},
        {QStringLiteral("none"), {false, false, LinkKind::Plain}},
    };
    const auto it = table.constFind(t);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

// Turns the source into a Scene line by line. Each line is split into a command word and m_args,
// and command() picks the method that checks the arguments and either changes the scene's settings
// or the current style, or appends items. State carries over from line to line, so order matters:
// size comes first, style commands affect only later items, and nodes must exist before a link or
// mark names them. The first error throws and ends the parse.
class Parser {
public:
    explicit Parser(const QString &source) : m_lines(source.split(u'\n')) {}

    // Moves the finished scene out of the parser, so it is meant to be called once per Parser.
    Scene run()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            m_lineNo = i + 1;
            QString line = m_lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            m_args = tokenize(line, m_lineNo);
            // Blank lines and lines holding only a comment leave no tokens, and there is no
            // command to take.
            if (m_args.isEmpty())
                continue;
            m_command = m_args.takeFirst();
            command();
        }
        if (m_scene.size.isEmpty())
            throw Error(1, QStringLiteral("the picture has no 'size' command"));
        return std::move(m_scene);
    }

private:
    // Being noreturn, it lets value-returning methods such as filledArg() and runs() end in a call
    // to it without a return statement.
    [[noreturn]] void fail(const QString &message) const { throw Error(m_lineNo, message); }

    void command()
    {
        if (m_command == u"size") {
            // An empty size doubles as the "not given yet" marker; this works because accepted
            // sizes are at least 1 by 1.
            if (!m_scene.size.isEmpty())
                fail(QStringLiteral("'size' given twice"));
            expectCount(2, 2);
            const double w = number(0), h = number(1);
            // The comparison with floor rejects fractions such as 100.5 before the casts to int
            // below would silently cut them off.
            if (w < 1 || h < 1 || w > 4096 || h > 4096 || w != std::floor(w) || h != std::floor(h))
                fail(QStringLiteral("size must be two whole numbers from 1 to 4096"));
            m_scene.size = QSize(int(w), int(h));
            return;
        }
        if (m_scene.size.isEmpty())
            fail(QStringLiteral("'size' must be the first command"));

        if (m_command == u"background")
            background();
        else if (m_command == u"edge")
            edge();
        else if (m_command == u"color" || m_command == u"colour")
            colour();
        else if (m_command == u"gradient")
            gradient();
        else if (m_command == u"width")
            width();
        else if (m_command == u"font")
            font();
        else if (m_command == u"text")
            text();
        else if (m_command == u"node")
            node();
        else if (m_command == u"link")
            link();
        else if (m_command == u"arrow")
            arrow();
        else if (m_command == u"triangle")
            triangle();
        else if (m_command == u"mark")
            mark();
        else if (m_command == u"ellipse" || m_command == u"rect" || m_command == u"polygon" || m_command == u"path")
            shape();
        else
            fail(QStringLiteral("unknown command '%1'").arg(m_command));
    }

    // Both bounds are inclusive and count the arguments after the command word. Methods that call
    // it first may then index m_args directly up to min.
    void expectCount(qsizetype min, qsizetype max) const
    {
        if (m_args.size() < min || m_args.size() > max) {
            const QString wanted = min == max ? QString::number(min) : QStringLiteral("%1 to %2").arg(min).arg(max);
            fail(QStringLiteral("'%1' takes %2 arguments, %3 given").arg(m_command, wanted).arg(m_args.size()));
        }
    }

    // Index i may lie beyond the end: value() then gives an empty string, which fails to convert
    // and ends in an error instead of an invalid access.
    double number(qsizetype i) const
    {
        bool ok = false;
        const double v = m_args.value(i).toDouble(&ok);
        if (!ok || !std::isfinite(v))
            fail(QStringLiteral("'%1' is not a number").arg(m_args.value(i)));
        return v;
    }

    // Uses two consecutive arguments, i for x and i + 1 for y.
    QPointF point(qsizetype i) const { return {number(i), number(i + 1)}; }

    QColor colourArg(qsizetype i) const
    {
        const QColor c = QColor::fromString(m_args.value(i));
        if (!c.isValid())
            fail(QStringLiteral("'%1' is not a colour (use #rrggbb or a colour name)").arg(m_args.value(i)));
        return c;
    }

    // parseRuns knows nothing of line numbers, so its exception is turned here into an Error that
    // carries the current one.
    Runs runs(const QString &t) const
    {
        try {
            return parseRuns(t);
        } catch (const std::invalid_argument &e) {
            fail(QString::fromUtf8(e.what()));
        }
    }

    // Known words for "no link" are returned as well; the caller decides whether to refuse them,
    // as link() and arrow() do, or to leave the link out, as triangle() does through addLink().
    Side side(qsizetype i) const
    {
        const auto s = lookupSide(m_args.value(i));
        if (!s)
            fail(QStringLiteral("'%1' is not a kind of link (-, ->, -->, ~>, <->, <-->, =>, <-, <--, <~, <=, .)")
                     .arg(m_args.value(i)));
        return *s;
    }

    bool filledArg() const
    {
        if (m_args.value(0) == u"fill")
            return true;
        if (m_args.value(0) == u"outline")
            return false;
        fail(QStringLiteral("'%1' needs 'fill' or 'outline' first").arg(m_command));
    }

    // Every item gets its own copy of the current style, so later style commands leave it
    // untouched. Items are only ever appended, which keeps the indexes held in m_nodes, links and
    // marks valid.
    void add(decltype(Item::what) what) { m_scene.items.push_back(Item{m_lineNo, m_style, std::move(what)}); }

    void background()
    {
        // Two arguments are let through only for the sake of 'texture' with its optional colour;
        // the other branches narrow the count to one again.
        expectCount(1, 2);
        const QString kind = m_args[0];
        if (kind == u"texture") {
            m_scene.background = Scene::Background::Texture;
            m_scene.backgroundColour = m_args.size() > 1 ? colourArg(1) : QColor(180, 228, 242);
        } else if (kind == u"none") {
            expectCount(1, 1);
            m_scene.background = Scene::Background::None;
        } else {
            expectCount(1, 1);
            m_scene.background = Scene::Background::Colour;
            m_scene.backgroundColour = colourArg(0);
        }
    }

    void edge()
    {
        expectCount(1, 1);
        // 'none' must be tested before the argument is read as a colour. Each edge command
        // replaces the result of the previous one.
        if (m_args[0] == u"none")
            m_scene.edge.reset();
        else
            m_scene.edge = colourArg(0);
    }

    void colour()
    {
        expectCount(1, 1);
        m_style.color = colourArg(0);
        // Setting a colour also makes the fill solid in that colour, so it cancels an earlier
        // gradient. To have both, the gradient command has to come after the colour.
        m_style.fill = Fill{Fill::Kind::Solid, m_style.color, {}, {}, {}, 0};
    }

    void gradient()
    {
        // Replaces only the fill; m_style.color keeps its value. The form is chosen before
        // counting because the two take different arguments: linear X1 Y1 X2 Y2 and two colours,
        // radial X Y R and two colours.
        if (m_args.value(0) == u"linear") {
            expectCount(7, 7);
            m_style.fill = Fill{Fill::Kind::Linear, colourArg(5), colourArg(6), point(1), point(3), 0};
        } else if (m_args.value(0) == u"radial") {
            expectCount(6, 6);
            const double r = number(3);
            if (r <= 0)
                fail(QStringLiteral("the radius must be positive"));
            m_style.fill = Fill{Fill::Kind::Radial, colourArg(4), colourArg(5), point(1), {}, r};
        } else {
            fail(QStringLiteral("'gradient' needs 'linear' or 'radial' first"));
        }
    }

    void width()
    {
        expectCount(1, 1);
        const double w = number(0);
        if (w <= 0 || w > 50)
            fail(QStringLiteral("the width must be above 0 and at most 50"));
        m_style.width = w;
    }

    void font()
    {
        expectCount(1, 2);
        const double size = number(0);
        if (size < 4 || size > 200)
            fail(QStringLiteral("the font size must be from 4 to 200"));
        m_style.fontSize = size;
        // Bold does not carry over from an earlier font command: 'font 14 bold' followed by 'font
        // 12' gives regular text.
        m_style.bold = false;
        if (m_args.size() == 2) {
            if (m_args[1] != u"bold")
                fail(QStringLiteral("expected 'bold' after the font size"));
            m_style.bold = true;
        }
    }

    void text()
    {
        Text t;
        qsizetype first = 0;
        const QString a = m_args.value(0);
        // The alignment word is optional, and without it the text keeps the default of Text, which
        // is centred. The variable first then marks where X stands: 1 after an alignment word,
        // otherwise 0.
        if (a == u"left" || a == u"right" || a == u"center" || a == u"centre") {
            t.align = a == u"left" ? Qt::AlignLeft : a == u"right" ? Qt::AlignRight : Qt::AlignHCenter;
            first = 1;
        }
        if (m_args.size() < first + 3)
            fail(QStringLiteral("'text' needs [left|center|right] X Y TEXT"));
        t.baseline = point(first);
        // All remaining words form the text, joined by single blanks. Wider gaps survive only
        // inside quotes.
        t.runs = runs(m_args.mid(first + 2).join(u' '));
        add(t);
    }

    // Shared by node() and triangle(). An empty name makes a node that is drawn but cannot be
    // referred to by later commands.
    void defineNode(const QString &name, QPointF centre, const QString &label)
    {
        if (!name.isEmpty()) {
            if (m_nodes.contains(name))
                fail(QStringLiteral("node '%1' is already defined").arg(name));
            // The index is taken before add() below appends the item, so the current item count is
            // exactly the position the node will get. Nothing may be added between these two
            // steps.
            m_nodes.insert(name, m_scene.items.size());
        }
        add(Node{name, centre, runs(label)});
    }

    void node()
    {
        expectCount(4, 4);
        defineNode(m_args[0], point(1), m_args[3]);
    }

    // Finds only nodes defined on earlier lines, because the file is read once from top to bottom.
    std::size_t nodeIndex(const QString &name) const
    {
        const auto it = m_nodes.constFind(name);
        if (it == m_nodes.constEnd())
            fail(QStringLiteral("no node named '%1' before this line").arg(name));
        return *it;
    }

    // A side that is not present adds nothing and is not an error. For a reversed kind the ends
    // are swapped: 'link a <- b' is stored as an Action from b to a, the same as 'link b -> a'
    // would be.
    void addLink(std::size_t a, std::size_t b, Side s, double shift)
    {
        if (!s.present)
            return;
        if (a == b)
            fail(QStringLiteral("a link needs two different nodes"));
        if (s.reversed)
            std::swap(a, b);
        add(Link{a, b, s.kind, shift});
    }

    void link()
    {
        // The shift is optional but takes two words, so four arguments are never valid.
        if (m_args.size() != 3 && m_args.size() != 5)
            fail(QStringLiteral("'link' needs NAME KIND NAME [shift D]"));
        double shift = 0;
        if (m_args.size() == 5) {
            if (m_args[3] != u"shift")
                fail(QStringLiteral("expected 'shift' after the second node"));
            shift = number(4);
        }
        const Side s = side(1);
        if (!s.present)
            fail(QStringLiteral("a link cannot be of kind '%1'").arg(m_args[1]));
        const std::size_t from = nodeIndex(m_args[0]);
        const std::size_t to = nodeIndex(m_args[2]);
        addLink(from, to, s, shift);
    }

    void arrow()
    {
        // One kind plus pairs of coordinates makes an odd count, and 5 is the smallest with two
        // points.
        if (m_args.size() < 5 || m_args.size() % 2 == 0)
            fail(QStringLiteral("'arrow' needs KIND X1 Y1 X2 Y2 [X Y ...]"));
        Side s = side(0);
        if (!s.present)
            fail(QStringLiteral("an arrow cannot be of kind '%1'").arg(m_args[0]));
        Arrow a{s.kind, {}};
        for (qsizetype i = 1; i < m_args.size(); i += 2)
            a.points << point(i);
        // Reversing the list keeps the direction in the order of points: 'arrow <- 0 0 10 0' is
        // stored as (10,0), (0,0) with kind Action.
        if (s.reversed)
            std::reverse(a.points.begin(), a.points.end());
        add(a);
    }

    void mark()
    {
        static const QHash<QString, MarkStyle> styles = {
            {QStringLiteral("hatched"), MarkStyle::Hatched},     {QStringLiteral("porous"), MarkStyle::Porous},
            {QStringLiteral("pieces"), MarkStyle::Pieces},       {QStringLiteral("grains"), MarkStyle::Grains},
            {QStringLiteral("liquid"), MarkStyle::Liquid},       {QStringLiteral("striped"), MarkStyle::Striped},
            {QStringLiteral("pulses"), MarkStyle::Pulses},       {QStringLiteral("pauses"), MarkStyle::Pauses},
            {QStringLiteral("irregular"), MarkStyle::Irregular}, {QStringLiteral("words"), MarkStyle::Words},
        };
        if (m_args.size() < 2)
            fail(QStringLiteral("'mark' needs NODE STYLE [WORDS]"));
        const auto style = styles.constFind(m_args[1]);
        if (style == styles.constEnd())
            fail(QStringLiteral("'%1' is not a mark (hatched, porous, pieces, grains, liquid, striped, pulses, "
                                "pauses, irregular, words)")
                     .arg(m_args[1]));
        const std::size_t node = nodeIndex(m_args[0]);
        // A node may carry one mark. The marks already stored in the scene are searched, so no
        // separate record has to be kept in step.
        for (const Item &item : m_scene.items) {
            const auto *other = std::get_if<Mark>(&item.what);
            if (other && other->node == node)
                fail(QStringLiteral("node '%1' is already marked").arg(m_args[0]));
        }
        if (*style == MarkStyle::Words && m_args.size() < 3)
            fail(QStringLiteral("a 'words' mark needs its words"));
        // Words are optional for the other styles; without them the list stays empty, since
        // parseRuns would reject an empty text.
        add(Mark{node, *style, m_args.size() > 2 ? runs(m_args.mid(2).join(u' ')) : Runs()});
    }

    void triangle()
    {
        QString name;
        // Eleven arguments mean a leading name. Taking it off leaves the same ten positions for
        // both forms, so the indexes below need no offset.
        if (m_args.size() == 11) {
            name = m_args.takeFirst();
        }
        if (m_args.size() != 10)
            fail(QStringLiteral("'triangle' needs [NAME] X Y W H TOP LEFT RIGHT TOP-LEFT TOP-RIGHT LEFT-RIGHT"));
        const double x = number(0), y = number(1), w = number(2), h = number(3);
        // The kinds are read in the order top-left, top-right, left-right, which the addLink calls
        // below repeat.
        const Side sides[3] = {side(7), side(8), side(9)};
        // Corners of a triangle named T can be used later as T.top, T.left and T.right. Without a
        // name all three stay unnamed, and defineNode() does not register them.
        const auto corner = [&](const char *suffix) {
            return name.isEmpty() ? QString() : name + QLatin1Char('.') + QLatin1String(suffix);
        };
        // Each index is noted just before its node is appended, so the links also work for unnamed
        // corners, which nodeIndex() could not find.
        const std::size_t top = m_scene.items.size();
        // X and Y are the top left of the box around the node centres. With X 10, Y 20, W 40, H 30
        // the top is at (30,20), the left at (10,50) and the right at (50,50).
        defineNode(corner("top"), {x + w / 2, y}, m_args[4]);
        const std::size_t left = m_scene.items.size();
        defineNode(corner("left"), {x, y + h}, m_args[5]);
        const std::size_t right = m_scene.items.size();
        defineNode(corner("right"), {x + w, y + h}, m_args[6]);
        addLink(top, left, sides[0], 0);
        addLink(top, right, sides[1], 0);
        addLink(left, right, sides[2], 0);
    }

    void shape()
    {
        if (m_args.isEmpty())
            fail(QStringLiteral("'%1' needs 'fill' or 'outline' first").arg(m_command));
        const bool filled = filledArg();
        // With fill or outline removed, index 0 is the first number for every shape below.
        m_args.removeFirst();
        QPainterPath path;
        // Used in place of expectCount() because the leading word is already gone, and its message
        // shows the expected form instead of a count.
        const auto expect = [this](qsizetype min, qsizetype max, const char *form) {
            if (m_args.size() < min || m_args.size() > max)
                fail(QStringLiteral("'%1' needs fill|outline %2").arg(m_command, QLatin1String(form)));
        };
        if (m_command == u"ellipse") {
            expect(4, 4, "CX CY RX RY");
            path.addEllipse(point(0), number(2), number(3));
        } else if (m_command == u"rect") {
            expect(4, 5, "X Y W H [RADIUS]");
            const QRectF r(number(0), number(1), number(2), number(3));
            if (m_args.size() == 5)
                path.addRoundedRect(r, number(4), number(4));
            else
                path.addRect(r);
        } else if (m_command == u"polygon") {
            if (m_args.size() < 6 || m_args.size() % 2 != 0)
                fail(QStringLiteral("'polygon' needs fill|outline and at least three points X Y"));
            QPolygonF poly;
            for (qsizetype i = 0; i < m_args.size(); i += 2)
                poly << point(i);
            path.addPolygon(poly);
            // Closes the outline back to the first point, so the source need not repeat it.
            path.closeSubpath();
        } else {
            // Only 'path' gets here, as command() sends no other word to shape().
            path = svgPath();
        }
        add(Shape{path, filled});
    }

    // A small absolute subset of SVG path data: M, L, Q, C and Z, the letters and
    // numbers separated by blanks.
    QPainterPath svgPath() const
    {
        QPainterPath path;
        qsizetype i = 0;
        bool started = false;
        while (i < m_args.size()) {
            const QString op = m_args[i++];
            // Reads count numbers after the letter as points and moves i past them. The count is
            // checked first, so a letter short of numbers is named in the error. It is always
            // even: 2, 4 or 6.
            const auto take = [&](int count) {
                if (i + count > m_args.size())
                    fail(QStringLiteral("'%1' in a path needs %2 numbers").arg(op).arg(count));
                QList<QPointF> pts;
                for (int k = 0; k < count; k += 2)
                    pts << point(i + k);
                i += count;
                return pts;
            };
            if (op == u"M") {
                // M may occur again later and then starts another subpath in the same shape.
                path.moveTo(take(2)[0]);
                started = true;
                continue;
            }
            if (!started)
                fail(QStringLiteral("a path must begin with M"));
            if (op == u"L") {
                path.lineTo(take(2)[0]);
            } else if (op == u"Q") {
                const auto p = take(4);
                path.quadTo(p[0], p[1]);
            } else if (op == u"C") {
                const auto p = take(6);
                path.cubicTo(p[0], p[1], p[2]);
            } else if (op == u"Z") {
                path.closeSubpath();
            } else {
                // Every segment needs its own letter. In 'M 0 0 10 10' the third number is read as
                // a letter and rejected here.
                fail(QStringLiteral("'%1' is not a path letter (M, L, Q, C, Z)").arg(op));
            }
        }
        if (!started)
            fail(QStringLiteral("the path is empty"));
        return path;
    }

    QStringList m_lines;
    // Counted from 1; used in errors and copied into each item.
    int m_lineNo = 0;
    QString m_command;
    // Arguments of the current line without the command word; triangle() and shape() shorten it
    // further from the front.
    QStringList m_args;
    Style m_style;
    // Maps a node's name to its index in m_scene.items, not to its rank among nodes.
    QHash<QString, std::size_t> m_nodes;
    Scene m_scene;
};

} // namespace

Scene parse(const QString &source) { return Parser(source).run(); }

// Splits text into alternating normal and subscript runs: H_2O becomes H, a subscript 2, and O.
// After an underscore either digits or small letters are taken, not a mix, so a_b2 has only b as
// the subscript; a_{b2} lowers both.
Runs parseRuns(const QString &text)
{
    Runs runs;
    const auto append = [&runs](QChar c, bool sub) {
        // A new run starts only when the level changes, so neighbouring runs always differ in
        // level, and S_1_2 ends in the single subscript run 12.
        if (runs.isEmpty() || runs.last().subscript != sub)
            runs.append(Run{QString(), sub});
        runs.last().text += c;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a backslash directly before an underscore is an escape; elsewhere it is an ordinary
        // character.
        if (c == u'\\' && i + 1 < text.size() && text[i + 1] == u'_') {
            append(u'_', false);
            ++i;
        } else if (c != u'_') {
            append(c, false);
        } else if (i + 1 < text.size() && text[i + 1] == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 2);
            if (close < 0)
                throw std::invalid_argument("'_{' without its '}'");
            // Characters between the braces are taken literally, including underscores and
            // backslashes, so subscripts do not nest.
            for (qsizetype k = i + 2; k < close; ++k)
                append(text[k], true);
            // Leaves i on the closing brace, which the loop's own increment then steps over.
            i = close;
        } else if (i + 1 < text.size() && text[i + 1].isDigit()) {
            while (i + 1 < text.size() && text[i + 1].isDigit())
                append(text[++i], true);
        } else if (i + 1 < text.size() && text[i + 1].isLower()) {
            while (i + 1 < text.size() && text[i + 1].isLower())
                append(text[++i], true);
        } else {
            throw std::invalid_argument(
                "'_' must be followed by digits, small letters or {...}; write \\_ for an underscore");
        }
    }
    // Also catches text such as _{}, which is not empty itself but yields no characters. Callers
    // can count on at least one run.
    if (runs.isEmpty())
        throw std::invalid_argument("empty text");
    return runs;
}

} // namespace scene
