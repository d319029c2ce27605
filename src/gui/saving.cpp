// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/saving.h"

#include "gui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <optional>

namespace orvanta {

namespace {

// Asks for a path, writes the bytes whole or not at all, and keeps the last folder in an ini file.
// askAndSave runs the dialog until it has a path to use or a cancel, then hands the bytes to
// saveWhole, which has writeWholeFile do the disk work. A failure travels back as a text for the
// user, and an empty text means success. The folder is stored only after a successful save, and
// saveFolder reads it for the next dialog.
const QString FolderKey = QStringLiteral("saving/folder");

QString suffixOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Text:
        return QStringLiteral("txt");
    case FileKind::Orvanta:
        return QStringLiteral("orvanta");
    case FileKind::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

QString filterOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Text:
        return QStringLiteral("Текст (*.txt)");
    case FileKind::Orvanta:
        return QStringLiteral("Ход решения Орванты (*.orvanta)");
    case FileKind::Pdf:
        return QStringLiteral("PDF (*.pdf)");
    }
    return {};
}

// Only the part after the last point counts, and only the kinds offered. «a.TXT» names the text
// kind, while «стандарт-1.1.2» has the suffix «2» and names none.
std::optional<FileKind> kindNamedBy(const QString &path, const QList<FileKind> &kinds)
{
    const QString suffix = QFileInfo(path).suffix();
    for (FileKind kind : kinds) {
        if (suffix.compare(suffixOf(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

void rememberFolder(const QString &folder)
{
    // QSettings gets a folder that already exists; on a first run the configuration folder may not
    // be there yet.
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(FolderKey, folder);
}

// An error of 0 is no match, so a caller may pass errno even when the system set none. EDQUOT is
// not defined on every platform, hence the guard.
bool diskFull(int error)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC || error == EFBIG;
}

bool notAllowed(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// This holds because QSaveFile fills a temporary file and puts it in the old one's place only at
// commit().
const QString LeftAsItWas = QStringLiteral("Файл не записан; если он уже был, он остался прежним.");

QString noRoom(const QString &name)
{
    return QStringLiteral("Не хватило места на диске: %1.\n").arg(name) + LeftAsItWas;
}

// Why a file could not be opened for writing, from what is on the disk
// and the system's error: Qt's own words would be English.
QString whyNotOpened(const QString &path, int error)
{
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // What stands on the disk is looked at before the error number, the most exact cause first: a
    // folder in the file's place, then a missing parent, then a parent that is itself a file.
    if (file.isDir())
        return QStringLiteral("На месте файла %1 — папка: ничего не записано.").arg(name);
    if (!folder.exists())
        return QStringLiteral("Нет папки %1: файл %2 не записан.")
            .arg(QDir::toNativeSeparators(folder.filePath()), name);
    if (!folder.isDir())
        return QStringLiteral("%1 — не папка: файл %2 не записан.")
            .arg(QDir::toNativeSeparators(folder.filePath()), name);
    // The permissions are asked as well as the error, so a read-only file is named as the cause
    // even when the error is 0.
    if (notAllowed(error) || (file.exists() && !file.isWritable()) || !folder.isWritable())
        return QStringLiteral("Нет прав на запись: %1.\n").arg(name) + LeftAsItWas;
    if (diskFull(error))
        return noRoom(name);
    return QStringLiteral("Не удалось записать файл %1.\n").arg(name) + LeftAsItWas;
}

} // namespace

QString writeWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString name = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    // Unbuffered, each write says how much of it reached the disk. A
    // buffered one is flushed by commit(), which (Qt 6.4) misses a short
    // write there and replaces the old file with the new one's first bytes.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return whyNotOpened(path, errno);
    // A call that succeeds need not reset errno, so an old value would otherwise be taken for this
    // write's error.
    errno = 0;
    const qint64 written = file.write(bytes);
    // Copied at once, since later calls such as cancelWriting() may change errno.
    const int error = errno;
    // A failed write gives -1 and a short one a smaller count: 600 of 1000 bytes counts as a full
    // disk, while -1 does so only if the error says so.
    if (written != bytes.size()) {
        // Part written and then no more: the disk (or the user's share of
        // it) is full.
        const bool full = written >= 0 || file.error() == QFileDevice::ResourceError || diskFull(error);
        file.cancelWriting();
        return full ? noRoom(name) : QStringLiteral("Не удалось записать файл %1.\n").arg(name) + LeftAsItWas;
    }
    errno = 0;
    // Only here does the new file take the old one's place, so a failure up to this point leaves
    // the old one whole.
    if (!file.commit()) {
        if (file.error() == QFileDevice::ResourceError || diskFull(errno))
            return noRoom(name);
        return whyNotOpened(path, errno);
    }
    return {};
}

bool saveWhole(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    const QString failure = writeWholeFile(path, bytes);
    if (!failure.isEmpty()) {
        dialogs::tell(parent, QStringLiteral("Орванта"), failure);
        return false;
    }
    // The path is made absolute, so that listeners need not know the current folder.
    Q_EMIT SaveNotices::instance().saved(QFileInfo(path).absoluteFilePath());
    return true;
}

QString askAndSave(QWidget *parent, const SaveRequest &request, const std::function<QByteArray(FileKind)> &bytes)
{
    // constFirst() below needs at least one kind.
    if (request.kinds.isEmpty())
        return {};
    // Filters stand in the same order as the kinds, so one index serves for both.
    QStringList filters;
    for (FileKind kind : request.kinds)
        filters << filterOf(kind);
    SaveDialogRequest dialog{request.title, saveFolder(), request.name + u'.' + suffixOf(request.kinds.constFirst()),
                             filters, 0};
    for (;;) {
        const std::optional<SaveDialogAnswer> answer = dialogs::askSavePath(parent, dialog);
        if (!answer)
            return {};
        QString path = answer->path;
        // An index outside the list falls back to the first kind.
        FileKind kind = request.kinds.value(answer->filter, request.kinds.constFirst());
        // A name that ends in another suffix, such as «стандарт-1.1.2»,
        // still gets the chosen kind's.
        if (const std::optional<FileKind> named = kindNamedBy(path, request.kinds))
            kind = *named;
        else
            path += u'.' + suffixOf(kind);
        const QFileInfo file(path);
        // Asked here, after the suffix is added: «отчёт» may have become «отчёт.txt», a name the
        // dialog never saw. A folder of that name is not asked about; the write refuses it and
        // says why.
        if (file.exists() && !file.isDir()) {
            const QString question = QStringLiteral("Файл «%1» уже есть в папке %2. Заменить его?")
                                         .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
            if (dialogs::ask(parent, request.title, question) != QMessageBox::Yes) {
                // Back to the dialog at that name, to choose another.
                dialog.folder = file.absolutePath();
                dialog.name = file.fileName();
                // A typed suffix may have overruled the chosen filter, so the filter is set from
                // the kind in effect.
                dialog.filter = int(filters.indexOf(filterOf(kind)));
                continue;
            }
        }
        // The content is made only now, once the kind is settled and any replacement agreed to.
        if (!saveWhole(parent, path, bytes(kind)))
            return {};
        rememberFolder(file.absolutePath());
        return file.absoluteFilePath();
    }
}

QString saveFolder()
{
    // A remembered folder that is gone by now is passed over for the documents, and those in turn
    // for the home folder.
    const QString last = QSettings(settingsPath(), QSettings::IniFormat).value(FolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("orvanta.ini"));
}

SaveNotices &SaveNotices::instance()
{
    static SaveNotices notices;
    return notices;
}

} // namespace orvanta
