// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/standard_quiz.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace orvanta {

// The trainer's tab «Какой это стандарт?»: an example of the catalogue
// without what names its standard, a field that narrows the list of the 84
// standards by number or words of the title, and the verdict with the
// session's score (training::StandardQuiz). What it says goes to the
// trainer's spoken line.
class StandardQuizPage : public QWidget {
    Q_OBJECT

public:
    StandardQuizPage(std::function<void(const QString &)> announce, std::optional<quint32> seed,
                     QWidget *parent = nullptr);

    // Reads the descriptions the first time; then shows the example again.
    void load();

    // For tests: the parts of the page.
    const training::StandardQuiz &quiz() const { return quiz_; }
    QTextBrowser *page() const { return page_; }
    QLineEdit *choiceEdit() const { return choice_; }
    QListWidget *standardList() const { return list_; }
    QPushButton *pickButton() const { return pick_; }
    QPushButton *nextButton() const { return next_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void narrow();
    void pickCurrent();
    void showNext();
    void render();

    std::function<void(const QString &)> announce_;
    std::optional<quint32> seed_;
    bool loaded_ = false;
    training::StandardQuiz quiz_;
    QList<int> rows_; // the standards the list shows
    QTextBrowser *page_;
    QLineEdit *choice_;
    QListWidget *list_;
    QPushButton *pick_;
    QPushButton *next_;
};

} // namespace orvanta
