// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/standards_map.h"

#include "questionnaire/word_wrap.h"
#include "reference/reference_pack.h"

#include <QFile>
#include <QSet>

namespace orvanta {

namespace {

// Reads a line-based description of a map of the standards and writes it out as a Graphviz graph.
// The parser hangs each group on the class read last and fills it with the catalogue rows whose
// code has the group's number; it notes faults and carries on, and at the end looks for catalogue
// groups that never appeared. The writer draws classes and groups as nested clusters of boxes and
// adds the ladders as arrows. Entries are positions in catalogueCodes(), so both halves depend on
// the same catalogue order.
QString groupOfCode(const QString &code) { return code.section(u'.', 0, 1); }

// The code a map box stands for: the ways 5.1.1.1 to 5.1.1.9 are one
// standard, 5.1.1.
QString mapCodeOf(const QString &code) { return code.count(u'.') == 3 ? code.section(u'.', 0, 2) : code; }

// Backslashes are left as they are, because the \n breaks put in by wrapped() must reach Graphviz
// intact.
QString quoted(QString text)
{
    text.replace(u'"', QStringLiteral("\\\""));
    return u'"' + text + u'"';
}

// A title in lines of about `width` characters, as Graphviz writes breaks.
QString wrapped(const QString &title, qsizetype width) { return wrapWords(title, width).join(QStringLiteral("\\n")); }

} // namespace

StandardsMap parseStandardsMap(const QString &data)
{
    StandardsMap map;
    const QStringList codes = catalogueCodes();
    QSet<QString> groupsInData;
    const QStringList lines = data.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Fields are parted by exactly one space: "group 1.2 Some title" gives the kind, 1.2 and
        // the title, while a second space after the kind would give an empty number.
        const QString kind = line.section(u' ', 0, 0);
        const QString number = line.section(u' ', 1, 1);
        const QString rest = line.section(u' ', 2).trimmed();
        const QString where = QStringLiteral("line %1: ").arg(n + 1);
        if (kind == u"class") {
            map.classes.append({number, rest, {}});
        } else if (kind == u"group") {
            // The group is appended to the last class, so "group 2.1" under class 1 is refused.
            // The test for no classes comes first because last() needs an element.
            if (map.classes.isEmpty() || number.section(u'.', 0, 0) != map.classes.last().number) {
                map.faults.append(where + QStringLiteral("group %1 outside its class").arg(number));
                continue;
            }
            MapGroup group{number, rest, {}};
            for (int entry = 0; entry < codes.size(); ++entry) {
                if (groupOfCode(codes.at(entry)) == number)
                    group.entries.append(entry);
            }
            if (group.entries.isEmpty())
                map.faults.append(where + QStringLiteral("group %1 has no standard in the catalogue").arg(number));
            // Reached only by groups that passed the class check; a refused group that the
            // catalogue has is therefore reported again at the end as not on the map.
            groupsInData.insert(number);
            map.classes.last().groups.append(group);
        } else if (kind == u"ladder") {
            const QStringList steps = line.section(u' ', 1).split(u' ', Qt::SkipEmptyParts);
            for (const QString &step : steps) {
                if (!codes.contains(step))
                    map.faults.append(where + QStringLiteral("%1 is no standard of the catalogue").arg(step));
            }
            if (steps.size() < 2)
                map.faults.append(where + QStringLiteral("a ladder needs two steps"));
            // A ladder is stored even when its steps raised faults, so the fault list has to be
            // consulted to learn of them.
            map.ladders.append(steps);
        } else {
            map.faults.append(where + QStringLiteral("not understood: %1").arg(line));
        }
    }
    // Many codes share a group, so the groups already reported are remembered and each is named
    // once.
    QSet<QString> missing;
    for (const QString &code : codes) {
        const QString group = groupOfCode(code);
        if (!groupsInData.contains(group) && !missing.contains(group)) {
            missing.insert(group);
            map.faults.append(QStringLiteral("group %1 of the catalogue is not on the map").arg(group));
        }
    }
    return map;
}

QString standardsMapData()
{
    QFile file(QStringLiteral(":/reference/standards_map.txt"));
    // An empty result parses to a map without classes and one fault for each group of the
    // catalogue.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString standardsMapDot(const StandardsMap &map)
{
    const QStringList codes = catalogueCodes();
    QStringList dot;
    dot << QStringLiteral("digraph standards {")
        << QStringLiteral("  graph [rankdir=LR, nodesep=0.12, ranksep=0.25, fontname=\"DejaVu Sans\", fontsize=13, "
                          "labeljust=l, newrank=true, bgcolor=white];")
        << QStringLiteral("  node [shape=box, style=\"rounded,filled\", fillcolor=\"#f4f1ff\", color=\"#6a5acd\", "
                          "fontname=\"DejaVu Sans\", fontsize=10, width=1.9, height=0.5, fixedsize=false];")
        << QStringLiteral("  edge [color=\"#c0392b\", penwidth=2, arrowsize=0.7];");
    // Graphviz stacks the clusters of a left-to-right graph from the
    // bottom: the last written comes first.
    for (auto c = map.classes.crbegin(); c != map.classes.crend(); ++c) {
        const MapClass &mapClass = *c;
        dot << QStringLiteral("  subgraph cluster_%1 {").arg(mapClass.number)
            << QStringLiteral("    label=%1; style=filled; fillcolor=\"#fafafa\"; color=\"#888888\"; fontsize=14;")
                   .arg(quoted(QStringLiteral("Класс %1. %2").arg(mapClass.number, mapClass.title)));
        for (const MapGroup &group : mapClass.groups) {
            // An unquoted Graphviz name cannot mix letters and points, so 1.1 becomes cluster_1_1.
            // The "cluster" prefix is what makes Graphviz draw the subgraph as a frame.
            const QString id = QString(group.number).replace(u'.', u'_');
            dot << QStringLiteral("    subgraph cluster_%1 {").arg(id)
                << QStringLiteral("      label=%1; style=filled; fillcolor=white; color=\"#bbbbbb\"; fontsize=11;")
                       .arg(quoted(wrapped(QStringLiteral("%1. %2").arg(group.number, group.title), 40)));
            QString previous;
            for (int entry : group.entries) {
                const QString code = codes.at(entry);
                const QString boxCode = mapCodeOf(code);
                if (boxCode == previous)
                    continue;
                // The codes differ just for a four-part number, where the title of the first way
                // would not describe the shared box.
                const QString title = boxCode == code ? titleOfEntry(entry)
                                                      : QStringLiteral("Обходные пути введения веществ (9 приемов)");
                dot << QStringLiteral("      %1 [label=%2, URL=%3, tooltip=%4];")
                           .arg(quoted(boxCode), quoted(boxCode + QStringLiteral("\\n") + wrapped(title, 26)),
                                quoted(QStringLiteral("standard:") + code),
                                quoted(boxCode + QStringLiteral(" ") + title));
                // Each group's standards in a row, one after another.
                if (!previous.isEmpty())
                    dot << QStringLiteral("      %1 -> %2 [style=invis, weight=10];")
                               .arg(quoted(previous), quoted(boxCode));
                previous = boxCode;
            }
            dot << QStringLiteral("    }");
        }
        dot << QStringLiteral("  }");
    }
    for (const QStringList &ladder : map.ladders) {
        // Starting at 1 pairs each step with the one before it: three steps give two arrows, and a
        // single step gives none.
        for (int i = 1; i < ladder.size(); ++i) {
            // With constraint=false an arrow between groups has no say in the ranks, so it does
            // not push boxes of one group sideways to suit another.
            const bool sameGroup = groupOfCode(ladder.at(i - 1)) == groupOfCode(ladder.at(i));
            dot << QStringLiteral("  %1 -> %2 [constraint=%3];")
                       .arg(quoted(ladder.at(i - 1)), quoted(ladder.at(i)),
                            sameGroup ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }
    dot << QStringLiteral("}");
    return dot.join(u'\n') + u'\n';
}

} // namespace orvanta
