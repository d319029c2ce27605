// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the reference window for the README: run in the
// content folder, with the file to write as its argument; with --run it
// shows the window alone until it is closed.
#include "gui/reference_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: reference_screenshot OUTPUT.png [description|map [QUERY]] | --run\n");
        return 2;
    }
    orvanta::ReferenceWindow window;
    window.resize(1100, 720);
    window.show();
    // The window alone, as a person uses it: for the screen reader's test.
    if (QString::fromLocal8Bit(argv[1]) == u"--run")
        return application.exec();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("Search"));
    const QString query = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("магнитная жидкость");
    for (const QChar c : query)
        field->insert(QString(c));
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field->window()->focusWidget(), Qt::Key_Down);
    QTest::keyClick(field->window()->focusWidget(), Qt::Key_Return);
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == u"map")
        window.findChild<QTabWidget *>(QStringLiteral("Pages"))->setCurrentIndex(1);
    QTest::qWait(300);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
