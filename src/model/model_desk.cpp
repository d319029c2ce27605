// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_desk.h"

#include "model/comparison.h"

namespace orvanta::model {

namespace {

// The question's first line, as the window shows it.
QString questionName(int question)
{
    // view() asks for a name only after disagreement() has found a difference, which needs one of
    // these three questions, so the empty default does not show there.
    switch (question) {
    case CompletenessQuestion:
        return QStringLiteral("«Проверьте полноту веполя»");
    case HarmQuestion:
        return QStringLiteral("«Проверьте наличие вредных связей»");
    case FerromagneticQuestion:
        return QStringLiteral("«Имеются ли в веполе ферромагнитные вещества?»");
    default:
        return {};
    }
}

// Gives the full form with the note, as in «В2 (молоток)». modelInWords uses it for an element's
// first mention.
QString named(const Element &e)
{
    QString name = e.isField() ? QStringLiteral("поле ") + e.id : e.id;
    if (!e.note.isEmpty())
        name += QStringLiteral(" (") + e.note + u')';
    return name;
}

// The phrase must fit between two names, so some end in a preposition: «В1 взаимодействует с В2».
// A kind without a case would leave a gap in the sentence.
QString verb(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Acts:
        return QStringLiteral("действует на");
    case LinkKind::Insufficient:
        return QStringLiteral("недостаточно действует на");
    case LinkKind::Harmful:
        return QStringLiteral("вредно действует на");
    case LinkKind::Interaction:
        return QStringLiteral("взаимодействует с");
    case LinkKind::Needed:
        return QStringLiteral("должно взаимодействовать, но поля для этого нет, с");
    case LinkKind::Against:
        return QStringLiteral("гасит");
    }
    return {};
}

} // namespace

// Writes one sentence for each link in the model's order, then one for each element no link
// mentioned. An empty model gives an empty string.
QString modelInWords(const Model &model)
{
    QStringList sentences;
    // Parallel to `model.elements`; it decides between the full and the short name, and later
    // which elements stand alone.
    QList<bool> told(model.elements.size(), false);
    for (const Link &l : model.links) {
        // An element is named with its words the first time only.
        const auto name = [&](int i) {
            const QString n = told[i]
                ? (model.elements[i].isField() ? QStringLiteral("поле ") : QString()) + model.elements[i].id
                : named(model.elements[i]);
            told[i] = true;
            return n;
        };
        // Must be a statement of its own before name(l.to): name() marks the element as told, so
        // the order of the calls decides which mention gets the note.
        QString from = name(l.from);
        // Needs a name that is not empty, which holds as long as each element has an id.
        from[0] = from[0].toUpper();
        sentences << from + u' ' + verb(l.kind) + u' ' + name(l.to) + u'.';
    }
    for (int i = 0; i < model.elements.size(); ++i) {
        if (!told[i]) {
            QString alone = named(model.elements[i]);
            alone[0] = alone[0].toUpper();
            sentences << alone + QStringLiteral(", без связей.");
        }
    }
    return sentences.join(u' ');
}

// Joins the sections with « | » into one line. Facts and disagreements are added as lists, so each
// of their lines becomes a section.
QString ModelDeskView::toString() const
{
    QStringList parts;
    parts << QStringLiteral("Было: ") + before << QStringLiteral("Стало: ") + after;
    if (!error.isEmpty())
        parts << QStringLiteral("ошибка: ") + error;
    parts << facts;
    parts << disagreements;
    QStringList numbers;
    // An asterisk marks a standard that the walk's recommendation names too.
    for (const Suggestion &s : suggestions)
        numbers << s.number + (s.recommended ? QStringLiteral("*") : QString()) + QStringLiteral(" (")
                + s.reasons.join(QStringLiteral(", ")) + u')';
    parts << QStringLiteral("стандарты: ") + numbers.join(QStringLiteral("; "));
    if (!recommendation.isEmpty())
        parts << QStringLiteral("рекомендация: ") + recommendation;
    if (!standard.isEmpty())
        parts << QStringLiteral("стандарт ") + standard + QStringLiteral(": ")
                + (changeMissing.isEmpty() ? QStringLiteral("подходит") : changeMissing.join(QStringLiteral("; ")));
    return parts.join(QStringLiteral(" | "));
}

ModelDesk::ModelDesk(QList<StandardModel> standards) : standards_(std::move(standards)) {}

void ModelDesk::setBefore(const QString &text) { beforeText_ = text; }
void ModelDesk::setAfter(const QString &text) { afterText_ = text; }
void ModelDesk::setStandard(const QString &number)
{
    standard_ = number.trimmed();
    // "1.2.1." becomes "1.2.1", because view() compares the number with the catalogue's by plain
    // equality.
    while (standard_.endsWith(u'.'))
        standard_.chop(1);
}
void ModelDesk::setWalk(const QList<AnsweredQuestion> &answers) { walk_ = answers; }
// Only stores the two values; view() marks the matching suggestions.
void ModelDesk::setRecommendation(const QString &text, const QStringList &codes)
{
    recommendation_ = text;
    recommended_ = codes;
}
void ModelDesk::setStandards(QList<StandardModel> standards) { standards_ = std::move(standards); }

// Reads the text anew on each call. Blank text and text with an error both give nullopt, so a
// caller that must tell them apart needs the error from view().
std::optional<Model> ModelDesk::before() const
{
    if (beforeText_.trimmed().isEmpty())
        return std::nullopt;
    const ModelRead read = readModel(beforeText_);
    // The read result holds a model even after an error, with what came before it, so ok() must be
    // checked first.
    if (!read.ok())
        return std::nullopt;
    return read.model;
}

// Builds the whole view afresh from the stored texts, walk and standards. Nothing is cached, so
// the setters need not invalidate anything and can be called in any order.
ModelDeskView ModelDesk::view() const
{
    ModelDeskView v;
    std::optional<Model> was;
    std::optional<Model> is;
    const auto take = [&](const QString &text, const QString &label, std::optional<Model> &into, QString &chains) {
        if (text.trimmed().isEmpty())
            return;
        const ModelRead read = readModel(text);
        if (!read.ok()) {
            // Only the first error is kept. «Было» is read first, so its error hides one in
            // «Стало».
            if (v.error.isEmpty())
                v.error = label + QStringLiteral(", позиция %1: %2").arg(read.error->position).arg(read.error->message);
            // Leaves the model and its chains unset, so a half-read line does not reach the facts
            // or the suggestions.
            return;
        }
        into = read.model;
        chains = read.model.toString();
    };
    take(beforeText_, QStringLiteral("Было"), was, v.before);
    take(afterText_, QStringLiteral("Стало"), is, v.after);
    v.standard = standard_;
    // Everything below rests on the «Было» model. Without it the view carries just the «Стало»
    // chains, the error and the standard.
    if (!was)
        return v;

    const Facts facts = factsOf(*was);
    v.facts << facts.completeReason << facts.harmfulReason << facts.ferromagneticReason;
    // Steps are shown counting from one, hence `step + 1` below.
    for (int step = 0; step < walk_.size(); ++step) {
        const QString differs = disagreement(facts, walk_[step].question, walk_[step].yes);
        if (!differs.isEmpty())
            v.disagreements
                << QStringLiteral("Вопрос %1 (%2): %3").arg(step + 1).arg(questionName(walk_[step].question), differs);
    }
    // The first question tells a measuring task from a changing one.
    std::optional<bool> measurement;
    // If the question was answered more than once, the last answer counts. If it was not answered,
    // the value stays unset, which differs from a «Нет».
    for (const AnsweredQuestion &answer : walk_) {
        if (answer.question == MeasurementQuestion)
            measurement = answer.yes;
    }
    v.suggestions = suggestStandards(*was, standards_, 8, measurement);
    v.recommendation = recommendation_;
    // The codes are matched as whole strings, so they must be written the same way as the
    // standards' numbers.
    for (Suggestion &s : v.suggestions)
        s.recommended = recommended_.contains(s.number);
    v.spoken = modelInWords(*was);
    if (is)
        v.spoken += QStringLiteral(" Стало: ") + modelInWords(*is);
    // A change can be checked only when both models were read and a standard is named.
    if (is && !standard_.isEmpty()) {
        const auto it = std::find_if(standards_.begin(), standards_.end(),
                                     [&](const StandardModel &s) { return s.number == standard_; });
        // These tests must come before checkChange: `it` is valid only if found, and a standard
        // may lack one of its two models.
        if (it == standards_.end())
            v.changeMissing << QStringLiteral("стандарта %1 нет в каталоге").arg(standard_);
        else if (!it->before || !it->after)
            v.changeMissing
                << QStringLiteral("у стандарта %1 модель описана словами: проверьте по описанию").arg(standard_);
        else
            v.changeMissing = checkChange(*was, *is, *it);
    }
    return v;
}

// Computes the full view to get one line. Disagreements follow the walk's steps, so this is the
// earliest of them.
QString ModelDesk::firstDisagreement() const
{
    const ModelDeskView v = view();
    return v.disagreements.isEmpty() ? QString() : v.disagreements.first();
}

} // namespace orvanta::model
