// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/standard_models.h"

#include "model/comparison.h"
#include "model/facts.h"
#include "model/notation.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvanta::model {

// Turns a standard's description into models, ranks standards against a student's model, and tests
// whether a student's change does what a standard's does. What standardModelOf reads feeds both
// later steps: suggestStandards scores the student against beforeAlternatives, while checkChange
// works from the first «Было» and the «Стало». Both reduce models to facts through factsOf, so
// structure counts more than wording. A standard without a readable model keeps those fields
// empty, which yields neither a suggestion nor a complaint.
StandardModel standardModelOf(const QStringList &lines)
{
    StandardModel standard;
    if (!lines.isEmpty()) {
        // The number needs at least one dot: "1.2.1. Название." gives "1.2.1" and "Название",
        // while "1. Название" does not match and leaves both fields empty.
        static const QRegularExpression header(QStringLiteral(R"(^(\d+(?:\.\d+)+)\.?\s+(.*)$)"));
        const QRegularExpressionMatch m = header.match(lines.first().trimmed());
        if (m.hasMatch()) {
            standard.number = m.captured(1);
            standard.title = m.captured(2).trimmed();
            if (standard.title.endsWith(u'.'))
                standard.title.chop(1);
        }
    }
    // The heading must be a line of exactly this text, as indexOf compares whole untrimmed
    // strings. Without it the number and title are still returned.
    const qsizetype section = lines.indexOf(QStringLiteral("Модель."));
    if (section < 0)
        return standard;
    // The section ends at a blank line or at «Пример», so that models in the examples are not
    // taken for the standard's own.
    for (qsizetype i = section + 1; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i) {
        if (lines[i].startsWith(QStringLiteral("Пример")))
            break;
        for (const ModelText &found : findModels(lines[i])) {
            QList<Model> models;
            for (const QString &alternative : alternatives(found.text)) {
                // Alternatives that fail to read or hold no elements are dropped, so
                // models.first() is the first readable one, not always the first written.
                const ModelRead read = readModel(alternative);
                if (read.ok() && !read.model.isEmpty())
                    models << read.model;
            }
            // Leaves the slot open for a later «Было» or «Стало», and keeps first() from being
            // called on an empty list.
            if (models.isEmpty())
                continue;
            if (found.after && !standard.after) {
                standard.after = models.first();
            } else if (!found.after && !standard.before) {
                standard.before = models.first();
                standard.beforeAlternatives = models;
            }
        }
    }
    return standard;
}

namespace {

// Sums the agreement of two sets of facts and appends a reason for matches worth naming; the sum
// can be negative. Two incomplete models that both have a harmful link, the same counts, no shared
// field kind and no other flag get 1 + 4 + 1 = 6.
int score(const Facts &student, const Facts &key, QStringList &reasons)
{
    int points = 0;
    // A shared fact earns its weight and a mismatch costs `miss`, whichever side has the fact.
    // Shared absence earns a point only when `no` has text; otherwise any two plain models would
    // score for features neither has.
    const auto agree = [&](bool s, bool k, int weight, int miss, const QString &yes, const QString &no) {
        if (s == k) {
            points += s ? weight : (no.isEmpty() ? 0 : 1);
            if (s && !yes.isEmpty())
                reasons << yes;
            else if (!s && !no.isEmpty())
                reasons << no;
        } else {
            points -= miss;
        }
    };
    agree(student.complete, key.complete, 3, 3, QStringLiteral("полный веполь"), QStringLiteral("неполный веполь"));
    agree(student.harmful, key.harmful, 4, 3, QStringLiteral("вредная связь"), QString());
    agree(student.insufficient, key.insufficient, 2, 1, QStringLiteral("недостаточное действие"), QString());
    agree(student.ferromagnetic, key.ferromagnetic, 4, 2, QStringLiteral("ферромагнитное вещество"), QString());
    agree(student.measuring, key.measuring, 3, 2, QStringLiteral("выходное поле: измерение"), QString());
    agree(student.needed, key.needed, 2, 1, QStringLiteral("нужно взаимодействие без поля"), QString());
    QStringList common;
    for (const QString &kind : student.fieldKinds) {
        if (key.fieldKinds.contains(kind))
            common << QStringLiteral("П(%1)").arg(kind);
    }
    // One point however many kinds are shared; the kinds themselves are listed in a single reason.
    if (!common.isEmpty()) {
        points += 1;
        reasons << QStringLiteral("поле %1").arg(common.join(QStringLiteral(", ")));
    }
    if (student.fields == key.fields && student.substances == key.substances)
        points += 1;
    return points;
}

} // namespace

QList<Suggestion> suggestStandards(const Model &student, const QList<StandardModel> &standards, int limit,
                                   std::optional<bool> measurement)
{
    const Facts facts = factsOf(student);
    QList<Suggestion> suggestions;
    for (const StandardModel &standard : standards) {
        std::optional<Suggestion> best;
        for (const Model &before : standard.beforeAlternatives) {
            Suggestion s{standard.number, standard.title, 0, {}, false};
            s.score = score(facts, factsOf(before), s.reasons);
            // The very model of the standard, in other words or order.
            const qsizetype differences = compareWithKey(student, before).size();
            // Added on top of the facts, so an identical model outranks one that merely has the
            // same features. One or two differences still earn a point, but no reason is shown for
            // it.
            if (differences == 0) {
                s.score += 3;
                s.reasons.prepend(QStringLiteral("та же модель"));
            } else if (differences <= 2) {
                s.score += 1;
            }
            // The strict comparison keeps the earlier alternative on a tie. Scores of alternatives
            // are not added up, so a standard with many of them gains no advantage.
            if (!best || s.score > best->score)
                best = s;
        }
        if (!best)
            continue;
        const bool measuring = standard.number.startsWith(QStringLiteral("4."));
        // A given answer moves every standard: with `false`, class 4 loses 6 and the others gain
        // 2; with `true`, the reverse. Without an answer, class 4 loses 2 unless the student's
        // model itself shows measuring.
        if (measurement)
            best->score += measuring == *measurement ? 2 : -6;
        else if (measuring && !facts.measuring)
            best->score -= 2;
        // Tested after the adjustment above, so the measurement answer can bring a standard in or
        // push it out.
        if (best->score > 0)
            suggestions << *best;
    }
    // Compares numbers part by part as integers, so "1.2.9" comes before "1.2.10", which plain
    // text order would reverse.
    const auto version = [](const QString &number) {
        QList<int> parts;
        for (const QString &part : number.split(u'.'))
            parts << part.toInt();
        return parts;
    };
    std::stable_sort(suggestions.begin(), suggestions.end(), [&](const Suggestion &a, const Suggestion &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return version(a.number) < version(b.number);
    });
    if (suggestions.size() > limit)
        suggestions.resize(limit);
    return suggestions;
}

namespace {

// What a change does, by structure.
struct Change {
    bool newSubstance = false;
    bool newField = false;
    bool harmRemoved = false;
    bool becameComplete = false;
    bool becameFerromagnetic = false;
    bool additiveInside = false; // В1(В3)
    bool attachedOutside = false; // (В1 + В3)
    bool insufficiencyRemoved = false;
    bool counterField = false;
};

// Looks either at fields or at substances and groups, as `fields` says. Ferromagnetic elements are
// left out of the substances because changeOf tracks them in becameFerromagnetic.
bool hasNew(const Model &before, const Model &after, bool fields)
{
    return std::any_of(after.elements.begin(), after.elements.end(), [&](const Element &e) {
        if (e.isField() != fields || (!fields && e.ferromagnetic()))
            return false;
        // A group is judged by its members: (В1 + В3) after a lone В1 is new because of В3, not
        // because the group's own id is unknown.
        const QStringList ids = e.kind == Element::Kind::Group ? e.parts : QStringList{e.id};
        return std::any_of(ids.begin(), ids.end(), [&](const QString &id) {
            // A substance counts as new unless it, or the substance it was
            // made from by a prime, stood in «Было».
            QString base = id;
            while (base.endsWith(u'\''))
                base.chop(1);
            // The last test finds ids that stood inside an element or a group of «Было», so a В3
            // taken out of В1(В3) is not new.
            return before.indexOf(id) < 0 && before.indexOf(base) < 0
                && !std::any_of(before.elements.begin(), before.elements.end(),
                                [&](const Element &b) { return b.parts.contains(id); });
        });
    });
}

// checkChange runs this on the standard's pair and on the student's pair, so both changes are
// measured by the same rules.
Change changeOf(const Model &before, const Model &after)
{
    const Facts was = factsOf(before);
    const Facts is = factsOf(after);
    const auto count = [](const Model &m, LinkKind kind) {
        return std::count_if(m.links.begin(), m.links.end(), [kind](const Link &l) { return l.kind == kind; });
    };
    const auto any = [](const Model &m, auto test) { return std::any_of(m.elements.begin(), m.elements.end(), test); };
    Change c;
    c.newSubstance = hasNew(before, after, false);
    c.newField = hasNew(before, after, true) && is.fields > 0;
    // A harmful link of «Было» that «Стало» no longer has, between the same
    // two elements (1.2.3 turns it onto another substance).
    c.harmRemoved = std::any_of(before.links.begin(), before.links.end(), [&](const Link &l) {
        if (l.kind != LinkKind::Harmful)
            return false;
        // Links are compared as text because their indexes point into each model's own element
        // list and mean nothing across the two.
        const QString text = linkText(before, l);
        return !std::any_of(after.links.begin(), after.links.end(),
                            [&](const Link &a) { return a.kind == LinkKind::Harmful && linkText(after, a) == text; });
    });
    c.becameComplete = !was.complete && is.complete;
    c.becameFerromagnetic = !was.ferromagnetic && is.ferromagnetic;
    const auto inside = [](const Element &e) { return e.kind == Element::Kind::Substance && !e.parts.isEmpty(); };
    const auto outside = [](const Element &e) { return e.kind == Element::Kind::Group; };
    // Set only when «Было» had no such element at all; a second additive beside an existing one
    // does not count.
    c.additiveInside = !any(before, inside) && any(after, inside);
    c.attachedOutside = !any(before, outside) && any(after, outside);
    c.insufficiencyRemoved = was.insufficient && !is.insufficient;
    c.counterField = count(after, LinkKind::Against) > count(before, LinkKind::Against);
    return c;
}

} // namespace

QStringList checkChange(const Model &before, const Model &after, const StandardModel &standard)
{
    if (!standard.before || !standard.after)
        return {};
    const Change wanted = changeOf(*standard.before, *standard.after);
    const Change made = changeOf(before, after);
    const QString n = standard.number;
    QStringList missing;
    // Works one way: what the standard does and the student does not is reported, while extra
    // changes by the student pass silently.
    const auto need = [&](bool want, bool got, const QString &text) {
        if (want && !got)
            missing << text.arg(n);
    };
    // A complete «Стало» is enough here, even if the student's «Было» was complete already and
    // nothing became complete.
    need(wanted.becameComplete, made.becameComplete || factsOf(after).complete,
         QStringLiteral("%1 достраивает веполь, а «Стало» — неполный веполь"));
    need(wanted.newSubstance, made.newSubstance, QStringLiteral("%1 вводит новое вещество, а в «Стало» его нет"));
    need(wanted.newField, made.newField, QStringLiteral("%1 вводит новое поле, а в «Стало» его нет"));
    need(wanted.harmRemoved, made.harmRemoved, QStringLiteral("%1 устраняет вредную связь, а в «Стало» она осталась"));
    need(wanted.becameFerromagnetic, made.becameFerromagnetic,
         QStringLiteral("%1 переходит к ферромагнитному веществу, а в «Стало» нет Ф"));
    need(wanted.additiveInside, made.additiveInside,
         QStringLiteral("%1 вводит добавку внутрь вещества, как В1(В3), а в «Стало» ее нет"));
    need(wanted.attachedOutside, made.attachedOutside,
         QStringLiteral("%1 присоединяет добавку снаружи, как (В1 + В3), а в «Стало» ее нет"));
    need(wanted.insufficiencyRemoved, made.insufficiencyRemoved,
         QStringLiteral("%1 делает действие достаточным, а в «Стало» осталась связь «- ->»"));
    need(wanted.counterField, made.counterField,
         QStringLiteral("%1 вводит встречное поле («против»), а в «Стало» его нет"));
    return missing;
}

} // namespace orvanta::model
