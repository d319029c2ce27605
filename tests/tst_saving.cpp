// SPDX-License-Identifier: GPL-3.0-or-later
// Saving beside the designed window: the walk (Ctrl+S) and the reference's
// PDFs, each asked for through the dialog seam and written whole; a file
// replaced only when the user says so; the folder kept for the next save;
// the status line naming the file.
#include "app/form12.h"
#include "catalogue/catalogue_entries.h"
#include "fixtures.h"
#include "gui/companions.h"
#include "gui/dialogs.h"
#include "gui/reference_window.h"
#include "gui/saving.h"
#include "gui/translations.h"
#include "toolkit/application.h"
#include "window_session.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace orvanta;

namespace {

// The designed window with its menu in a complete content folder, one
// question answered, so that there is a walk to save.
struct Walk : fixtures::WindowSession {
    Walk() { answer(false); }

    void save() const { companions.saveAction()->trigger(); }
    QString status() const { return form.StatusBar1.SimpleText(); }
};

// The shipped content pack as the current folder, where the reference
// reads its texts, with reports collected, while the object lives.
struct InShippedContent {
    QString previous = QDir::currentPath();
    QStringList reports;

    InShippedContent()
    {
        QDir::setCurrent(QStringLiteral(ORVANTA_CONTENT_DIR));
        tk::Application().setReportHook([this](const QString &text) { reports.append(text); });
    }
    ~InShippedContent()
    {
        tk::Application().setReportHook({});
        QDir::setCurrent(previous);
    }
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files and folders in a folder, and in those folders, sorted.
QStringList contents(const QString &folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        names << name;
        for (const QString &inner : contents(dir.filePath(name)))
            names << name + u'/' + inner;
    }
    names.sort();
    return names;
}

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// A message in Russian: besides the names of the file and its folder, no
// Latin word, such as Qt's «Cannot open file».
bool russian(QString message, const QString &path)
{
    message.remove(native(path));
    message.remove(native(QFileInfo(path).absolutePath()));
    return !message.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

const QByteArray Before = "before";

} // namespace

class SavingTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    QString documents_;

private Q_SLOTS:
    void initTestCase();
    void init();
    void walkSavedWhereAsked_data();
    void walkSavedWhereAsked();
    void failuresLeaveWhatWasThere_data();
    void failuresLeaveWhatWasThere();
    void dialogOpensInTheLastFolder();
    void referenceSavesPdf_data();
    void referenceSavesPdf();
};

// A home of the test's own: its documents folder, and settings in the
// test's place (QStandardPaths' test mode) that no earlier run has left.
void SavingTest::initTestCase()
{
    loadQtTranslations();
    QStandardPaths::setTestModeEnabled(true);
#ifdef Q_OS_LINUX
    qputenv("HOME", QFile::encodeName(home_.path()));
    QVERIFY(QDir(home_.path()).mkdir(QStringLiteral("Documents")));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
             QDir(home_.path()).filePath(QStringLiteral("Documents")));
#endif
    documents_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents_);
}

// Each test starts as the program's first run did.
void SavingTest::init()
{
    QFile::remove(settingsPath());
    QCOMPARE(saveFolder(), documents_);
}

void SavingTest::walkSavedWhereAsked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // 0 text, 1 .orvanta, 2 PDF
    QTest::addColumn<QString>("existing"); // a file there before, holding Before
    QTest::addColumn<int>("answer"); // to «Заменить?», if asked
    QTest::addColumn<QString>("saved"); // the file written; none: nothing
    QTest::addColumn<bool>("pdf");

    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("the name typed whole") << "ход.txt" << 0 << "" << yes << "ход.txt" << false;
    QTest::newRow("no suffix: the text filter's") << "ход" << 0 << "" << yes << "ход.txt" << false;
    QTest::newRow("no suffix: the program's own filter's") << "ход" << 1 << "" << yes << "ход.orvanta" << false;
    QTest::newRow("no suffix: the PDF filter's") << "ход" << 2 << "" << yes << "ход.pdf" << true;
    QTest::newRow("the name's suffix before the filter's") << "ход.pdf" << 0 << "" << yes << "ход.pdf" << true;
    QTest::newRow("the program's own suffix typed") << "ход.ORVANTA" << 2 << "" << yes << "ход.ORVANTA" << false;
    QTest::newRow("a dot that is no suffix") << "ход.v2" << 2 << "" << yes << "ход.v2.pdf" << true;
    QTest::newRow("in a folder with a dot") << "my.docs/ход" << 0 << "" << yes << "my.docs/ход.txt" << false;
    QTest::newRow("beside a file of that name, kept") << "ход" << 0 << "ход.txt" << no << "" << false;
    QTest::newRow("beside a file of that name, replaced") << "ход" << 2 << "ход.pdf" << yes << "ход.pdf" << true;
    QTest::newRow("a file of the name typed, kept") << "ход.txt" << 0 << "ход.txt" << no << "" << false;
    QTest::newRow("cancelled") << "" << 0 << "" << yes << "" << false;
}

// Ctrl+S: the dialog offers «Ход решения.txt» in the documents folder; the
// file gets the suffix of the name or the chosen filter, and the user is
// asked before a file is replaced: «Нет» keeps it and opens the dialog
// again at its name. The status line names the file saved.
void SavingTest::walkSavedWhereAsked()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, saved);
    QFETCH(bool, pdf);
    Walk walk;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("my.docs")));
    if (!existing.isEmpty())
        fixtures::writeFile(dir.filePath(existing), Before);
    const QStringList before = contents(dir.path());
    const QString statusBefore = walk.status();

    DialogScript script;
    script.setNextSavePath(typed.isEmpty() ? typed : dir.filePath(typed), filter);
    script.setNextAnswer(QMessageBox::StandardButton(answer));
    walk.save();

    QCOMPARE(script.saveDialogs.first().folder, documents_);
    QCOMPARE(script.saveDialogs.first().name, QStringLiteral("Ход решения.txt"));
    QCOMPARE(script.saveDialogs.first().filters,
             QStringList({QStringLiteral("Текст (*.txt)"), QStringLiteral("Ход решения Орванты (*.orvanta)"),
                          QStringLiteral("PDF (*.pdf)")}));
    QCOMPARE(script.messages, QStringList());
    if (existing.isEmpty()) {
        QCOMPARE(script.questions, QStringList());
    } else {
        QCOMPARE(script.questions.size(), 1);
        QVERIFY2(script.questions.first().contains(QStringLiteral("«%1»").arg(QFileInfo(existing).fileName())),
                 qPrintable(script.questions.first()));
    }
    if (saved.isEmpty()) {
        QCOMPARE(contents(dir.path()), before);
        if (!existing.isEmpty())
            QCOMPARE(bytesOf(dir.filePath(existing)), Before);
        QCOMPARE(walk.status(), statusBefore);
        if (answer == QMessageBox::No) {
            // The dialog again, at the name not to be replaced.
            QCOMPARE(script.saveDialogs.size(), 2);
            QCOMPARE(script.saveDialogs.last().folder, dir.path());
            QCOMPARE(script.saveDialogs.last().name, QFileInfo(existing).fileName());
        }
        return;
    }
    QStringList after = before;
    if (!after.contains(saved))
        after << saved;
    after.sort();
    QCOMPARE(contents(dir.path()), after);
    const QByteArray bytes = bytesOf(dir.filePath(saved));
    QVERIFY2(bytes.startsWith(pdf ? QByteArray("%PDF-") : QByteArray("Ход решения\n")), bytes.left(40).constData());
    QVERIFY2(walk.status().endsWith(QStringLiteral("Сохранено: ") + native(dir.filePath(saved))),
             qPrintable(walk.status()));
    QCOMPARE(walk.reports, QStringList());
}

void SavingTest::failuresLeaveWhatWasThere_data()
{
    QTest::addColumn<QString>("typed"); // in a fresh folder, or a whole path
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("expected"); // the message's start

    QTest::newRow("a full disk, over an old file") << "ход.txt" << true << "Не хватило места на диске: ";
    QTest::newRow("a folder gone") << "нет такой папки/ход.txt" << false << "Нет папки ";
    QTest::newRow("a folder even root may not write") << "/proc/self/ход.txt" << false << "Нет прав на запись: ";
}

// A file that cannot be written is told in Russian, naming it; what was
// there stays, no half-written file is left, and the status line does not
// say «Сохранено».
void SavingTest::failuresLeaveWhatWasThere()
{
    QFETCH(QString, typed);
    QFETCH(bool, diskFull);
    QFETCH(QString, expected);
#ifndef Q_OS_LINUX
    QSKIP("a full disk and /proc are simulated the Linux way");
#endif
    Walk walk;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(typed);
    if (diskFull)
        fixtures::writeFile(path, Before);
    const QString statusBefore = walk.status();

    DialogScript script;
    script.setNextSavePath(path);
    script.setNextAnswer(QMessageBox::Yes); // replace it
    if (diskFull)
        QVERIFY(fixtures::underFileSizeLimit(3, [&] { walk.save(); }));
    else
        walk.save();

    QCOMPARE(script.messages.size(), 1);
    const QString message = script.messages.first();
    QVERIFY2(message.startsWith(expected) && message.contains(native(path)), qPrintable(message));
    QVERIFY2(russian(message, path), qPrintable(message));
    QCOMPARE(contents(dir.path()), diskFull ? QStringList{typed} : QStringList());
    if (diskFull)
        QCOMPARE(bytesOf(path), Before);
    QCOMPARE(walk.status(), statusBefore);
    // A folder that could not be written is not offered the next time.
    QCOMPARE(saveFolder(), documents_);
}

// The folder saved to is where the next dialog opens, in this run and the
// next (the settings file names it); while it exists.
void SavingTest::dialogOpensInTheLastFolder()
{
    Walk walk;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("домашние задания"));
    QVERIFY(QDir().mkpath(folder));
    DialogScript script;
    script.setNextSavePath(QDir(folder).filePath(QStringLiteral("ход")));
    walk.save();
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("ход.txt"))));
    walk.save(); // cancelled
    QCOMPARE(script.saveDialogs.size(), 2);
    QCOMPARE(script.saveDialogs.first().folder, documents_);
    QCOMPARE(script.saveDialogs.last().folder, folder);
    QVERIFY2(QString::fromUtf8(bytesOf(settingsPath())).contains(folder), bytesOf(settingsPath()).constData());

    QVERIFY(QDir(folder).removeRecursively());
    walk.save(); // cancelled
    QCOMPARE(script.saveDialogs.last().folder, documents_);
}

void SavingTest::referenceSavesPdf_data()
{
    QTest::addColumn<int>("what"); // in the «Сохранить PDF» menu: 0 the card, 1 the list
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("diskFull"); // over an old file

    QTest::newRow("a standard's card") << 0 << "стандарт-1.1.2.pdf" << false;
    QTest::newRow("the list of standards") << 1 << "стандарты.pdf" << false;
    QTest::newRow("a card on a full disk") << 0 << "стандарт-1.1.2.pdf" << true;
}

// «Сохранить PDF» in the reference: the dialog offers the standard's name
// in the documents folder, and a name typed without «.pdf» gets it (the
// number's dots are no suffix). On a full disk the old file stays.
void SavingTest::referenceSavesPdf()
{
    QFETCH(int, what);
    QFETCH(QString, offered);
    QFETCH(bool, diskFull);
    InShippedContent content;
    {
        ReferenceWindow window;
        window.showStandard(QStringLiteral("1.1.2"));
        QCOMPARE(window.shownCode(), QStringLiteral("1.1.2"));
        auto *button = window.findChild<QToolButton *>(QStringLiteral("SavePdf"));
        QVERIFY(button && button->menu());
        QTemporaryDir dir;
        const QString typed = dir.filePath(QStringLiteral("стандарт-1.1.2"));
        const QString path = typed + QStringLiteral(".pdf");
        if (diskFull)
            fixtures::writeFile(path, Before);
        QSignalSpy saved(&SaveNotices::instance(), &SaveNotices::saved);

        DialogScript script;
        script.setNextSavePath(typed);
        script.setNextAnswer(QMessageBox::Yes);
        QAction *action = button->menu()->actions().at(what);
        if (!diskFull)
            action->trigger();
        else if (!fixtures::underFileSizeLimit(3, [&] { action->trigger(); }))
            QSKIP("a full disk is simulated by a file size limit, Linux's");

        QCOMPARE(script.saveDialogs.size(), 1);
        QCOMPARE(script.saveDialogs.first().folder, documents_);
        QCOMPARE(script.saveDialogs.first().name, offered);
        QCOMPARE(script.saveDialogs.first().filters, QStringList{QStringLiteral("PDF (*.pdf)")});
        if (diskFull) {
            QCOMPARE(script.messages.size(), 1);
            QVERIFY2(script.messages.first().startsWith(QStringLiteral("Не хватило места на диске: ") + native(path)),
                     qPrintable(script.messages.first()));
            QCOMPARE(bytesOf(path), Before);
            QCOMPARE(saved.count(), 0);
        } else {
            QCOMPARE(script.messages, QStringList());
            QVERIFY(bytesOf(path).startsWith("%PDF-"));
            QCOMPARE(saved.count(), 1);
            QCOMPARE(saved.first().first().toString(), path);
        }
        QCOMPARE(contents(dir.path()), QStringList{QFileInfo(path).fileName()});
    }
    QCOMPARE(content.reports, QStringList());
}

QTEST_MAIN(SavingTest)
#include "tst_saving.moc"
