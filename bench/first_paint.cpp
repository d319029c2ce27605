// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a window as the program does, and ends the process once the window
// has first been painted: the time from start to a window on screen. When
// ORVANTA_PAINTED_FD names an open descriptor, one byte is written to it the
// moment the first paint has been handed to the screen, so that whoever
// times the run need not count the process's teardown.
// Built twice: as the program's window, and as the least a Qt program that
// shows text costs (a window of the same size with one line of text).
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

#ifdef FIRST_PAINT_OF_PROGRAM
#include "app/form12.h"
#include "app/start_up.h"
#include "gui/companions.h"
#include "gui/translations.h"

using namespace orvanta;
#endif

// Called once the first paint is on the screen. Named and kept out of line
// so that an instruction counter can stop its count here.
Q_DECL_EXPORT Q_NEVER_INLINE void announceFirstPaint()
{
    if (const char *fd = std::getenv("ORVANTA_PAINTED_FD"))
        (void)!write(std::atoi(fd), "p", 1);
}

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // After the paint, the window's contents go to the screen;
            // this runs once they have.
            QTimer::singleShot(0, qApp, [] {
                announceFirstPaint();
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool quitting_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitAfterFirstPaint quit;
#ifdef FIRST_PAINT_OF_PROGRAM
    // As main.cpp starts it.
    prepareApplication();
    loadQtTranslations();
    TForm12 form;
    Companions companions(form);
    form.widget()->installEventFilter(&quit);
    form.Show();
#else
    QWidget window;
    window.setFixedSize(632, 452);
    QLabel line(QStringLiteral("Относится ли задача к задачам на измерение?"), &window);
    line.move(180, 5);
    window.installEventFilter(&quit);
    window.show();
#endif
    return application.exec();
}
