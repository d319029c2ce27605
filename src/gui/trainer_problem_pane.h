// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/trainer_page.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace orvanta {

// The trainer's page of the problem chosen: its condition, the model step's
// line and buttons, the steps of the attempt with their marks, the buttons
// offered at a miss and the standards of the recommendation reached. It
// draws a training::TrainerPageView; the window connects its controls.
class TrainerProblemPane : public QWidget {
    Q_OBJECT

public:
    explicit TrainerProblemPane(QWidget *parent = nullptr);

    void draw(const training::TrainerPageView &view);

    QTextBrowser *page() const { return page_; }
    QLineEdit *modelEdit() const { return modelEdit_; }
    QPushButton *checkModelButton() const { return checkModel_; }
    QPushButton *withoutModelButton() const { return withoutModel_; }
    QPushButton *stepBackButton() const { return stepBack_; }
    QPushButton *goOnButton() const { return goOn_; }
    QListWidget *standardList() const { return standards_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The standards' list as high as its rows, up to ten.
    void fitStandards();

    QTextBrowser *page_;
    QWidget *modelRow_;
    QLineEdit *modelEdit_;
    QPushButton *checkModel_;
    QPushButton *withoutModel_;
    QPushButton *stepBack_;
    QPushButton *goOn_;
    QLabel *standardsLabel_;
    QListWidget *standards_;
    QString html_; // the page as last drawn
};

// The page of the view as HTML.
QString trainerPageHtml(const training::TrainerPageView &view);

} // namespace orvanta
