// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an illustration draws, read back as a Su-Field model, so that a test
// can hold it against the model its description writes in text.

#include <QSet>
#include <QString>
#include <QStringList>

namespace picture_model {

// Elements and directed links of one model, links written as in the texts:
// "П -> В2", "В2 - -> В1", "В2 ~> В1", and "В1 <-> В3" or "В1 <- -> В2" with
// the two ends in sorted order. A plain line is not part of a model and is left out.
struct Model {
    QSet<QString> elements;
    QSet<QString> links;
    QStringList errors;
};

// The two models of a scene: what is drawn left of its "=>" arrow and what
// is drawn right of it. Only nodes, triangles and links between them count;
// captions and free-standing drawings do not.
struct Scene {
    Model before;
    Model after;
    QString wasLine; // the text after "# Было: ", empty when absent
    QString becameLine; // the text after "# Стало: "
    bool drawsModel = false;
    QStringList errors;
};

Scene readScene(const QString &source);

// A picture's label in the text's spelling: "П_маг" is "П(маг)", "В_1(В_3)"
// is "В1(В3)", "П_{2 маг}" is "П2(маг)".
QString textSymbol(const QString &label);

// Reads a formula such as "П1 -> В2 -> В1, П2 -> В2". Anything else than
// symbols, the four arrows and ", " between chains is an error.
Model readFormula(const QString &formula);

// Every symbol in a stretch of prose, such as a comment in brackets.
QSet<QString> symbolsIn(const QString &prose);

// Where `formula` stands as a whole model of its own in a description's
// "Было:" or "Стало:" line, not as a piece of a longer chain: the prose
// comment in brackets right after it, or an empty string if it has none.
// Returns false if it does not stand there.
bool findModel(const QString &line, const QString &formula, QString *comment);

// What differs between a drawn model and the text's formula; `named` are the
// further symbols the text mentions, which the picture may show unlinked.
QStringList differences(const Model &drawn, const Model &written, const QSet<QString> &named);

} // namespace picture_model
