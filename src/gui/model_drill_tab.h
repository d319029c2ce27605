// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/model_drill.h"
#include "training/results.h"

#include <QSplitter>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace orvanta {

// The trainer's tab «Модель по примеру»: the standards with examples, and
// for the example shown its text, the lines «Было» and «Стало», the check
// against the key (training::ModelDrill) and the score of each standard,
// kept with the trainer's results. The examples are read from the
// descriptions when the tab is first shown (load()).
class ModelDrillTab : public QSplitter {
    Q_OBJECT

public:
    // What it says goes to the trainer's notice.
    ModelDrillTab(training::Results &results, std::function<void(const QString &)> announce, QWidget *parent = nullptr);

    void load();
    // The scores anew, after the results were forgotten.
    void refresh();

    QListWidget *list() const { return list_; }
    QTextBrowser *page() const { return page_; }
    QLineEdit *before() const { return before_; }
    QLineEdit *after() const { return after_; }
    QPushButton *checkButton() const { return check_; }
    QPushButton *nextButton() const { return next_; }

private:
    void showExample(int example);
    void checkExample();
    void render();
    void refreshScores();

    training::Results &results_;
    std::function<void(const QString &)> announce_;
    training::ModelDrill drill_;
    bool loaded_ = false;
    QListWidget *list_;
    QTextBrowser *page_;
    QLineEdit *before_;
    QLineEdit *after_;
    QPushButton *check_;
    QPushButton *next_;
};

} // namespace orvanta
