// SPDX-License-Identifier: GPL-3.0-or-later
// «Модель задачи» beside the designed window: a model typed or put
// together, drawn, held against the walk's answers in the window and the
// status line, and the standards that fit it opened in the reference.
#include "app/form12.h"
#include "desk/desk_plan.h"
#include "gui/companions.h"
#include "gui/model_canvas.h"
#include "gui/model_window.h"
#include "gui/reference_window.h"
#include "gui/walk_window.h"
#include "questionnaire/question_texts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace orvanta;

// Each test builds its own form and the companions around it, opens the model window through its
// action, and then acts as a student would by setting text and clicking. A text set in the window
// reaches the desk's view, and from there the labels, the status line and the walk's notes. The
// tests never wait between an action and its check, so these updates have to happen during the
// call itself.
class ModelWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests and makes the content folder the working directory, against which
    // relative paths are resolved. If it fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR))); }

    void modelHeldAgainstTheWalk()
    {
        // The companions are built on the form, so the form is declared first and thereby
        // destroyed last.
        TForm12 form;
        Companions companions(form);
        companions.modelAction()->trigger();
        ModelWindow *window = companions.modelWindow();
        // Stops the test here if there is no window, since the pointer is used from the next line
        // on.
        QVERIFY(window);
        // setText emits textChanged but not textEdited, so the window has to follow every change
        // of the text and not only typing.
        window->beforeEdit()->setText(QStringLiteral("П(мех) -> В2 (губки) -> В1 (деталь), В2 ~> В1"));

        // This is the view before any answer was given. The checks after the clicks ask the desk
        // for a new one.
        const model::ModelDeskView view = companions.modelDesk().view();
        QCOMPARE(view.before, QStringLiteral("П(мех) -> В2 -> В1, В2 ~> В1"));
        QCOMPARE(view.facts.first(), QStringLiteral("В модели поле П(мех) действует через В2 на В1: веполь полный"));
        QVERIFY2(!view.suggestions.isEmpty() && view.suggestions.first().number.startsWith(QStringLiteral("1.2.")),
                 qPrintable(view.toString()));

        // «Нет» to measurement, then «Нет» to a complete Su-Field: the model
        // says otherwise, in the model window and in the status line.
        form.Button2.Click();
        // Makes sure that the next click answers the completeness question. The form numbers it 6,
        // while the message below calls it «Вопрос 2».
        QCOMPARE(form.view().question, 6);
        form.Button2.Click();
        const QString differs = QStringLiteral(
            "Вопрос 2 («Проверьте полноту веполя»): Ответ «Нет» расходится с моделью: В модели поле П(мех) "
            "действует через В2 на В1: веполь полный.");
        QCOMPARE(companions.modelDesk().view().disagreements, QStringList{differs});
        // Only the end is compared, so the status line may have other text in front of the
        // disagreement.
        QVERIFY2(form.StatusBar1.SimpleText().endsWith(differs), qPrintable(form.StatusBar1.SimpleText()));
        bool shown = false;
        // The label is looked for by its exact text among all those in the window, so it may be
        // moved or renamed without breaking the test.
        for (const QLabel *label : window->findChildren<QLabel *>())
            shown = shown || label->text() == differs;
        QVERIFY(shown);

        // The walk window notes it under the step; a model that agrees
        // takes the note away.
        const auto notes = [&] {
            // The tree is read anew at each call, so the same helper serves before and after the
            // model changes.
            QStringList found;
            auto *tree = companions.walkWindow()->findChild<QTreeWidget *>();
            // The iterator goes down into child items too, which is needed because a note sits
            // under its step.
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if ((*it)->text(0).startsWith(QStringLiteral("По модели: ")))
                    found << (*it)->text(0);
            }
            return found;
        };
        // The walk window is opened before the first call of notes(), which uses it without a
        // check.
        companions.walkWindowAction()->trigger();
        // The note leaves out the question's number and title that the status line gives, as it
        // already stands under that step.
        QCOMPARE(notes(),
                 QStringList{QStringLiteral("По модели: Ответ «Нет» расходится с моделью: В модели поле "
                                            "П(мех) действует через В2 на В1: веполь полный.")});
        // Without a field this model is incomplete, which agrees with the «Нет» already given. Its
        // harmful link contradicts nothing, since the harm question has not been answered yet.
        window->beforeEdit()->setText(QStringLiteral("В1, В2 ~> В1"));
        QCOMPARE(notes(), QStringList());
        // The first model is put back so that the suggestions used below are the ones for it.
        window->beforeEdit()->setText(QStringLiteral("П(мех) -> В2 (губки) -> В1 (деталь), В2 ~> В1"));

        // The best fitting standard opens in the reference.
        window->suggestionList()->setCurrentRow(0);
        // The item carries the standard's code as data, apart from the text it shows.
        const QString code = window->suggestionList()->currentItem()->data(Qt::UserRole).toString();
        // Whether one click or two activate an item depends on the platform's style, so the signal
        // is emitted directly.
        Q_EMIT window->suggestionList()->itemActivated(window->suggestionList()->currentItem());
        QVERIFY(companions.referenceWindow());
        QVERIFY2(companions.referenceWindow()->windowTitle().contains(code)
                     || companions.referenceWindow()->isVisible(),
                 qPrintable(companions.referenceWindow()->windowTitle()));
    }

    void besideTheTreesRecommendation()
    {
        TForm12 form;
        Companions companions(form);
        companions.modelAction()->trigger();
        companions.modelWindow()->beforeEdit()->setText(QStringLiteral("П(мех) -> В2 -> В1, В1 ~> В2"));
        // Button1 answers «Да» and Button2 «Нет». «Нет» to measurement and then «Да» to
        // completeness and harm agree with the model above, so no disagreement may appear at the
        // end of the walk.
        for (bool yes : {false, true, true, true})
            (yes ? form.Button1 : form.Button2).Click();
        const model::ModelDeskView view = companions.modelDesk().view();
        // The recommendation writes its numbers with a closing dot, «1.2.1.», while a suggestion
        // has «1.2.1», so the two must be matched in spite of the dot.
        QCOMPARE(view.recommendation, QStringLiteral("Применить стандарты 1.2.1., 1.2.2., 1.2.4., 1.2.5."));
        QVERIFY(view.disagreements.isEmpty());
        QStringList recommended;
        for (const model::Suggestion &s : view.suggestions) {
            if (s.recommended)
                recommended << s.number;
        }
        // 1.1.1 is not in the recommendation; checking that it is unmarked shows that the mark
        // isn't simply given to everything.
        QVERIFY2(recommended.contains(QStringLiteral("1.2.1")) && !recommended.contains(QStringLiteral("1.1.1")),
                 qPrintable(view.toString()));
        QVERIFY(companions.modelWindow()->suggestionList()->item(0)->text().contains(
            QStringLiteral("есть в рекомендации")));
    }

    // On the smallest screen students have, the window fits beside the
    // designed one at its least usable size.
    void fitsBesideTheMainWindow()
    {
        TForm12 form;
        Companions companions(form);
        companions.modelAction()->trigger();
        // The least size is what counts here, because the plan may shrink the window down to it on
        // a small screen.
        const QSize least = companions.modelWindow()->minimumSizeHint();
        const desk::DeskPlan plan
            = desk::planDesk(QRect(0, 0, 1366, 768), form.widget()->size(), {{least, QSize(760, 640), std::nullopt}});
        // Both conditions are needed: the plan must not call itself crowded, and the two
        // rectangles must not overlap.
        QVERIFY2(
            !plan.crowded && !plan.companions[0].intersects(plan.main),
            qPrintable(QStringLiteral("least %1x%2: %3").arg(least.width()).arg(least.height()).arg(plan.toString())));
        // Leaves at least 68 of the screen's 768 pixels of height free.
        QVERIFY(least.height() <= 700);
    }

    void errorPlacedAndBuilderWritesTheLine()
    {
        TForm12 form;
        Companions companions(form);
        companions.modelAction()->trigger();
        ModelWindow *window = companions.modelWindow();
        window->beforeEdit()->setText(QStringLiteral("П(мех) -> В2 ->"));
        // The same refusal as in the notation's own tests, with the name of the line put in front.
        // Position 14 is the second arrow, the one with nothing after it.
        QCOMPARE(companions.modelDesk().view().error,
                 QStringLiteral("Было, позиция 14: после «->» нужно вещество или поле"));
        // The description read out by assistive software carries the error; for a readable model
        // it carries the model in words, as the end of this test checks.
        QCOMPARE(window->beforeEdit()->accessibleDescription(), companions.modelDesk().view().error);

        // Put together from elements: the line gets the link in notation.
        window->beforeEdit()->clear();
        auto *first = window->findChild<QComboBox *>();
        QVERIFY(first);
        const QList<QComboBox *> boxes = window->findChildren<QComboBox *>();
        // The boxes are told apart only by their index: the first element, the link, the second
        // element. Another combo box in the window would shift them, and this count stops the test
        // before a wrong one is set.
        QCOMPARE(boxes.size(), 3);
        boxes[0]->setCurrentText(QStringLiteral("П(т)"));
        boxes[1]->setCurrentIndex(2); // harmful
        boxes[2]->setCurrentText(QStringLiteral("В1"));
        QPushButton *add = nullptr;
        // The button is known by its accessible name, so that name can't be changed without
        // changing it here.
        for (QPushButton *button : window->findChildren<QPushButton *>())
            add = button->accessibleName() == QStringLiteral("Добавить связь в «Было»") ? button : add;
        QVERIFY(add);
        add->click();
        QCOMPARE(window->beforeEdit()->text(), QStringLiteral("П(т) ~> В1"));
        add->click();
        // The builder only appends text, so a second click writes the link again after a comma.
        QCOMPARE(window->beforeEdit()->text(), QStringLiteral("П(т) ~> В1, П(т) ~> В1"));
        // The line holds the link twice but the model holds it once: repeated links are merged
        // when read.
        QCOMPARE(companions.modelDesk().view().before, QStringLiteral("П(т) ~> В1"));
        QCOMPARE(window->beforeEdit()->accessibleDescription(), QStringLiteral("Поле П(т) вредно действует на В1."));
    }

    void modelDrawn_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("triangle") << QStringLiteral("П(мех) -> В2 -> В1");
        QTest::newRow("chain with harm") << QStringLiteral("П(эл) -> В3 -> В2 - -> В1, В2 ~> В1, В1 <- -> В4");
    }
    void modelDrawn()
    {
        QFETCH(QString, model);
        TForm12 form;
        Companions companions(form);
        companions.modelAction()->trigger();
        ModelWindow *window = companions.modelWindow();
        auto *canvas = window->findChild<ModelCanvas *>();
        QVERIFY(canvas);
        // A fixed size for both pictures, so that they differ by what is drawn and not by their
        // dimensions.
        canvas->resize(320, 200);
        // Taken before any model is set, as the picture to compare with.
        const QImage empty = canvas->grab().toImage();
        window->beforeEdit()->setText(model);
        const QImage drawn = canvas->grab().toImage();
        QVERIFY(drawn != empty);
        // Every element's name is painted: the ink spreads over the canvas.
        int inked = 0;
        // The corner pixel stands for the background, so nothing may be drawn there.
        const QRgb background = drawn.pixel(0, 0);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                inked += drawn.pixel(x, y) != background;
        }
        // At a scale of one the canvas has 320 * 200 = 64000 pixels, so the limit is well under
        // one percent of it: enough to turn down a nearly blank canvas without depending on the
        // font.
        QVERIFY2(inked > 400, qPrintable(QString::number(inked)));
        // With ORVANTA_SHOTS set to an existing folder, each row also saves a picture of the whole
        // window under the row's name, such as triangle.png. Nothing is checked here.
        if (const QByteArray folder = qgetenv("ORVANTA_SHOTS"); !folder.isEmpty())
            window->grab().save(QString::fromLocal8Bit(folder) + u'/' + QString::fromLatin1(QTest::currentDataTag())
                                + QStringLiteral(".png"));
    }
};

// Widgets need a full QApplication, which this macro creates, unlike the guiless one.
QTEST_MAIN(ModelWindowTest)
#include "tst_model_window.moc"
