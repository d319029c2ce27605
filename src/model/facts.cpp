// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/facts.h"

namespace orvanta::model {

namespace {

// Works out from a model what it says about completeness, harm and ferromagnetic substances, and
// holds a given answer against that. factsOf passes over the elements, then over the links, and
// then asks triangle() for the shape that makes a Su-Field complete; carries() keeps needed and
// counteracting links out of that search. The results land in one Facts value, from which
// modelAnswer picks the flag and reason for a question. disagreement builds on modelAnswer and
// stays empty when there is nothing to object to.
bool carries(LinkKind kind) { return kind != LinkKind::Needed && kind != LinkKind::Against; }

// A field acting on one substance through another, or a substance acting
// on another through the field it makes: the triangle of a complete
// Su-Field. The names of the three, or empty.
QString triangle(const Model &m)
{
    // Tries every pair of links where the second starts at the element the first ends at. The
    // first pair that fits gives the names.
    for (const Link &a : m.links) {
        if (!carries(a.kind))
            continue;
        for (const Link &b : m.links) {
            // The last test drops a way that returns to its start, such as В2 -> П -> В2, which
            // has only two elements.
            if (!carries(b.kind) || a.to != b.from || a.from == b.to)
                continue;
            const Element &first = m.elements[a.from];
            const Element &middle = m.elements[a.to];
            const Element &last = m.elements[b.to];
            // П -> В2 -> В1: the field reaches В1 through В2.
            if (first.isField() && !middle.isField() && !last.isField())
                return QStringLiteral("поле %1 действует через %2 на %3").arg(first.id, middle.id, last.id);
            // В2 -> П -> В1. The placeholders stand in another order than the arguments: %3 is the
            // last element, %2 the field.
            if (!first.isField() && middle.isField() && !last.isField())
                return QStringLiteral("%1 действует на %3 через поле %2").arg(first.id, middle.id, last.id);
        }
    }
    return {};
}

} // namespace

Facts factsOf(const Model &m)
{
    Facts f;
    QStringList ferro;
    for (const Element &e : m.elements) {
        if (e.isField()) {
            ++f.fields;
            if (!e.fieldKind.isEmpty() && !f.fieldKinds.contains(e.fieldKind))
                f.fieldKinds << e.fieldKind;
        } else {
            // A group counts by its parts, so (В1 + В3) adds two.
            f.substances += e.kind == Element::Kind::Group ? int(e.parts.size()) : 1;
            if (e.ferromagnetic())
                ferro << e.id;
        }
    }
    QString harm;
    QString needed;
    for (const Link &l : m.links) {
        // The reason quotes the first harmful link; later ones change nothing.
        if (l.kind == LinkKind::Harmful && harm.isEmpty())
            harm = linkText(m, l);
        f.insufficient = f.insufficient || l.kind == LinkKind::Insufficient;
        if (l.kind == LinkKind::Needed && needed.isEmpty())
            needed = linkText(m, l);
        // A field that a substance makes and that acts on nothing in the
        // model goes out of it: the model measures.
        if (m.elements[l.to].isField() && !m.elements[l.from].isField()) {
            // В1 -> П alone sets `measuring`; adding П -> В2 makes the field go onward. One field
            // that goes out is enough, whatever the others do.
            bool onward = false;
            for (const Link &next : m.links)
                onward = onward || next.from == l.to;
            f.measuring = f.measuring || !onward;
        }
    }
    f.harmful = !harm.isEmpty();
    f.needed = !needed.isEmpty();
    f.ferromagnetic = !ferro.isEmpty();

    const QString shape = triangle(m);
    f.complete = !shape.isEmpty();
    // The order matters: a needed interaction must be tested before the plain lack of a field,
    // since both have `fields == 0`. The count of substances is reached only when there is a
    // field.
    if (f.complete)
        f.completeReason = QStringLiteral("В модели %1: веполь полный").arg(shape);
    else if (f.fields == 0 && !needed.isEmpty())
        f.completeReason = QStringLiteral("Взаимодействие %1 нужно, но поля нет: веполь неполный").arg(needed);
    else if (f.fields == 0)
        f.completeReason = QStringLiteral("В модели нет поля: веполь неполный");
    else if (f.substances < 2)
        f.completeReason = QStringLiteral("В модели одно вещество, инструмента нет: веполь неполный");
    else
        f.completeReason = QStringLiteral("Поле не действует через одно вещество на другое: веполь неполный");
    f.harmfulReason
        = f.harmful ? QStringLiteral("Связь %1 вредная").arg(harm) : QStringLiteral("Вредных связей (~>) в модели нет");
    f.ferromagneticReason = f.ferromagnetic
        ? QStringLiteral("%1 — ферромагнитное вещество").arg(ferro.join(QStringLiteral(", ")))
        : QStringLiteral("Ферромагнитных веществ (Ф) в модели нет");
    return f;
}

std::optional<ModelAnswer> modelAnswer(const Facts &facts, int question)
{
    switch (question) {
    case CompletenessQuestion:
        return ModelAnswer{facts.complete, facts.completeReason};
    case HarmQuestion:
        return ModelAnswer{facts.harmful, facts.harmfulReason};
    case FerromagneticQuestion:
        return ModelAnswer{facts.ferromagnetic, facts.ferromagneticReason};
    // MeasurementQuestion also comes here, so disagreement() says nothing about it.
    default:
        return std::nullopt;
    }
}

QString disagreement(const Facts &facts, int question, bool answered)
{
    const std::optional<ModelAnswer> said = modelAnswer(facts, question);
    if (!said || said->yes == answered)
        return {};
    // Both strings go in with one arg() call, so a percent sign inside the reason is not taken for
    // a placeholder.
    return QStringLiteral("Ответ «%1» расходится с моделью: %2.")
        .arg(answered ? QStringLiteral("Да") : QStringLiteral("Нет"), said->reason);
}

} // namespace orvanta::model
