// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/model_drill.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvanta::training {

// A standard to choose from: "1.2.2" and its title.
struct StandardName {
    QString code;
    QString title;

    bool operator==(const StandardName &) const = default;
};

// A paragraph «Не путать с …» of a description: the standard it stands in,
// one standard it warns of, and the paragraph.
struct ConfusionNote {
    QString code;
    QString other;
    QString note;

    bool operator==(const ConfusionNote &) const = default;
};

// The «Не путать» notes of a description's lines, one for each standard a
// paragraph names other than its own.
QList<ConfusionNote> confusionNotesOf(const QString &code, const QStringList &lines);

// An example's paragraph as the quiz shows it: without «Пример N.» and
// without the standards' numbers it names, a reference in parentheses left
// out, a number in a sentence said as «…».
QString quizText(const QString &paragraph);

// "1.2" of "1.2.2", "5.1" of "5.1.1.9".
QString groupOf(const QString &code);

// The standards whose number starts with what is typed ("1.2", "2.4.1"), or
// whose title holds each typed word (any case, ё as е), as rows of the list.
QList<int> matchingStandards(const QList<StandardName> &standards, const QString &typed);

// What a pick was.
enum class QuizVerdict { Open, Right, GroupOnly, Wrong };

// What «Какой это стандарт?» shows, as one value.
struct QuizView {
    int position = -1; // the example's place in the session, from 0; -1 for none
    int examples = 0;
    QString text;
    QuizVerdict verdict = QuizVerdict::Open;
    QString picked; // once answered
    QString answer; // the example's standard, once answered
    QString note; // the «Не путать» note when the pick is a known confusion
    int asked = 0; // the session's score
    int right = 0;
    int groupOnly = 0;
    QString notice; // what the trainer says

    bool operator==(const QuizView &) const = default;
    QString toString() const;
};

// For QtTest: a view that differs is printed as its sentence.
char *toString(const QuizView &view);

// «Какой это стандарт?»: the catalogue's examples, shuffled by the given
// number (in the catalogue's order when none is given), each shown without
// its own number, its models and any standard's number;
// the student picks one of the standards and is told whether it is the
// example's, only its group, or neither, with the «Не путать» note where the
// content warns of that very confusion. The first pick of each example
// counts for the session.
class StandardQuiz {
public:
    explicit StandardQuiz(QList<ModelExample> examples = {}, QList<StandardName> standards = {},
                          QList<ConfusionNote> notes = {}, std::optional<quint32> seed = std::nullopt);

    const QList<StandardName> &standards() const { return standards_; }
    int size() const { return int(order_.size()); }

    // Shows the example at this place of the session, not yet answered.
    void show(int position);
    // The next example, from the first after the last.
    void next();
    // Judges a pick of the example shown; false when there is none, it was
    // answered already, or no standard has the code.
    bool pick(const QString &code);

    QuizView view() const { return view_; }

private:
    QString titleOf(const QString &code) const;
    QString noteOn(const QString &answer, const QString &picked) const;
    QString score() const;

    QList<ModelExample> examples_;
    QList<StandardName> standards_;
    QList<ConfusionNote> notes_;
    QList<int> order_;
    QuizView view_;
};

} // namespace orvanta::training
