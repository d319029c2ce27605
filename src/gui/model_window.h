// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model_desk.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace orvanta {

class ModelCanvas;
class SpokenNotice;

// «Модель задачи»: the student writes the model «Было» (and «Стало», with
// the standard applied), typed in the notation or put together from
// elements; the window draws it, says what it means for the questions and
// where the walk's answers differ, and lists the standards whose own
// models fit it. The state is the desk's; the window draws its view and
// forwards what is typed.
class ModelWindow : public QWidget {
    Q_OBJECT

public:
    explicit ModelWindow(model::ModelDesk &desk, QWidget *parent = nullptr);

    // Opens a standard ("1.2.1") in the reference, or in the main window's
    // catalogue.
    std::function<void(const QString &code)> openInReference;
    std::function<void(const QString &code)> openInCatalogue;

    // The desk changed from outside (the walk went on): draw it again.
    void refresh();
    // Whether the catalogue can show a standard now (at a recommendation).
    void setCatalogueAvailable(bool available);
    void addWindowActions(const QList<QAction *> &actions);

    // For tests: the line edits and the list.
    QLineEdit *beforeEdit() const { return before_; }
    QLineEdit *afterEdit() const { return after_; }
    QListWidget *suggestionList() const { return suggestions_; }

Q_SIGNALS:
    void modelChanged();

private:
    void typed();
    void addPiece(QLineEdit *into);
    void openChosen(bool inCatalogue);

    model::ModelDesk &desk_;
    QLineEdit *before_;
    QLineEdit *after_;
    QLineEdit *standard_;
    QComboBox *firstElement_;
    QLineEdit *firstNote_;
    QComboBox *linkKind_;
    QComboBox *secondElement_;
    QLineEdit *secondNote_;
    ModelCanvas *beforeCanvas_;
    ModelCanvas *afterCanvas_;
    QLabel *error_;
    QLabel *facts_;
    QLabel *disagreements_;
    QListWidget *suggestions_;
    QPushButton *openReference_;
    QPushButton *openCatalogue_;
    QLabel *change_;
    QLabel *recommendation_;
    SpokenNotice *notice_;
    QTimer *errorPause_;
    model::ModelDeskView shown_;
};

} // namespace orvanta
