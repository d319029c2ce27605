// SPDX-License-Identifier: GPL-3.0-or-later
#include "describe.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace {

// В_1 is read "В1", П_маг "П маг".
QString spoken(const scene::Runs &runs)
{
    QString text;
    for (const scene::Run &run : runs) {
        bool digits = !run.text.isEmpty();
        for (QChar c : run.text)
            digits = digits && c.isDigit();
        if (run.subscript && !digits)
            text += u' ';
        text += run.text;
    }
    return text.simplified();
}

QString verb(scene::LinkKind kind)
{
    switch (kind) {
    case scene::LinkKind::Action:
        return QStringLiteral("действует на");
    case scene::LinkKind::Insufficient:
        return QStringLiteral("недостаточно действует на");
    case scene::LinkKind::Harmful:
        return QStringLiteral("вредно действует на");
    case scene::LinkKind::Interaction:
        return QStringLiteral("взаимодействует с");
    case scene::LinkKind::Plain:
    case scene::LinkKind::Transition:
        break;
    }
    return QStringLiteral("связано с");
}

// The links among the nodes on one side of the arrow, then the nodes that
// stand alone.
QString model(const scene::Scene &scene, const std::function<bool(double)> &onThisSide)
{
    QStringList parts;
    std::vector<bool> linked(scene.items.size(), false);
    for (const scene::Item &item : scene.items) {
        const auto *link = std::get_if<scene::Link>(&item.what);
        if (!link)
            continue;
        const auto &from = std::get<scene::Node>(scene.items[link->from].what);
        const auto &to = std::get<scene::Node>(scene.items[link->to].what);
        if (!onThisSide(from.centre.x()))
            continue;
        parts << spoken(from.label) + u' ' + verb(link->kind) + u' ' + spoken(to.label);
        linked[link->from] = linked[link->to] = true;
    }
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        const auto *node = std::get_if<scene::Node>(&scene.items[i].what);
        if (node && !linked[i] && onThisSide(node->centre.x()))
            parts << spoken(node->label);
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

QString describe(const scene::Scene &scene)
{
    QStringList texts;
    std::optional<double> arrowFrom, arrowTo;
    for (const scene::Item &item : scene.items) {
        if (const auto *text = std::get_if<scene::Text>(&item.what))
            texts << spoken(text->runs);
        const auto *arrow = std::get_if<scene::Arrow>(&item.what);
        if (arrow && arrow->kind == scene::LinkKind::Transition && !arrowFrom) {
            arrowFrom = arrow->points.front().x();
            arrowTo = arrow->points.back().x();
        }
    }
    if (texts.isEmpty())
        return QString();
    // The title stands first, the caption last; the texts between them are
    // marks on the drawing.
    QStringList parts{texts.front()};
    if (arrowFrom) {
        const QString before = model(scene, [&](double x) { return x < *arrowFrom; });
        const QString after = model(scene, [&](double x) { return x > *arrowTo; });
        if (!before.isEmpty())
            parts << QStringLiteral("До: ") + before;
        if (!after.isEmpty())
            parts << QStringLiteral("После: ") + after;
    }
    if (texts.size() > 1)
        parts << texts.back();
    for (QString &part : parts) {
        if (!part.endsWith(u'.'))
            part += u'.';
    }
    return parts.join(u' ');
}
