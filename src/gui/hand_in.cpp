// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/hand_in.h"

#include "gui/dialogs.h"
#include "gui/saving.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orvanta {

namespace {

// Holds what goes with a hand-in: the name is read from the settings file at each call, the
// problem and the idea sit in members, and a setter given an unchanged value returns before it
// emits changed().
const QString StudentKey = QStringLiteral("handIn/student");

} // namespace

QString HandInNotes::student() const
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(StudentKey).toString();
}

void HandInNotes::setStudent(const QString &name)
{
    // Trims the ends and folds inner whitespace, so "  Anna   B " is kept as "Anna B".
    const QString kept = name.simplified();
    if (kept == student())
        return;
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(StudentKey, kept);
    Q_EMIT changed();
}

void HandInNotes::setProblem(const QString &text)
{
    if (text == problem_)
        return;
    problem_ = text;
    Q_EMIT changed();
}

void HandInNotes::setIdea(const QString &text)
{
    if (text == idea_)
        return;
    idea_ = text;
    Q_EMIT changed();
}

void HandInNotes::askStudentOnce(QWidget *parent)
{
    if (asked_ || !student().isEmpty())
        return;
    // Set before the dialog opens, so a call made while it is up does not ask a second time.
    asked_ = true;
    const std::optional<QString> name
        = dialogs::askText(parent, QStringLiteral("Ученик"),
                           QStringLiteral("Кто сдаёт ход решения? Имя и группа войдут в ход решения "
                                          "(их можно изменить в окне «Ход решения»):"));
    if (name && !name->trimmed().isEmpty())
        setStudent(*name);
}

} // namespace orvanta
