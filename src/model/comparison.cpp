// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/comparison.h"

#include <algorithm>

namespace orvanta::model {

namespace {

// Compares a student's model with the key and returns the differences as lines of text.
// compareWithKey wraps each model in a Side, whose `used` flags record the links already paired,
// and then runs four passes from the strictest rule to the loosest. Every pass works on the links
// the earlier ones left, so their order decides how a difference is worded. Links still unpaired
// are reported as missing or extra, and elements without links are compared last. sameElement is
// the one test of equality behind all the passes.
QStringList sorted(QStringList parts)
{
    // `parts` is a copy, so sorting it leaves the order in the model as the student or the key
    // wrote it.
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Whether the student's element stands for the key's: the same role, or a
// field of the same kind where the key names one.
bool sameElement(const Element &student, const Element &key)
{
    if (student.kind != key.kind)
        return false;
    switch (key.kind) {
    case Element::Kind::Field:
        // An open kind or a zero number on either side fits any value: П matches П(мех), but П(т)
        // does not match П(мех). Primes have no such open value and must be equal.
        return (key.fieldKind.isEmpty() || student.fieldKind.isEmpty() || key.fieldKind == student.fieldKind)
            && (key.number == 0 || student.number == 0 || key.number == student.number) && key.primes == student.primes;
    case Element::Kind::Group:
        // Sorted, so (В1 + В3) equals (В3 + В1).
        return sorted(key.parts) == sorted(student.parts);
    case Element::Kind::Substance:
        if (key.letter != student.letter || key.primes != student.primes || sorted(key.parts) != sorted(student.parts))
            return false;
        // Ф without a number fits Ф1 from either side, while Ф1 and Ф2 differ. For В the number
        // must be equal, zero included.
        return key.number == student.number || (key.letter == u'Ф' && (key.number == 0 || student.number == 0));
    }
    return false;
}

// Keeps a reference to the model, so the model must outlive it. `used[i]` belongs to `links[i]`.
struct Side {
    const Model &model;
    QList<bool> used;
    explicit Side(const Model &m) : model(m), used(m.links.size(), false) {}
    const Element &from(int i) const { return model.elements[model.links[i].from]; }
    const Element &to(int i) const { return model.elements[model.links[i].to]; }
    LinkKind kind(int i) const { return model.links[i].kind; }
    QString text(int i) const { return linkText(model, model.links[i]); }
};

} // namespace

QStringList compareWithKey(const Model &student, const Model &key)
{
    Side s(student);
    Side k(key);
    QStringList differences;

    // Pairs the links left, by what must agree; `say` words the pair.
    const auto pair = [&](auto agree, auto say) {
        // Greedy: each key link takes the first free student link that agrees, and both are then
        // closed to later passes.
        for (int i = 0; i < key.links.size(); ++i) {
            if (k.used[i])
                continue;
            for (int j = 0; j < student.links.size(); ++j) {
                if (s.used[j] || !agree(i, j))
                    continue;
                k.used[i] = s.used[j] = true;
                say(i, j);
                break;
            }
        }
    };
    const auto ends = [&](int i, int j) { return sameElement(s.from(j), k.from(i)) && sameElement(s.to(j), k.to(i)); };
    // Exact pairs go first and say nothing. Otherwise, with both П -> В1 and П ~> В1 in each
    // model, the next pass could pair the unlike ones and report a false difference.
    pair([&](int i, int j) { return ends(i, j) && s.kind(j) == k.kind(i); }, [](int, int) {});
    pair([&](int i, int j) { return ends(i, j); },
         [&](int i, int j) {
             differences
                 << QStringLiteral("в ключе связь %1 %2: %3").arg(s.text(j), linkWord(k.kind(i)), linkSign(k.kind(i)));
         });
    pair(
        [&](int i, int j) {
            // The kind must agree here, so a link that is both reversed and of another kind ends
            // up as one missing and one extra.
            return s.kind(j) == k.kind(i) && sameElement(s.from(j), k.to(i)) && sameElement(s.to(j), k.from(i));
        },
        [&](int i, int j) {
            differences << QStringLiteral("связь %1 направлена наоборот: в ключе %2").arg(s.text(j), k.text(i));
        });
    pair(
        [&](int i, int j) {
            // `!=` means that exactly one end differs. The kinds of element must still match at
            // both ends, so a field standing where the key has a substance is not worded as a
            // replacement.
            return s.kind(j) == k.kind(i) && (sameElement(s.from(j), k.from(i)) != sameElement(s.to(j), k.to(i)))
                && s.from(j).kind == k.from(i).kind && s.to(j).kind == k.to(i).kind;
        },
        [&](int i, int j) {
            const bool startDiffers = !sameElement(s.from(j), k.from(i));
            const Element &keyElement = startDiffers ? k.from(i) : k.to(i);
            const Element &studentElement = startDiffers ? s.from(j) : s.to(j);
            const QString what = keyElement.isField() ? QStringLiteral("поле") : QStringLiteral("вещество");
            differences << QStringLiteral("в ключе %1 %2, а в модели %3 (связь %4)")
                               .arg(what, keyElement.id, studentElement.id, k.text(i));
        });
    for (int i = 0; i < key.links.size(); ++i) {
        if (!k.used[i])
            differences << QStringLiteral("в модели нет связи %1").arg(k.text(i));
    }
    for (int j = 0; j < student.links.size(); ++j) {
        if (!s.used[j])
            differences << QStringLiteral("в ключе нет связи %1").arg(s.text(j));
    }

    // Elements standing alone, without links.
    const auto linked = [](const Model &m, int e) {
        return std::any_of(m.links.begin(), m.links.end(), [e](const Link &l) { return l.from == e || l.to == e; });
    };
    // `asKey` says that `m` is the key, so `e` is then the student's element.
    const auto present = [](const Model &m, const Element &e, bool asKey) {
        return std::any_of(m.elements.begin(), m.elements.end(),
                           [&](const Element &x) { return asKey ? sameElement(e, x) : sameElement(x, e); });
    };
    for (int e = 0; e < key.elements.size(); ++e) {
        // Linked elements are already covered by the link messages. A lone key element counts as
        // present even if the student's has links.
        if (!linked(key, e) && !present(student, key.elements[e], false))
            differences << QStringLiteral("в модели нет %1").arg(key.elements[e].id);
    }
    for (int e = 0; e < student.elements.size(); ++e) {
        if (!linked(student, e) && !present(key, student.elements[e], true))
            differences << QStringLiteral("в ключе нет %1").arg(student.elements[e].id);
    }
    return differences;
}

} // namespace orvanta::model
