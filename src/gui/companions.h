// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model_desk.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace orvanta {

class Desk;
class TForm12;
class HandInNotes;
class ModelWindow;
class WalkDocument;
class ReferenceWindow;
class ScaleMenu;
class TrainerWindow;
class WalkRecord;
class WalkWindow;

// What comes beside the designed window without changing it: the entries
// of its context menu with their shortcuts (the menu is opened by
// MainWindowMenu), a line in its status bar, and the windows the entries
// open, each built when first opened.
class Companions : public QObject {
    Q_OBJECT

public:
    explicit Companions(TForm12 &form, QObject *parent = nullptr);
    ~Companions() override;

    // The menu's entries, in order; an entry that cannot act now is
    // disabled. For tests and the windows that share the shortcuts.
    QList<QAction *> actions() const;
    QAction *stepBackAction() const { return stepBack_; }
    QAction *walkWindowAction() const { return showWalk_; }
    QAction *copyAction() const { return copy_; }
    QAction *saveAction() const { return save_; }
    QAction *printAction() const { return print_; }
    QAction *openAction() const { return open_; }
    QAction *referenceAction() const { return showReference_; }
    QAction *questionHelpAction() const { return questionHelp_; }
    QAction *trainerAction() const { return showTrainer_; }
    QAction *modelAction() const { return showModel_; }
    // «Масштаб», the submenu after the entries: the designed window drawn
    // larger. Its keys work in the designed window only.
    ScaleMenu &scaleMenu() const { return *scale_; }
    // «Материалы курса»: a submenu with an entry for each course book,
    // opened from the content folder with the system's viewer. It has no
    // key and is not among actions().
    QAction *courseBooksAction() const;

    WalkRecord &record() const { return *record_; }
    // The walk window and the reference, once opened.
    WalkWindow *walkWindow() const { return walkWindow_; }
    ReferenceWindow *referenceWindow() const { return referenceWindow_; }
    TrainerWindow *trainerWindow() const { return trainerWindow_; }
    ModelWindow *modelWindow() const { return modelWindow_; }
    // The student's model and what it says, kept while the window is closed.
    model::ModelDesk &modelDesk() { return modelDesk_; }

    // Where the windows go on the screen, and F6 between them.
    Desk &desk() const { return *desk_; }

    // The student's name, problem and idea that a hand-in carries.
    HandInNotes &handInNotes() const { return *notes_; }

    // Opens a hand-in's text file read-only in a walk window of its own,
    // beside the main window; on failure tells why and returns nullptr.
    // Ctrl+O asks which file.
    WalkWindow *openHandedWalk(const QString &path);
    // `orvanta FILE…`: opens each file named on the command line (the
    // arguments after the program's name; options are left out). Returns
    // how many opened.
    int openFiles(const QStringList &arguments);

    // The menu as it would open over this widget of the window.
    QMenu *menuFor(QWidget *under);

    // Saves the walk to hand in as text (.txt) or PDF (.pdf) without
    // asking; on failure shows why and returns false. Ctrl+S asks where
    // (askAndSave); the status line names the file saved.
    bool saveWalk(const QString &path);

private:
    // The menu's entries whose keys a window beside the main one takes on:
    // all but those whose key the window has for itself.
    QList<QAction *> keysFor(const QWidget &window) const;
    void update();
    void openWalkWindow();
    ReferenceWindow &reference();
    void openReference();
    void openQuestionHelp();
    void openTrainer();
    void openModelWindow();
    void openCourseBook(const QString &file, const QString &title);
    void stepBackNow();
    void copyWalk();
    void askAndSaveWalk();
    void tellSaved(const QString &path);
    void askAndOpen();
    // The walk to hand in, with the student's fields and model, as now.
    WalkDocument handInNow() const;
    QWidget *dialogParent() const;
    void printWalk();
    void replay(const QList<bool> &answers);
    // The windows beside the main one, moved out of its way when it grew.
    void keepBeside();

    TForm12 &form_;
    WalkRecord *record_;
    WalkWindow *walkWindow_ = nullptr; // owned; built when first opened
    ReferenceWindow *referenceWindow_ = nullptr; // owned; built when first opened
    TrainerWindow *trainerWindow_ = nullptr; // owned; built when first opened
    ModelWindow *modelWindow_ = nullptr; // owned; built when first opened
    model::ModelDesk modelDesk_;
    QList<QPointer<WalkWindow>> handedWindows_; // each deleted when closed
    QAction *showWalk_;
    QAction *stepBack_;
    QAction *copy_;
    QAction *save_;
    QAction *print_;
    QAction *open_;
    QAction *showReference_;
    QAction *questionHelp_;
    QAction *showTrainer_;
    QAction *showModel_;
    std::unique_ptr<QMenu> courseBooks_;
    HandInNotes *notes_;
    Desk *desk_ = nullptr;
    ScaleMenu *scale_ = nullptr;
    QString savedTo_; // the file last saved, while the step it was saved at lasts
    QString savedWhere_;
};

} // namespace orvanta
