// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta::model {

// One element of a Su-Field model: a substance (В1, В2', Ф, В1(В3)), a
// substance with something attached outside ((В1 + В3)) or a field (П,
// П2(маг)). Elements are known by their notation without the words in
// parentheses, so "В2 (молоток)" and "В2" are the same element.
struct Element {
    enum class Kind { Substance, Group, Field };
    Kind kind = Kind::Substance;
    QString id; // the notation: "В1'", "Ф2", "В1(В3)", "(В1 + Ф)", "П2(маг)"
    QString note; // the words in parentheses after it, as written
    // A substance: its letter ('В' or 'Ф'), number (0 when none), primes and
    // what is inside it; a group: its members; a field: its number and kind
    // ("мех", "т" … empty when not said).
    QChar letter;
    int number = 0;
    int primes = 0;
    QStringList parts;
    QString fieldKind;

    bool isField() const { return kind == Kind::Field; }
    // Ferromagnetic: a Ф, or a Ф inside or attached.
    bool ferromagnetic() const;
    bool operator==(const Element &) const = default;
};

enum class LinkKind {
    Acts, // ->   a useful action that is enough
    Insufficient, // - ->  useful, but weak, inexact or poorly controlled
    Harmful, // ~>
    Interaction, // <->  both ways, existing
    Needed, // <- ->  an interaction that is needed; no field provides it yet
    Against, // против: the left field cancels the right one
};

// The sign as the notation writes it ("- ->"), and in words ("недостаточная").
QString linkSign(LinkKind kind);
QString linkWord(LinkKind kind);

struct Link {
    int from = 0; // indexes into Model::elements
    int to = 0;
    LinkKind kind = LinkKind::Acts;
    bool operator==(const Link &) const = default;
};

// A model: its elements in the order first written, and the links between
// them. Words outside the notation (after a colon, between the chains) are
// kept as remarks.
struct Model {
    QList<Element> elements;
    QList<Link> links;
    QStringList remarks;

    bool isEmpty() const { return elements.isEmpty(); }
    int indexOf(const QString &id) const;
    // "П(мех) -> В2 -> В1, В2 ~> В1": the chains again, without the words.
    QString toString() const;
    bool operator==(const Model &) const = default;
};

// "П2(маг) -> Ф": one link in the notation.
QString linkText(const Model &model, const Link &link);

} // namespace orvanta::model
