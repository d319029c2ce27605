#pragma once

#include "app/unit12.h"
#include "toolkit/bevel.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/status_bar.h"

// The program's one window.
class TForm12 : public tk::TForm, public Unit12 {
public:
    TForm12();
    ~TForm12() override;

    tk::TMemo Memo1;
    tk::TLabel Label1;
    tk::TLabel Label2;
    tk::TLabel Label3;
    tk::TLabel Label4;
    tk::TButton Button1;
    tk::TButton Button2;
    tk::TBevel Bevel3;
    tk::TStatusBar StatusBar1;
    tk::TLabel Label5;
    tk::TButton Button3;
    tk::TButton Button4;
    tk::TButton Button5;
    tk::TComboBox ComboBox1;
    tk::TMemo Memo2;
    tk::TBevel Bevel4;
    tk::TImage Image1;
    tk::TButton Button6;
    tk::TImage Image2;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ut1();
    void ut2();
    void ut3();
    void ut4();
    void ut5();
    void ut6();
    void Button4Click();
    void Button5Click();
    void ComboBox1Change();
    void Button6Click();

private:
    void showQuestion(int q);
    void showFourLineQuestion();
    void recommend(const QString &recommendation);
    void clearPathFlags();

    // A screen reader hears what each action changed (screen_reader.cpp).
    void describeForScreenReader();
    QString questionAreaText() const;
};
