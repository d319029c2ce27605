// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace orvanta {

namespace {

DialogScript *script = nullptr;

// "txt" of «Текст (*.txt)».
QString suffixOf(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

// Qt 6.4's Russian texts leave out the type of a folder: the dialog's
// «Тип» column would say "Folder".
class RussianTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        return info.isDir() && !info.isRoot() ? QStringLiteral("Папка") : QFileIconProvider::type(info);
    }
};

QMessageBox::StandardButton escapeButton(QMessageBox::StandardButtons buttons)
{
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    if (buttons.testFlag(QMessageBox::No))
        return QMessageBox::No;
    return QMessageBox::NoButton;
}

} // namespace

namespace dialogs {

std::optional<SaveDialogAnswer> askSavePath(QWidget *parent, const SaveDialogRequest &request)
{
    RussianTypes types;
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Whether to replace a file that exists is asked by the caller, about
    // the name the file will have, and through this seam.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.filters);
    // A name typed without a suffix gets the chosen filter's, before the
    // dialog hands it over (a folder's dot does not count).
    const auto useFilter = [&dialog, &request](int index) {
        const QString filter = request.filters.value(index);
        dialog.selectNameFilter(filter);
        dialog.setDefaultSuffix(suffixOf(filter));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    useFilter(request.filter);
    dialog.selectFile(QDir(request.folder).filePath(request.name));

    if (script) {
        script->saveDialogs.append(request);
        if (script->paths_.isEmpty())
            return std::nullopt;
        const auto [typed, filter] = script->paths_.takeFirst();
        if (typed.isEmpty())
            return std::nullopt;
        useFilter(filter);
        // Typed into the name field, as a person would: selectFile() would
        // take a whole path in a folder that does not exist for a name
        // relative to the dialog's folder.
        if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(typed);
        else
            dialog.selectFile(typed);
        // What pressing «Сохранить» does: the dialog's own checks, its
        // suffix; a folder typed is opened instead of accepted.
        static_cast<QDialog &>(dialog).accept();
        if (dialog.result() != QDialog::Accepted)
            return std::nullopt;
    } else if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return SaveDialogAnswer{files.constFirst(), std::max(0, int(request.filters.indexOf(dialog.selectedNameFilter())))};
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault,
                                const QList<std::pair<QMessageBox::StandardButton, QString>> &words)
{
    if (script) {
        script->questions.append(text);
        if (script->answers_.isEmpty())
            return escapeButton(buttons);
        return script->answers_.takeFirst();
    }
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setDefaultButton(byDefault);
    for (const auto &[button, word] : words) {
        if (QAbstractButton *shown = box.button(button))
            shown->setText(word);
    }
    return QMessageBox::StandardButton(box.exec());
}

std::optional<QString> askOpenPath(QWidget *parent, const OpenDialogRequest &request)
{
    if (script) {
        script->openDialogs.append(request);
        if (script->openPaths_.isEmpty())
            return std::nullopt;
        const QString path = script->openPaths_.takeFirst();
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    RussianTypes types;
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label, const QString &text)
{
    if (script) {
        script->textQuestions.append(label);
        if (script->texts_.isEmpty())
            return std::nullopt;
        return script->texts_.takeFirst();
    }
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

void tell(QWidget *parent, const QString &title, const QString &text)
{
    if (script) {
        script->messages.append(text);
        return;
    }
    QMessageBox::warning(parent, title, text);
}

bool openWithSystem(const QString &path)
{
    if (script) {
        script->openedWithSystem.append(path);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace dialogs

DialogScript::DialogScript()
{
    Q_ASSERT(!script);
    script = this;
}

DialogScript::~DialogScript() { script = nullptr; }

void DialogScript::setNextSavePath(const QString &typed, int filter) { paths_.append({typed, filter}); }

void DialogScript::setNextAnswer(QMessageBox::StandardButton answer) { answers_.append(answer); }

void DialogScript::setNextOpenPath(const QString &path) { openPaths_.append(path); }

void DialogScript::setNextText(const QString &text) { texts_.append(text); }

} // namespace orvanta
