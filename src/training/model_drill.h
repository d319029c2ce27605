// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvanta::training {

// One example of a standard's description: its paragraph «Пример N. …»
// and the models of the line under it, «Было: … Стало: …».
struct ModelExample {
    QString code; // the standard's number, "1.2.1"
    QString heading; // the description's first line
    int number = 0; // N of «Пример N.»
    QString text; // the paragraph, without its model line
    QString before; // the key models as written
    QString after;
    int line = 0; // the model line in the description, from 1

    bool operator==(const ModelExample &) const = default;
};

// The examples of a description's lines: each paragraph that starts with
// «Пример N.» and is followed by a line «Было: … Стало: …» whose models
// read. A paragraph without such a line is not an example to drill.
QList<ModelExample> examplesOf(const QString &code, const QStringList &lines);

// How a student did on a standard's examples: how many were checked, and
// how many of them had both models right the first time.
struct DrillScore {
    int tried = 0;
    int right = 0;

    bool operator==(const DrillScore &) const = default;
    // "не решались" or "k из n верно".
    static QString describe(const std::optional<DrillScore> &score);
};

// What the drill shows, as one value.
struct DrillView {
    int example = -1; // the example shown, -1 for none
    QString code;
    QString heading;
    int number = 0;
    QString text;
    bool checked = false; // the key is shown
    bool right = false; // both models agree with the key
    QString beforeError; // a line that does not read or is empty
    QString afterError;
    QStringList beforeDifferences; // one a line, once checked
    QStringList afterDifferences;
    QString keyBefore; // once checked
    QString keyAfter;
    QString notice; // what the trainer says

    bool operator==(const DrillView &) const = default;
};

// «Модель по примеру»: an example's text without its models; the student
// writes «Было» and «Стало», both are compared with the key by structure
// and the key is shown. Lines that do not read are told and checked again
// without counting; the first check of an example shown counts.
class ModelDrill {
public:
    explicit ModelDrill(QList<ModelExample> examples = {});

    const QList<ModelExample> &examples() const { return examples_; }
    // The standards that have examples, in the examples' order.
    QStringList standards() const;
    // The first example of a standard; -1 when it has none.
    int firstOf(const QString &code) const;

    // Shows an example afresh, its lines unchecked.
    void show(int example);
    // The example after the one shown, from the first after the last.
    void next();
    // Compares the two lines with the key. The outcome to count, right or
    // not: only at the first check of the example shown that reads.
    std::optional<bool> check(const QString &before, const QString &after);

    DrillView view() const;

private:
    QList<ModelExample> examples_;
    int current_ = -1;
    bool counted_ = false;
    DrillView view_;
};

} // namespace orvanta::training
