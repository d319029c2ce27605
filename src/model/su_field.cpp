// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/su_field.h"

namespace orvanta::model {

// Answers questions about a parsed model and writes it back in the notation. Links hold indexes
// into their model's element list, so linkText and toString work only with links whose indexes are
// valid in that same model. linkSign supplies the signs for both, and linkText also starts each
// chain in toString.
bool Element::ferromagnetic() const
{
    if (letter == u'Ф')
        return true;
    for (const QString &part : parts) {
        if (part.startsWith(u'Ф'))
            return true;
    }
    return false;
}

QString linkSign(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Acts:
        return QStringLiteral("->");
    case LinkKind::Insufficient:
        return QStringLiteral("- ->");
    case LinkKind::Harmful:
        return QStringLiteral("~>");
    case LinkKind::Interaction:
        return QStringLiteral("<->");
    case LinkKind::Needed:
        return QStringLiteral("<- ->");
    case LinkKind::Against:
        return QStringLiteral("против");
    }
    return {};
}

QString linkWord(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Acts:
        return QStringLiteral("достаточная");
    case LinkKind::Insufficient:
        return QStringLiteral("недостаточная");
    case LinkKind::Harmful:
        return QStringLiteral("вредная");
    case LinkKind::Interaction:
        return QStringLiteral("взаимодействие");
    case LinkKind::Needed:
        return QStringLiteral("нужное взаимодействие без поля");
    case LinkKind::Against:
        return QStringLiteral("встречное поле");
    }
    return {};
}

// Matches the whole notation, so "В1" does not find "В1(В3)"; -1 means absent.
int Model::indexOf(const QString &id) const
{
    for (int i = 0; i < elements.size(); ++i) {
        if (elements[i].id == id)
            return i;
    }
    return -1;
}

QString linkText(const Model &model, const Link &link)
{
    return model.elements[link.from].id + u' ' + linkSign(link.kind) + u' ' + model.elements[link.to].id;
}

QString Model::toString() const
{
    // Links are printed as chains: a link whose start is the end of the one
    // before goes on the same chain. Elements without links stand alone.
    QStringList items;
    QString chain;
    // No valid index equals -1, so the first link always opens a chain.
    int end = -1;
    QList<bool> linked(elements.size(), false);
    for (const Link &link : links) {
        linked[link.from] = linked[link.to] = true;
        // Only the link just before is considered, so list order shapes the output: П -> В2, В2 ->
        // В1, В2 ~> В1 gives "П -> В2 -> В1, В2 ~> В1", as the third starts at В2 while the chain
        // ended at В1.
        if (link.from == end) {
            chain += u' ' + linkSign(link.kind) + u' ' + elements[link.to].id;
        } else {
            if (!chain.isEmpty())
                items << chain;
            chain = linkText(*this, link);
        }
        end = link.to;
    }
    // The last chain is still pending here, since the loop stores a chain only when another
    // begins.
    if (!chain.isEmpty())
        items << chain;
    for (int i = 0; i < elements.size(); ++i) {
        if (!linked[i])
            items << elements[i].id;
    }
    return items.join(QStringLiteral(", "));
}

} // namespace orvanta::model
