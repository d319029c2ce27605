// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace orvanta {

// A hand-in is saved as text (.txt), as the same text under the program's
// own suffix (.orvanta, which the desktop opens in Орванта on a double
// click) or as a PDF.
enum class FileKind { Text, Orvanta, Pdf };

// A file to save: the dialog's title, the name offered (without a folder
// or a suffix) and the kinds it may be saved as, the first one chosen at
// first.
struct SaveRequest {
    QString title;
    QString name;
    QList<FileKind> kinds;
};

// Asks where to save, then writes the file whole. The dialog opens in the
// folder last saved to, kept between runs, and before any save in the
// user's documents. A name without the suffix of one of the kinds gets the
// chosen kind's; a file of that name is replaced only when the user says
// so, and otherwise the dialog opens again. `bytes` makes the content for
// the kind chosen, once the user has chosen. Returns the path saved to;
// empty when cancelled, or when the file could not be written (then the
// user is told why).
QString askAndSave(QWidget *parent, const SaveRequest &request, const std::function<QByteArray(FileKind)> &bytes);

// Writes the file whole and tells SaveNotices; or tells the user why not.
bool saveWhole(QWidget *parent, const QString &path, const QByteArray &bytes);

// Writes the bytes to the file whole, or not at all: a folder gone, a file
// or folder that may not be written, or a full disk leave what was there.
// Empty on success, otherwise what went wrong, in Russian, naming the file.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

// The folder a save dialog opens in (see askAndSave).
QString saveFolder();

// The file of the program's settings: the folder last saved to.
QString settingsPath();

// Tells of every file saved, wherever from; the designed window's status
// line names the last one.
class SaveNotices : public QObject {
    Q_OBJECT

public:
    static SaveNotices &instance();

Q_SIGNALS:
    // The saved file's whole path.
    void saved(const QString &path);
};

} // namespace orvanta
