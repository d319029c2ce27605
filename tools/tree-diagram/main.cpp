// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the questionnaire as a Graphviz graph by walking every branch of
// the real window, so that the picture cannot drift from the program.

#include "app/form12.h"
#include "questionnaire/question_tree.h"
#include "questionnaire/word_wrap.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

using namespace orvanta;

namespace {

// «Да» first: the order the tree is explored and drawn in.
constexpr bool Answers[] = {true, false};
// Where an answer's successor is kept: «Да» in the first slot.
constexpr std::size_t slot(bool yes) { return yes ? 0 : 1; }

// Far beyond the longest walk; reaching it means the answers go round.
constexpr qsizetype WalkLimit = 64;

QtMessageHandler defaultMessageHandler = nullptr;

// The offscreen platform cannot grab the keyboard for the dropped-down
// list, and a build needs no runtime directory; saying so for every walk
// only buries real warnings.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(u"This plugin does not support")
            || message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    defaultMessageHandler(type, context, message);
}

struct Failure {
    QString message;
};

// Everything the window's next answer depends on: the question on screen
// and the path flags. A recommendation ends the walk, so only its text counts.
struct ScreenState {
    bool recommendation = false;
    QString text;
    int fieldComplete = 0;
    int harmfulWhenIncomplete = 0;
    int harmfulWhenComplete = 0;

    auto key() const
    {
        return std::tie(recommendation, text, fieldComplete, harmfulWhenIncomplete, harmfulWhenComplete);
    }
    bool operator<(const ScreenState &other) const { return key() < other.key(); }
    bool operator==(const ScreenState &other) const { return key() == other.key(); }

    bool harmful() const { return harmfulWhenIncomplete || harmfulWhenComplete; }
};

ScreenState stateOf(const TForm12 &form)
{
    const WindowView view = form.view();
    if (view.atRecommendation())
        return {true, view.recommendation};
    // The one question that takes four lines shows them all at once.
    const QString text = view.screen == Screen::FourLineQuestion ? view.lines.join(u' ') : view.lines.first();
    return {false, text, form.FieldComplete, form.HarmfulWhenIncomplete, form.HarmfulWhenComplete};
}

void answer(TForm12 &form, bool yes)
{
    if (yes)
        form.Button1Click();
    else
        form.Button2Click();
}

QString describe(const QList<bool> &walk) { return walk.isEmpty() ? QStringLiteral("(начало)") : answerWords(walk); }

struct Graph {
    std::vector<ScreenState> states;
    std::map<ScreenState, int> index;
    // successor[state][answer]; -1 for a recommendation.
    std::vector<std::array<int, 2>> successor;

    int add(const ScreenState &state)
    {
        const auto [it, inserted] = index.emplace(state, int(states.size()));
        if (inserted) {
            states.push_back(state);
            successor.push_back({-1, -1});
        }
        return it->second;
    }
};

// A window cannot be copied, so every prefix is replayed on a new one. Each
// state is met on many walks; all of them must agree on where it leads,
// otherwise the window keeps something the state above does not show.
void explore(Graph &graph, const QList<bool> &prefix, int from)
{
    for (bool next : Answers) {
        TForm12 form;
        for (bool a : prefix)
            answer(form, a);
        answer(form, next);
        QList<bool> walk = prefix;
        walk.append(next);

        const ScreenState reached = stateOf(form);
        if (!reached.recommendation && reached == graph.states[std::size_t(from)])
            throw Failure{QStringLiteral("ответ пропущен после: %1").arg(describe(walk))};
        const int to = graph.add(reached);
        int &known = graph.successor[std::size_t(from)][slot(next)];
        if (known != -1 && known != to)
            throw Failure{QStringLiteral("одинаковый экран ведёт в разные места, путь: %1").arg(describe(walk))};
        known = to;
        if (reached.recommendation)
            continue;
        if (walk.size() >= WalkLimit)
            throw Failure{QStringLiteral("опрос не заканчивается: %1").arg(describe(walk))};
        explore(graph, walk, to);
    }
}

// States that show the same text and lead to the same places are one node;
// those that look alike but lead apart must stay separate nodes, or the
// picture would show one question with two answers for the same reply.
std::vector<int> mergeAlike(const Graph &graph)
{
    const std::size_t n = graph.states.size();
    std::vector<int> block(n);
    {
        std::map<std::pair<bool, QString>, int> byText;
        for (std::size_t s = 0; s < n; ++s)
            block[s]
                = byText.emplace(std::pair(graph.states[s].recommendation, graph.states[s].text), int(byText.size()))
                      .first->second;
    }
    for (;;) {
        std::map<std::tuple<int, int, int>, int> signatures;
        std::vector<int> refined(n);
        for (std::size_t s = 0; s < n; ++s) {
            const auto &next = graph.successor[s];
            const auto signature
                = std::tuple(block[s], next[slot(true)] < 0 ? -1 : block[std::size_t(next[slot(true)])],
                             next[slot(false)] < 0 ? -1 : block[std::size_t(next[slot(false)])]);
            refined[s] = signatures.emplace(signature, int(signatures.size())).first->second;
        }
        const bool stable = signatures.size() == std::set<int>(block.begin(), block.end()).size();
        block = std::move(refined);
        if (stable)
            return block;
    }
}

// Graphviz does not wrap labels by itself.
QString wrap(const QString &text, qsizetype width) { return wrapWords(text, width).join(u'\n'); }

QString quoted(const QString &text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'"' + out + u'"';
}

struct Node {
    QString id;
    QString label;
    QString note;
    bool recommendation = false;
    std::vector<std::size_t> states;
};

// Names the path that tells apart nodes with the same question, from the
// flags alone: a flag is named when it is the same throughout each of those
// nodes and differs between them.
void qualify(std::vector<Node> &nodes, const Graph &graph)
{
    struct Aspect {
        std::function<bool(const ScreenState &)> value;
        QString whenTrue, whenFalse;
    };
    const Aspect aspects[] = {
        {[](const ScreenState &s) { return s.fieldComplete != 0; }, QStringLiteral("веполь полный"),
         QStringLiteral("веполь неполный")},
        {[](const ScreenState &s) { return s.harmful(); }, QStringLiteral("вредные связи есть"),
         QStringLiteral("вредных связей нет")},
    };

    QMap<QString, std::vector<Node *>> byText;
    for (Node &node : nodes)
        if (!node.recommendation)
            byText[node.label].push_back(&node);
    for (const std::vector<Node *> &group : std::as_const(byText)) {
        if (group.size() < 2)
            continue;
        std::vector<QStringList> notes(group.size());
        for (const Aspect &aspect : aspects) {
            std::vector<std::optional<bool>> values;
            for (const Node *node : group) {
                std::optional<bool> value = aspect.value(graph.states[node->states.front()]);
                for (std::size_t s : node->states)
                    if (aspect.value(graph.states[s]) != *value)
                        value.reset();
                values.push_back(value);
            }
            bool uniform = true, differ = false;
            for (const auto &value : values) {
                uniform = uniform && value.has_value();
                differ = differ || (value && *value != *values.front());
            }
            if (!uniform || !differ)
                continue;
            for (std::size_t i = 0; i < group.size(); ++i)
                notes[i].append(*values[i] ? aspect.whenTrue : aspect.whenFalse);
        }
        for (std::size_t i = 0; i < group.size(); ++i) {
            const QString note
                = notes[i].isEmpty() ? QStringLiteral("вариант %1").arg(i + 1) : notes[i].join(QStringLiteral(",\n"));
            group[i]->note = note;
        }
    }
}

QString dot(const Graph &graph)
{
    const std::vector<int> block = mergeAlike(graph);
    std::vector<Node> nodes;
    std::map<int, std::size_t> nodeOfBlock;
    int questions = 0, recommendations = 0;
    for (std::size_t s = 0; s < graph.states.size(); ++s) {
        auto [it, inserted] = nodeOfBlock.emplace(block[s], nodes.size());
        if (inserted) {
            const ScreenState &state = graph.states[s];
            nodes.push_back({state.recommendation ? QStringLiteral("r%1").arg(++recommendations)
                                                  : QStringLiteral("q%1").arg(++questions),
                             state.text,
                             QString(),
                             state.recommendation,
                             {}});
        }
        nodes[it->second].states.push_back(s);
    }
    qualify(nodes, graph);

    QString out;
    QTextStream stream(&out);
    stream << "digraph questionnaire {\n"
              "  graph [rankdir=TB, fontname=\"DejaVu Sans\", nodesep=0.2, ranksep=0.4,"
              " bgcolor=white, pad=0.3];\n"
              "  node [shape=box, style=\"rounded,filled\", fontname=\"DejaVu Sans\", fontsize=14,"
              " fillcolor=\"#e8f0fa\", color=\"#4a6f9c\", margin=\"0.15,0.08\"];\n"
              "  edge [fontname=\"DejaVu Sans\", fontsize=12, arrowsize=0.7];\n";
    for (const Node &node : nodes) {
        QString label;
        if (node.recommendation) {
            // "Применить стандарты" on a line of its own keeps the numbers together.
            const QStringList words = node.label.split(u' ', Qt::SkipEmptyParts);
            label = words.mid(0, 2).join(u' ') + u'\n' + wrap(words.mid(2).join(u' '), 28);
        } else {
            // The four-line question would make a tower at the usual width.
            label = wrap(node.label, node.label.size() > 120 ? 40 : 28);
        }
        if (!node.note.isEmpty())
            label += QStringLiteral("\n(%1)").arg(node.note);
        stream << "  " << node.id << " [label=" << quoted(label);
        if (node.recommendation)
            stream << ", fillcolor=\"#e6d8f3\", color=\"#6a3d9a\", fontcolor=\"#3d1f5c\"";
        if (node.states.front() == 0)
            stream << ", penwidth=2.5";
        stream << "];\n";
    }
    std::set<std::tuple<std::size_t, std::size_t, int>> edges;
    for (std::size_t s = 0; s < graph.states.size(); ++s)
        for (bool yes : Answers)
            if (const int to = graph.successor[s][slot(yes)]; to >= 0)
                edges.emplace(nodeOfBlock.at(block[s]), nodeOfBlock.at(block[std::size_t(to)]), int(slot(yes)));
    for (const auto &[from, to, a] : edges)
        stream << "  " << nodes[from].id << " -> " << nodes[to].id
               << (a == int(slot(true)) ? " [label=\"Да\", color=\"#2e7d32\", fontcolor=\"#2e7d32\"];\n"
                                        : " [label=\"Нет\", color=\"#c62828\", fontcolor=\"#c62828\"];\n");
    stream << "}\n";
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    // The windows are never shown; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(messageHandler);
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.dot\n", argv[0]);
        return 2;
    }

    QStringList reports;
    tk::Application().setReportHook([&](const QString &text) { reports.append(text); });

    Graph graph;
    try {
        TForm12 start;
        graph.add(stateOf(start));
        explore(graph, {}, 0);
        if (!reports.isEmpty())
            throw Failure{QStringLiteral("окно сообщило об ошибке: %1").arg(reports.join(u'\n'))};
    } catch (const Failure &failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(failure.message));
        return 1;
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(dot(graph).toUtf8()) < 0
        || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
