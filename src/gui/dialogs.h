// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QWidget;

namespace orvanta {

// A save dialog as it opens: its title, the folder, the name offered and
// the kinds of file, each a filter such as «PDF (*.pdf)»; `filter` is the
// one chosen at first.
struct SaveDialogRequest {
    QString title;
    QString folder;
    QString name;
    QStringList filters;
    int filter = 0;
};

// What the user chose: the file, with the suffix of the chosen filter
// added as the dialog adds it to a name typed without one, and the filter.
struct SaveDialogAnswer {
    QString path;
    int filter = 0;
};

// An open dialog as it opens: its title, the folder and the kinds of file.
struct OpenDialogRequest {
    QString title;
    QString folder;
    QStringList filters;
};

// Every file dialog, question and message box of the windows beside the
// designed one goes through here. A person gets Qt's dialogs; while a
// DialogScript lives, none is shown and the script answers instead.
namespace dialogs {

// The save dialog: nothing when cancelled. It asks nothing about a file
// that exists; the caller does, about the name the file will have.
std::optional<SaveDialogAnswer> askSavePath(QWidget *parent, const SaveDialogRequest &request);

// A question; the button pressed, or the escape button (Cancel, else No)
// when the box is closed. Buttons may get words of their own, such as
// «Сохранить PDF…» for QMessageBox::Save.
QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::StandardButton byDefault = QMessageBox::No,
                                const QList<std::pair<QMessageBox::StandardButton, QString>> &words = {});

// The open dialog: the file chosen, nothing when cancelled.
std::optional<QString> askOpenPath(QWidget *parent, const OpenDialogRequest &request);

// A line of text asked for, such as the student's name: nothing when
// cancelled.
std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label, const QString &text = {});

// A failure told to the user, with an «OK».
void tell(QWidget *parent, const QString &title, const QString &text);

// A file handed to the system's viewer for its kind (a PDF reader); false
// when the system has none that opens it.
bool openWithSystem(const QString &path);

} // namespace dialogs

// For tests: while one lives, no dialog is shown. Each save dialog takes
// the next name given, as if typed into its name field and accepted, with
// the filter given; each question the next answer. With none left, a save
// dialog is cancelled and a question closed (its escape button). What was
// asked and told is kept in order.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    // A name relative to the folder the dialog opens in, or a whole path;
    // an empty one cancels the dialog.
    void setNextSavePath(const QString &typed, int filter = 0);
    void setNextAnswer(QMessageBox::StandardButton answer);
    // The next open dialog takes this path; an empty one cancels it.
    void setNextOpenPath(const QString &path);
    // The next line of text asked for is this; none cancels.
    void setNextText(const QString &text);

    // Each save dialog as it opened.
    QList<SaveDialogRequest> saveDialogs;
    // Each question's and each message's text.
    QStringList questions;
    QStringList messages;
    // Each open dialog as it opened, and each line of text asked for (its label).
    QList<OpenDialogRequest> openDialogs;
    QStringList textQuestions;
    // Each file handed to the system's viewer; none is opened.
    QStringList openedWithSystem;

private:
    friend std::optional<SaveDialogAnswer> dialogs::askSavePath(QWidget *, const SaveDialogRequest &);
    friend QMessageBox::StandardButton dialogs::ask(QWidget *, const QString &, const QString &,
                                                    QMessageBox::StandardButtons, QMessageBox::StandardButton,
                                                    const QList<std::pair<QMessageBox::StandardButton, QString>> &);
    friend std::optional<QString> dialogs::askOpenPath(QWidget *, const OpenDialogRequest &);
    friend std::optional<QString> dialogs::askText(QWidget *, const QString &, const QString &, const QString &);
    QList<std::pair<QString, int>> paths_;
    QStringList openPaths_;
    QStringList texts_;
    QList<QMessageBox::StandardButton> answers_;
};

} // namespace orvanta
