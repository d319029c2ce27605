// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/unit12.h"
#include "app/window_events.h"
#include "app/window_view.h"
#include "toolkit/accessibility_focus.h"
#include "toolkit/bevel.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/status_bar.h"

namespace orvanta {

// The program's one window. The controls keep the classic names that the
// handlers, the tests and the question tree's behaviour are described by;
// the comment beside each says its role. Every handler and routine of the
// window is in src/app, in the file named beside it.
class TForm12 : public tk::TForm, public Unit12 {
public:
    TForm12(); // form12.cpp: controls, places, texts, stacking and tab order
    ~TForm12() override;

    tk::TMemo Memo1; // introduction pane (Info), a thin line otherwise
    tk::TLabel Label1; // question line: the question asked
    tk::TLabel Label2; // hint line above the others, only in the four-line question
    tk::TLabel Label3; // hint line
    tk::TLabel Label4; // hint line
    tk::TButton Button1; // «Да»
    tk::TButton Button2; // «Нет»
    tk::TBevel Bevel3; // frame round the question area
    tk::TStatusBar StatusBar1; // empty status bar
    tk::TLabel Label5; // recommendation, purple
    tk::TButton Button3; // «Сброс»: back to the first question
    tk::TButton Button4; // «Инфо» / «Выход» from Info: the Info button
    tk::TButton Button5; // «Выход»: closes the window
    tk::TComboBox ComboBox1; // catalogue of standards, shown at a recommendation
    tk::TMemo Memo2; // description pane of the chosen standard
    tk::TBevel Bevel4; // frame round the picture area
    tk::TImage Image1; // picture pane: an illustration or the blank picture
    tk::TButton Button6; // «Рис.n»: next-picture button
    tk::TImage Image2; // legend of the Su-Field symbols

    void Button1Click(); // answers.cpp: «Да» moves the walk
    void Button2Click(); // answers.cpp: «Нет» moves the walk
    void Button3Click(); // window_commands.cpp: Reset
    void ut1(); // question_display.cpp: fills the question table and the no-picture list
    void ut2(); // question_display.cpp: puts the indexed question and hints on screen
    void ut3(); // answers.cpp: «Да» on the later questions
    void ut4(); // answers.cpp: «Нет» on the later questions
    void ut5(); // answers.cpp: switches to the recommendation screen
    void ut6(); // illustrations.cpp: shows «Рис» for standards with several pictures
    void Button4Click(); // window_commands.cpp: Info in and out
    void Button5Click(); // window_commands.cpp: Exit
    void ComboBox1Change(); // catalogue_choice.cpp: a standard chosen in the catalogue
    void Button6Click(); // illustrations.cpp: the next picture

    // What the window shows, in words (window_view.cpp).
    WindowView view() const;

    // What happened, for whoever listens (window_events.h): sent after each
    // user action and each replay, never by the handlers themselves.
    WindowEvents &events() { return events_; }

    // Puts the window where these answers lead from the first question, as
    // if the user pressed «Сброс» and then the answers (true for «Да»):
    // through the same handlers, leaving Info first if it is open. Stops at
    // a recommendation; the answers left over are ignored.
    void replay(const QList<bool> &answers);
    // Chooses a catalogue row as the user would, while the catalogue is on
    // screen; false when it is not, or the row is not in the list.
    bool chooseEntry(const QString &entry);

private:
    // A user's action: its handler, then what it changed told as events
    // (window_actions.cpp).
    enum class Action { Yes, No, Reset, Info, Choice, Picture };
    void act(Action action);
    void runHandler(Action action);
    void tell(Action action, const WindowView &before);

    void showQuestion(int q); // question_display.cpp
    void showFourLineQuestion(); // question_display.cpp
    void recommend(const QString &recommendation); // answers.cpp
    void clearPathFlags(); // window_commands.cpp
    void nameControls(); // form12.cpp

    // A screen reader hears what each action changed (screen_reader.cpp).
    void describeForScreenReader();

    WindowEvents events_;
    tk::ScreenReaderWatch screenReaderWatch_{[this] { describeForScreenReader(); }};
};

} // namespace orvanta
