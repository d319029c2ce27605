// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/model_drill.h"

#include "model/comparison.h"
#include "model/notation.h"

#include <QRegularExpression>

#include <optional>

namespace orvanta::training {

namespace {

// Picks the worked examples out of a standard's lines and has the student write their «Было» and
// «Стало» models. Only examples whose two key models can be read are taken, and the drill relies
// on this when it compares. Showing an example starts a fresh view; checking then fills that view
// with errors, or with differences and the key, and reports a result for the score at most once
// per showing.
const QString Before = QStringLiteral("Было");
const QString After = QStringLiteral("Стало");

// A model as the key shows it: without the full stop of its sentence.
QString keyText(const QString &text)
{
    // Trimming comes first, as a space after the full stop would hide it. One full stop is
    // removed, no more.
    QString key = text.trimmed();
    if (key.endsWith(u'.'))
        key.chop(1);
    return key;
}

// A text that cannot be read and one that reads as an empty model both give nothing, since neither
// can serve as a key.
std::optional<model::Model> keyModel(const QString &text)
{
    const model::ModelRead read = model::readModel(text);
    if (!read.ok() || read.model.isEmpty())
        return std::nullopt;
    return read.model;
}

// A line the student typed, read, or why it cannot be compared.
std::optional<model::Model> typedModel(const QString &typed, const QString &name, QString &error)
{
    // Blank, unreadable and empty models are told apart so that the student gets the matching
    // message; the reader's error is looked at only when reading failed.
    if (typed.trimmed().isEmpty()) {
        error = QStringLiteral("«%1» не записано.").arg(name);
        return std::nullopt;
    }
    const model::ModelRead read = model::readModel(typed);
    if (!read.ok()) {
        error = QStringLiteral("«%1» не читается: %2.").arg(name, read.error->toString());
        return std::nullopt;
    }
    if (read.model.isEmpty()) {
        error = QStringLiteral("В «%1» нет ни веществ, ни полей.").arg(name);
        return std::nullopt;
    }
    return read.model;
}

QString verdict(const QString &name, const QStringList &differences)
{
    if (differences.isEmpty())
        return QStringLiteral("«%1» верно.").arg(name);
    return QStringLiteral("«%1» отличается от ключа:\n%2").arg(name, differences.join(u'\n'));
}

} // namespace

QList<ModelExample> examplesOf(const QString &code, const QStringList &lines)
{
    static const QRegularExpression start(QStringLiteral("^Пример\\s+(\\d+)\\."));
    const auto startsModels = [](const QString &line) { return line.startsWith(QStringLiteral("Было:")); };
    QList<ModelExample> examples;
    // The first line of the list is the heading given to every example found in it.
    const QString heading = lines.isEmpty() ? QString() : lines.first().trimmed();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = start.match(lines[i].trimmed());
        if (!match.hasMatch())
            continue;
        QStringList paragraph{lines[i].trimmed()};
        qsizetype j = i + 1;
        for (; j < lines.size(); ++j) {
            const QString line = lines[j].trimmed();
            // The example's text ends at an empty line, at its models or at the start of another
            // example.
            if (line.isEmpty() || startsModels(line) || start.match(line).hasMatch())
                break;
            paragraph << line;
        }
        // An example without models right after its text is passed over. The search goes on from
        // the line below its start, so an example that cut this one short is still found.
        if (j >= lines.size() || !startsModels(lines[j].trimmed()))
            continue;
        ModelExample example{code, heading, match.captured(1).toInt(), paragraph.join(u' '), {}, {}, int(j + 1)};
        for (const model::ModelText &found : model::findModels(lines[j])) {
            QString &side = found.after ? example.after : example.before;
            // Keeps the first model found for each side; later ones on the line are ignored.
            if (side.isEmpty())
                side = keyText(found.text);
        }
        if (keyModel(example.before) && keyModel(example.after))
            examples << example;
        // Continues below the line of models, as the loop adds one.
        i = j;
    }
    return examples;
}

QString DrillScore::describe(const std::optional<DrillScore> &score)
{
    // No score and a score without tries read the same.
    if (!score || score->tried == 0)
        return QStringLiteral("не решались");
    return QStringLiteral("%1 из %2 верно").arg(score->right).arg(score->tried);
}

ModelDrill::ModelDrill(QList<ModelExample> examples) : examples_(std::move(examples)) {}

// Each code once, in the order the examples first mention it.
QStringList ModelDrill::standards() const
{
    QStringList codes;
    for (const ModelExample &example : examples_) {
        if (!codes.contains(example.code))
            codes << example.code;
    }
    return codes;
}

int ModelDrill::firstOf(const QString &code) const
{
    for (qsizetype i = 0; i < examples_.size(); ++i) {
        if (examples_[i].code == code)
            return int(i);
    }
    // show() takes this value as no example and clears the view.
    return -1;
}

void ModelDrill::show(int example)
{
    view_ = DrillView{};
    // Showing an example again, even the same one, lets its next check count.
    counted_ = false;
    // An index outside the list becomes -1, which leaves the view empty and makes check() return
    // at once.
    current_ = example >= 0 && example < examples_.size() ? example : -1;
    if (current_ < 0)
        return;
    const ModelExample &shown = examples_[current_];
    view_.example = current_;
    view_.code = shown.code;
    view_.heading = shown.heading;
    view_.number = shown.number;
    view_.text = shown.text;
    view_.notice = QStringLiteral("Пример %1 к стандарту %2: запишите модели «Было» и «Стало» и нажмите Enter.")
                       .arg(shown.number)
                       .arg(shown.code);
}

void ModelDrill::next()
{
    // After the last example comes the first: of three, index 2 leads to 0. With none shown, -1
    // leads to 0 as well.
    if (!examples_.isEmpty())
        show(current_ + 1 < examples_.size() ? current_ + 1 : 0);
}

// Gives a result only for the first check after show() in which both lines could be read;
// otherwise nothing, so a mistyped line does not cost a try.
std::optional<bool> ModelDrill::check(const QString &before, const QString &after)
{
    if (current_ < 0)
        return std::nullopt;
    const ModelExample &example = examples_[current_];
    view_.beforeError.clear();
    view_.afterError.clear();
    // Both lines are read before either is tested, so that errors in both are reported together.
    const std::optional<model::Model> student = typedModel(before, Before, view_.beforeError);
    const std::optional<model::Model> studentAfter = typedModel(after, After, view_.afterError);
    if (!student || !studentAfter) {
        QStringList errors{view_.beforeError, view_.afterError};
        errors.removeAll(QString());
        view_.notice = errors.join(u'\n');
        return std::nullopt;
    }
    // The keys are dereferenced without a test, which holds for examples from examplesOf(); a list
    // built another way must have readable keys too.
    view_.beforeDifferences = model::compareWithKey(*student, *keyModel(example.before));
    view_.afterDifferences = model::compareWithKey(*studentAfter, *keyModel(example.after));
    view_.checked = true;
    view_.right = view_.beforeDifferences.isEmpty() && view_.afterDifferences.isEmpty();
    view_.keyBefore = example.before;
    view_.keyAfter = example.after;
    const QString key = QStringLiteral("Ключ — Было: %1. Стало: %2.").arg(example.before, example.after);
    view_.notice = view_.right
        ? QStringLiteral("Обе модели верны.\n") + key
        : verdict(Before, view_.beforeDifferences) + u'\n' + verdict(After, view_.afterDifferences) + u'\n' + key;
    // By now the key has been put in the view, so later checks update the view but do not count.
    if (counted_)
        return std::nullopt;
    counted_ = true;
    return view_.right;
}

DrillView ModelDrill::view() const { return view_; }

} // namespace orvanta::training
