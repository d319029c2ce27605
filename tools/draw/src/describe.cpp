// SPDX-License-Identifier: GPL-3.0-or-later
#include "describe.h"

#include <QLineF>
#include <QStringList>

#include <functional>
#include <optional>
#include <set>

namespace {

// As the texts write the notation: В_1 is read "В1", П_маг "П(маг)".
QString spoken(const scene::Runs &runs)
{
    QString text;
    for (const scene::Run &run : runs) {
        bool digits = !run.text.isEmpty();
        for (QChar c : run.text)
            digits = digits && c.isDigit();
        if (run.subscript && !digits)
            text += u'(' + run.text + u')';
        else
            text += run.text;
    }
    return text.simplified();
}

bool isField(const QString &spoken) { return spoken.startsWith(u'П'); }

// As the introduction reads the links: a substance that points at a field
// creates it; everything else acts on what it points at.
QString verb(scene::LinkKind kind, bool createsField)
{
    switch (kind) {
    case scene::LinkKind::Action:
        return createsField ? QStringLiteral("создает поле") : QStringLiteral("действует на");
    case scene::LinkKind::Insufficient:
        return createsField ? QStringLiteral("создает слабое поле") : QStringLiteral("недостаточно действует на");
    case scene::LinkKind::Harmful:
        return QStringLiteral("вредно действует на");
    case scene::LinkKind::Interaction:
        return QStringLiteral("взаимодействует с");
    case scene::LinkKind::Needed:
        return QStringLiteral("без поля не взаимодействует с");
    case scene::LinkKind::Plain:
    case scene::LinkKind::Transition:
        break;
    }
    return QStringLiteral("связано с");
}

// The node a mark on the drawing stands beside, if one is near enough.
std::optional<std::size_t> nodeBeside(const scene::Scene &scene, QPointF at)
{
    constexpr double Near = 30;
    std::optional<std::size_t> nearest;
    double best = Near;
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        const auto *node = std::get_if<scene::Node>(&scene.items[i].what);
        if (!node)
            continue;
        const double distance = QLineF(node->centre, at).length();
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// The links among the nodes on one side of the arrow, then the nodes that
// stand alone; a node marked "?" is one nothing is known about yet.
QString model(const scene::Scene &scene, const std::set<std::size_t> &unknown,
              const std::function<bool(double)> &onThisSide)
{
    const auto unknownPart = [](const QString &node) { return QStringLiteral("о %1 ничего не известно").arg(node); };
    QStringList parts;
    QStringList lone;
    std::vector<bool> linked(scene.items.size(), false);
    for (const scene::Item &item : scene.items) {
        const auto *link = std::get_if<scene::Link>(&item.what);
        if (!link)
            continue;
        const auto &from = std::get<scene::Node>(scene.items[link->from].what);
        const auto &to = std::get<scene::Node>(scene.items[link->to].what);
        if (!onThisSide(from.centre.x()))
            continue;
        const QString source = spoken(from.label);
        const QString target = spoken(to.label);
        parts << source + u' ' + verb(link->kind, !isField(source) && isField(target)) + u' ' + target;
        linked[link->from] = linked[link->to] = true;
    }
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        const auto *node = std::get_if<scene::Node>(&scene.items[i].what);
        if (!node || !onThisSide(node->centre.x()))
            continue;
        if (unknown.count(i))
            parts << unknownPart(spoken(node->label));
        else if (!linked[i])
            lone << spoken(node->label);
    }
    // A node left alone beside links is one the links no longer reach (the
    // harm is gone); standing on its own, it is the whole model.
    for (const QString &node : std::as_const(lone))
        parts << (parts.isEmpty() ? node : node + QStringLiteral(" ни с чем не связано"));
    // A mark says what changed in an element the model's links alone do not show.
    for (const scene::Item &item : scene.items) {
        const auto *mark = std::get_if<scene::Mark>(&item.what);
        if (mark && !mark->words.isEmpty()
            && onThisSide(std::get<scene::Node>(scene.items[mark->node].what).centre.x()))
            parts << spoken(mark->words);
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

QString describe(const scene::Scene &scene)
{
    QStringList texts;
    std::set<std::size_t> unknown;
    std::optional<double> arrowFrom, arrowTo;
    for (const scene::Item &item : scene.items) {
        if (const auto *text = std::get_if<scene::Text>(&item.what)) {
            const QString words = spoken(text->runs);
            const auto beside = words == u"?" ? nodeBeside(scene, text->baseline) : std::nullopt;
            if (beside)
                unknown.insert(*beside);
            else
                texts << words;
        }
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
        const QString before = model(scene, unknown, [&](double x) { return x < *arrowFrom; });
        const QString after = model(scene, unknown, [&](double x) { return x > *arrowTo; });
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
