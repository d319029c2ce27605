// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/companions.h"

#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/named_entries.h"
#include "course/course_books.h"
#include "gui/desk.h"
#include "gui/dialogs.h"
#include "gui/hand_in.h"
#include "gui/main_window_menu.h"
#include "gui/model_window.h"
#include "gui/printing.h"
#include "gui/reference_window.h"
#include "gui/saving.h"
#include "gui/scale_menu.h"
#include "gui/trainer_window.h"
#include "gui/walk_document.h"
#include "gui/walk_record.h"
#include "gui/walk_window.h"
#include "reference/reference_pack.h"
#include "training/handed_walk.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>

namespace orvanta {

namespace {

const QString MenuHint = QStringLiteral("Правая кнопка мыши или Shift+F10 — ход решения, шаг назад…");

QString programVersion() { return QCoreApplication::applicationVersion(); }

// A window beside the main one does not keep the program running: «Выход»
// or closing the main window ends it, whatever else is open.
void besideTheMainWindow(QWidget &window) { window.setAttribute(Qt::WA_QuitOnClose, false); }

// With the window context, one action answers its key in whichever active window it was added to,
// so the same object serves the main window and those given keysFor().
QAction *newAction(QObject *parent, const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, parent);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Qt makes the accessible entry of an action once, for the first menu that
// shows it, and keeps it while the action lives. The menu here is made anew
// each time it opens, so that entry would name a menu closed and gone, and a
// screen reader would hear nothing of the entries from the second opening
// on. Forgotten, each entry is made again for the menu now shown.
void forgetAccessibleEntries(const QMenu &menu)
{
    for (QAction *action : menu.actions()) {
        // Deleting by id also takes the entry out of Qt's cache, so the next query builds a new
        // one.
        if (QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(action))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(entry));
    }
}

} // namespace

// Makes the actions first, then the helpers, then the connections. The helpers and the menu get
// this object as parent. The first update() comes last, because it reads the record, the model
// desk and the form and sets most of the actions made here.
Companions::Companions(TForm12 &form, QObject *parent)
    : QObject(parent), form_(form), record_(new WalkRecord(form.events(), this)),
      showWalk_(newAction(this, QStringLiteral("Ход решения"), QKeySequence(Qt::CTRL | Qt::Key_H))),
      stepBack_(newAction(this, QStringLiteral("Шаг назад"), QKeySequence(Qt::CTRL | Qt::Key_Z))),
      copy_(newAction(this, QStringLiteral("Копировать ход решения"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))),
      save_(newAction(this, QStringLiteral("Сохранить ход решения…"), QKeySequence(Qt::CTRL | Qt::Key_S))),
      print_(newAction(this, QStringLiteral("Печать хода решения…"), QKeySequence(Qt::CTRL | Qt::Key_P))),
      open_(newAction(this, QStringLiteral("Открыть ход решения…"), QKeySequence(Qt::CTRL | Qt::Key_O))),
      showReference_(newAction(this, QStringLiteral("Справочник стандартов"), QKeySequence(Qt::CTRL | Qt::Key_F))),
      questionHelp_(newAction(this, QStringLiteral("Справка к вопросу"), QKeySequence(Qt::Key_F1))),
      showTrainer_(newAction(this, QStringLiteral("Тренажёр"), QKeySequence(Qt::CTRL | Qt::Key_T))),
      showModel_(newAction(this, QStringLiteral("Модель задачи"), QKeySequence(Qt::CTRL | Qt::Key_M))), notes_(nullptr),
      scale_(nullptr)
{
    notes_ = new HandInNotes(this);
    desk_ = new Desk(*form_.widget(), this);
    form_.widget()->addActions(actions());
    scale_ = new ScaleMenu(form_, this);
    // The scale's keys go to the main window directly and stay out of actions(), so keysFor()
    // doesn't pass them to the other windows.
    form_.widget()->addActions(scale_->keyedActions());
    connect(scale_, &ScaleMenu::scaled, this, &Companions::keepBeside);
    connect(showWalk_, &QAction::triggered, this, &Companions::openWalkWindow);
    connect(stepBack_, &QAction::triggered, this, &Companions::stepBackNow);
    connect(copy_, &QAction::triggered, this, &Companions::copyWalk);
    connect(save_, &QAction::triggered, this, &Companions::askAndSaveWalk);
    connect(print_, &QAction::triggered, this, &Companions::printWalk);
    connect(open_, &QAction::triggered, this, &Companions::askAndOpen);
    connect(showReference_, &QAction::triggered, this, &Companions::openReference);
    connect(questionHelp_, &QAction::triggered, this, &Companions::openQuestionHelp);
    connect(showTrainer_, &QAction::triggered, this, &Companions::openTrainer);
    connect(showModel_, &QAction::triggered, this, &Companions::openModelWindow);
    courseBooks_ = std::make_unique<QMenu>(QStringLiteral("Материалы курса"));
    for (const course::CourseBook &book : course::courseBooks()) {
        QAction *entry = courseBooks_->addAction(book.title + QStringLiteral(" (PDF)"));
        // The book is captured by copy, since the entry may be chosen long after the loop is over.
        connect(entry, &QAction::triggered, this, [this, book] { openCourseBook(book.file, book.title); });
    }
    // A new view, a changed record and a saved file all end in update(), the one place that writes
    // the status line and sets which entries are enabled.
    connect(&form_.events(), &WindowEvents::viewChanged, this, &Companions::update);
    connect(record_, &WalkRecord::changed, this, &Companions::update);
    connect(&SaveNotices::instance(), &SaveNotices::saved, this, &Companions::tellSaved);
    // The first callback builds the context menu; the second lists the actions whose keys work in
    // the main window, after update(), so that their enabled state fits the step on screen.
    new MainWindowMenu(
        form_, [this](QWidget *under) { return menuFor(under); },
        [this] {
            update();
            return actions() + scale_->keyedActions()
                + QList<QAction *>{desk_->nextWindowAction(), desk_->previousWindowAction()};
        },
        this);
    update();
}

Companions::~Companions()
{
    // The places are noted while the windows still exist. These windows have no parent, so they
    // are deleted here; those never opened are null, and a handed-in one already closed has left a
    // null pointer. They must go before the members: the model window refers to modelDesk_, and
    // the walk and trainer windows to the record, which lives until the base class deletes its
    // children.
    desk_->rememberPlaces();
    delete walkWindow_;
    delete referenceWindow_;
    delete trainerWindow_;
    delete modelWindow_;
    for (const QPointer<WalkWindow> &window : handedWindows_)
        delete window.data();
}

QAction *Companions::courseBooksAction() const { return courseBooks_->menuAction(); }

// The books lie in the content folder, the program's current folder, as
// its texts do; the system's viewer shows them, to read or print.
void Companions::openCourseBook(const QString &file, const QString &title)
{
    // The path is made from the current folder at the moment of the click, so the program must not
    // change that folder while it runs. A missing file and a missing viewer get messages of their
    // own, both naming the full path.
    const QString path = QDir::current().absoluteFilePath(file);
    const QString heading = QStringLiteral("Материалы курса");
    if (!QFileInfo(path).isFile()) {
        dialogs::tell(dialogParent(), heading,
                      QStringLiteral("Не найден файл «%1»: %2. Материалы курса устанавливаются вместе с программой; "
                                     "установите её заново.")
                          .arg(title, QDir::toNativeSeparators(path)));
        return;
    }
    if (!dialogs::openWithSystem(path)) {
        dialogs::tell(dialogParent(), heading,
                      QStringLiteral("Не удалось открыть «%1»: в системе нет программы для просмотра PDF. Файл лежит "
                                     "здесь: %2")
                          .arg(title, QDir::toNativeSeparators(path)));
    }
}

QList<QAction *> Companions::actions() const
{
    return {showWalk_, stepBack_, copy_, save_, print_, open_, showReference_, questionHelp_, showTrainer_, showModel_};
}

// The menu's keys work in every window of the program. The reference keeps
// its own Ctrl+F (its search field) and Ctrl+P (the card of the standard
// shown): two entries on one key in a window would both do nothing.
QList<QAction *> Companions::keysFor(const QWidget &window) const
{
    // Only keys of the window's own actions count here; leaving out the shared ones gives the same
    // answer when they have been added already. The window must have its own actions before this
    // is called. One with Ctrl+F and Ctrl+P of its own gets eight of the ten entries.
    QList<QKeySequence> own;
    for (QAction *action : window.actions()) {
        if (!actions().contains(action))
            own << action->shortcuts();
    }
    QList<QAction *> shared;
    for (QAction *action : actions()) {
        if (!own.contains(action->shortcut()))
            shared << action;
    }
    return shared;
}

// Works everything out anew from the form's view and the record, so it can be called at any time
// and repeated. Actions call it before they trust an entry's enabled state. Windows not yet built
// are passed over, so whoever builds one must give it its first state.
void Companions::update()
{
    const WindowView view = form_.view();
    const Walk &walk = record_->current();
    QString where;
    // The question's number is one more than the answers given: after three answers it is «Вопрос
    // 4». The recommendation and the catalogue share one text, which also matters for the notice
    // of a saved file below.
    switch (view.screen) {
    case Screen::Question:
    case Screen::FourLineQuestion:
        where = QStringLiteral("Вопрос %1").arg(walk.steps.size() + 1);
        break;
    case Screen::Recommendation:
    case Screen::Catalogue:
        where = QStringLiteral("Рекомендация");
        break;
    case Screen::Info:
        where = QStringLiteral("Общая информация");
        break;
    }
    // The walk's answers held against the student's model: a difference
    // is said where the student looks, instead of the menu's hint.
    QList<model::AnsweredQuestion> answered;
    for (const WalkStep &step : walk.steps)
        answered << model::AnsweredQuestion{step.asked.question, step.yes};
    modelDesk_.setWalk(answered);
    // A recommendation may name several catalogue entries; the desk gets their numbers along with
    // the text.
    QStringList named;
    for (const QString &entry : entriesNamedBy(walk.recommendation))
        named << entryNumber(entry);
    modelDesk_.setRecommendation(walk.recommendation, named);
    // Asked only after the walk and the recommendation are both set, so that the difference is one
    // with the step now on screen.
    const QString differs = modelDesk_.firstDisagreement();
    // A file saved is named until the step changes.
    if (where != savedWhere_)
        savedTo_.clear();
    // The step is told by its text alone, so going from the recommendation to its catalogue entry
    // keeps the notice of the saved file, while the next question clears it.
    savedWhere_ = where;
    // Of the three notes the saved file comes first, then a difference from the model, then the
    // menu's hint.
    QString note = differs.isEmpty() ? MenuHint : differs;
    if (!savedTo_.isEmpty())
        note = QStringLiteral("Сохранено: ") + savedTo_;
    form_.StatusBar1.setSimpleText(where + QStringLiteral(" · ") + note);
    if (modelWindow_) {
        modelWindow_->refresh();
        modelWindow_->setCatalogueAvailable(view.atRecommendation());
    }
    stepBack_->setEnabled(view.screen != Screen::Info && !walk.steps.isEmpty());
    // Copying, saving and printing depend on what can be handed in, which the record is asked for
    // separately, and not on the steps of the current walk. Printing also needs canPrint() to
    // agree.
    const bool something = !record_->toHandIn().isEmpty();
    copy_->setEnabled(something);
    save_->setEnabled(something);
    print_->setEnabled(something && canPrint());
    questionHelp_->setEnabled(view.onQuestion());
    if (referenceWindow_)
        referenceWindow_->setOpenInWindowAvailable(view.atRecommendation());
}

void Companions::replay(const QList<bool> &answers) { form_.replay(answers); }

// The state is brought up to date before it is looked at, so with no answer to take back, or on
// the information screen, nothing is replayed.
void Companions::stepBackNow()
{
    update();
    if (stepBack_->isEnabled())
        replay(record_->answersForStepBack());
}

void Companions::openWalkWindow()
{
    if (!walkWindow_) {
        walkWindow_ = new WalkWindow(*record_);
        // Closing only hides the window. walkWindow_ is a plain pointer and would be left dangling
        // if the window deleted itself; as it is, the next opening shows the same one.
        walkWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        besideTheMainWindow(*walkWindow_);
        walkWindow_->addWindowActions(keysFor(*walkWindow_));
        walkWindow_->setNotes(notes_);
        walkWindow_->replay = [this](const QList<bool> &answers) { replay(answers); };
        // Compares an answer with the model of the problem as it was before, read afresh at each
        // call. With no such model the note is empty.
        walkWindow_->modelNote = [this](int question, bool yes) {
            const std::optional<model::Model> model = modelDesk_.before();
            return model ? model::disagreement(model::factsOf(*model), question, yes) : QString();
        };
        // The answers are replayed first, because the entry is chosen on the form as the walk
        // leaves it. An empty list means the walk stays as it stands and only the entry is chosen.
        walkWindow_->open = [this](const QList<bool> &answers, const QString &entry) {
            if (!answers.isEmpty())
                replay(answers);
            form_.chooseEntry(entry);
        };
        desk_->add(*walkWindow_, QStringLiteral("walk"));
    }
    walkWindow_->show();
    walkWindow_->raise();
    walkWindow_->activateWindow();
}

// Builds the window on first use but does not show it; that is left to the callers: the reference
// entry, the question's help and the model window's link to a standard.
ReferenceWindow &Companions::reference()
{
    if (!referenceWindow_) {
        referenceWindow_ = new ReferenceWindow;
        besideTheMainWindow(*referenceWindow_);
        connect(referenceWindow_, &ReferenceWindow::openInWindowRequested, this,
                [this](const QString &entry) { form_.chooseEntry(entry); });
        // Standards opened in the reference are noted in the walk's record.
        connect(referenceWindow_, &ReferenceWindow::standardOpened, record_, &WalkRecord::noteOpened);
        // Set here because update() passes over the reference until it exists; without this the
        // button would wait for the next change of view.
        referenceWindow_->setOpenInWindowAvailable(form_.view().atRecommendation());
        // Taken after the window is constructed, when its own keys are there for keysFor() to
        // find.
        referenceWindow_->addActions(keysFor(*referenceWindow_));
        desk_->add(*referenceWindow_, QStringLiteral("reference"));
    }
    return *referenceWindow_;
}

// The reference opens at the standard on screen, if one is.
void Companions::openReference()
{
    const WindowView view = form_.view();
    ReferenceWindow &window = reference();
    if (view.screen == Screen::Catalogue) {
        window.showStandard(entryNumber(view.entry));
        return;
    }
    window.show();
    window.raise();
    window.activateWindow();
}

// What the question on screen means and how to answer it, without leaving
// the walk.
void Companions::openQuestionHelp()
{
    // F1 may be pressed away from a question; update() then disables the entry and no help opens.
    update();
    const WindowView view = form_.view();
    if (questionHelp_->isEnabled())
        reference().showQuestionHelp(view.question);
}

// The trainer reads the problems when first opened, from the content
// folder beside the texts. It offers them, and the examples of its quiz, in
// an order drawn once a run, so that a number hints at nothing; with
// ORVANTA_TRAINER_ORDER=files, in the files' order, for a class that goes
// through the problems together or a test that walks a known one.
void Companions::openTrainer()
{
    if (!trainerWindow_) {
        // No seed means the files' order. Only the exact value "files" leaves it unset; with the
        // variable missing or different a seed is drawn. The window is built once, so closing and
        // opening it again keeps the order.
        std::optional<quint32> seed;
        if (qEnvironmentVariable("ORVANTA_TRAINER_ORDER") != QStringLiteral("files"))
            seed = QRandomGenerator::global()->generate();
        trainerWindow_
            = new TrainerWindow(*record_, training::readProblemSet(training::ProblemFolder), training::Results(), seed);
        besideTheMainWindow(*trainerWindow_);
        trainerWindow_->addWindowActions(keysFor(*trainerWindow_));
        trainerWindow_->replay = [this](const QList<bool> &answers) { replay(answers); };
        trainerWindow_->open = [this](const QString &entry) { form_.chooseEntry(entry); };
        trainerWindow_->returnToMain = [this] {
            form_.widget()->raise();
            form_.widget()->activateWindow();
            // On a question the keyboard lands on an answer, wherever the
            // focus was before the walk started again.
            QWidget *focus = form_.widget()->focusWidget();
            // Focus already on one of the two answers is left there; from anywhere else, or from
            // nowhere, it goes to the first.
            if (form_.view().onQuestion() && focus != form_.Button1.widget() && focus != form_.Button2.widget())
                form_.Button1.widget()->setFocus(Qt::OtherFocusReason);
        };
        // Asks for the name if it has not been asked yet, with the question over the trainer's
        // window, then returns what the notes hold.
        trainerWindow_->student = [this] {
            notes_->askStudentOnce(trainerWindow_);
            return notes_->student();
        };
        desk_->add(*trainerWindow_, QStringLiteral("trainer"));
    }
    trainerWindow_->show();
    trainerWindow_->raise();
    trainerWindow_->activateWindow();
}

// The standards' own models are read when the window is first opened,
// from the descriptions the catalogue shows.
void Companions::openModelWindow()
{
    if (!modelWindow_) {
        QList<model::StandardModel> standards;
        for (const ReferenceText &text : readReferenceTexts()) {
            // A reference text without a code is not taken as a standard and gives no model.
            if (!text.code.isEmpty())
                standards << model::standardModelOf(text.lines);
        }
        // The desk is filled before the window that shows it is built.
        modelDesk_.setStandards(standards);
        modelWindow_ = new ModelWindow(modelDesk_);
        besideTheMainWindow(*modelWindow_);
        // This window takes four actions chosen by hand rather than keysFor(): step back, the
        // walk, the reference and the trainer.
        modelWindow_->addWindowActions({stepBack_, showWalk_, showReference_, showTrainer_});
        modelWindow_->openInReference = [this](const QString &code) { reference().showStandard(code); };
        modelWindow_->openInCatalogue = [this](const QString &code) {
            // A negative number means the code has no catalogue entry. The entry is chosen only at
            // a recommendation, the same condition by which update() makes the window's catalogue
            // link available.
            const int entry = entryOfCode(code);
            if (entry >= 0 && form_.view().atRecommendation())
                form_.chooseEntry(catalogueEntries().at(entry));
        };
        // update() puts the new difference into the status line; the walk window is then told
        // apart, since its notes come from modelNote, which reads the same model.
        connect(modelWindow_, &ModelWindow::modelChanged, this, [this] {
            update();
            if (walkWindow_)
                walkWindow_->modelChanged();
        });
        desk_->add(*modelWindow_, QStringLiteral("model"));
    }
    // Before this the window may not have existed, and update() had passed it over; now it is
    // refreshed and told whether the catalogue can be used before it is shown.
    update();
    modelWindow_->show();
    modelWindow_->raise();
    modelWindow_->activateWindow();
}

// Gathers the record, the student's notes and both model texts into one document stamped with the
// present time. It asks nothing, so a caller that wants the name in it must ask for it beforehand.
WalkDocument Companions::handInNow() const
{
    const HandInFields fields{notes_->student(), notes_->problem(), modelDesk_.beforeText(), modelDesk_.afterText(),
                              notes_->idea()};
    return WalkDocument(record_->toHandIn(), fields, QDateTime::currentDateTime(), programVersion());
}

void Companions::copyWalk()
{
    // The name is asked for before the document is built; asked after, it would be missing from
    // the copied text.
    notes_->askStudentOnce(dialogParent());
    const WalkDocument document = handInNow();
    QGuiApplication::clipboard()->setText(document.plainText());
}

// A dialog belongs over the window being used; with none active it goes over the main one.
QWidget *Companions::dialogParent() const
{
    return QApplication::activeWindow() ? QApplication::activeWindow() : form_.widget();
}

bool Companions::saveWalk(const QString &path)
{
    const WalkDocument document = handInNow();
    // The ending alone decides, in either case of letters: "walk.PDF" becomes a PDF, and a name
    // with another ending or none gets UTF-8 text.
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    return saveWhole(dialogParent(), path, pdf ? document.pdf() : document.plainText().toUtf8());
}

void Companions::askAndSaveWalk()
{
    notes_->askStudentOnce(dialogParent());
    // Built once, before the dialog, so the time in it is that of the command and not of the
    // choice of file. The callback holds it by reference and can be called only while this
    // function runs.
    const WalkDocument document = handInNow();
    askAndSave(dialogParent(),
               {QStringLiteral("Сохранить ход решения"),
                QStringLiteral("Ход решения"),
                {FileKind::Text, FileKind::Orvanta, FileKind::Pdf}},
               [&](FileKind kind) { return kind == FileKind::Pdf ? document.pdf() : document.plainText().toUtf8(); });
}

// The path is set before update(), which writes it into the status line and drops it once the
// step's text changes.
void Companions::tellSaved(const QString &path)
{
    savedTo_ = QDir::toNativeSeparators(path);
    update();
}

void Companions::printWalk()
{
    notes_->askStudentOnce(dialogParent());
    const WalkDocument document = handInNow();
    printWithDialog(QApplication::activeWindow(), QStringLiteral("Печать хода решения"), QStringLiteral("Ход решения"),
                    [&](QPagedPaintDevice &printer) { document.print(&printer); });
}

void Companions::askAndOpen()
{
    const std::optional<QString> path
        = dialogs::askOpenPath(dialogParent(),
                               {QStringLiteral("Открыть ход решения"),
                                saveFolder(),
                                {QStringLiteral("Ход решения (*.orvanta *.txt)"), QStringLiteral("Все файлы (*)")}});
    if (path)
        openHandedWalk(*path);
}

// Each call makes a window of its own, even for a file already open. The file is read first, so a
// failure leaves no empty window behind. The window gets no modelNote: the answers in it are not
// compared with the student's model.
WalkWindow *Companions::openHandedWalk(const QString &path)
{
    const readers::Outcome<training::HandedWalk> handed = training::readHandedWalkFile(path);
    if (!handed.ok()) {
        dialogs::tell(dialogParent(), QStringLiteral("Открыть ход решения"), handed.error());
        return nullptr;
    }
    auto *window = new WalkWindow(*record_);
    // Unlike the walk window, this one deletes itself when closed, which is why handedWindows_
    // holds guarded pointers.
    window->setAttribute(Qt::WA_DeleteOnClose);
    besideTheMainWindow(*window);
    window->addWindowActions(keysFor(*window));
    window->showHandedIn(handed.value(), QFileInfo(path).absoluteFilePath());
    window->replay = [this](const QList<bool> &answers) { replay(answers); };
    window->open = [this](const QList<bool> &answers, const QString &entry) {
        if (!answers.isEmpty())
            replay(answers);
        form_.chooseEntry(entry);
    };
    // Windows closed since the last opening have left nulls; dropping them keeps the list from
    // growing.
    handedWindows_.removeAll(nullptr);
    handedWindows_ << window;
    desk_->add(*window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

int Companions::openFiles(const QStringList &arguments)
{
    int opened = 0;
    for (const QString &argument : arguments) {
        if (argument.startsWith(u'-'))
            continue;
        // A file that fails has its message shown and does not stop the rest: of an option, a good
        // file and a missing one, the result is 1.
        if (openHandedWalk(argument))
            ++opened;
    }
    return opened;
}

// The menu is made without a parent, or comes from the text pane, and belongs to the caller, who
// must delete it. The shared actions and submenus are only listed in it and outlive it. A null
// widget gives the plain menu.
QMenu *Companions::menuFor(QWidget *under)
{
    update();
    QMenu *menu = nullptr;
    // Over a text pane the menu keeps the pane's own entries.
    for (QWidget *widget = under; widget; widget = widget->parentWidget()) {
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
            menu = edit->createStandardContextMenu();
            menu->addSeparator();
            break;
        }
    }
    if (!menu)
        menu = new QMenu;
    menu->addActions(actions());
    menu->addAction(courseBooksAction());
    menu->addSeparator();
    menu->addMenu(scale_->menu());
    // Comes after the last entry is added, since it goes through the menu's list as it then is.
    forgetAccessibleEntries(*menu);
    return menu;
}

void Companions::keepBeside()
{
    // While the main window is hidden there is nothing on screen to move out of the way of.
    if (form_.widget()->isVisible())
        desk_->rearrange();
}

} // namespace orvanta
