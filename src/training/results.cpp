// SPDX-License-Identifier: GPL-3.0-or-later
#include "training/results.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace orvanta::training {

namespace {

QString keyOf(const Problem &problem)
{
    // A settings key keeps to plain characters: the title goes in as a hash.
    const QByteArray title = QCryptographicHash::hash(problem.title.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("problems/%1-%2")
        .arg(QString::fromLatin1(problem.file.toUtf8().toHex()), QString::fromLatin1(title.left(12)));
}

} // namespace

QString Results::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("training.ini"));
}

Results::Results(QString path) : path_(std::move(path)) {}

std::optional<Score> Results::best(const Problem &problem) const
{
    const QSettings settings(path_, QSettings::IniFormat);
    const QString key = keyOf(problem);
    bool rightOk = false, stepsOk = false;
    const int right = settings.value(key + QStringLiteral("/right")).toInt(&rightOk);
    const int kept = settings.value(key + QStringLiteral("/steps")).toInt(&stepsOk);
    // A result for a number of steps no walk of the problem has belongs to
    // an earlier version.
    const QList<ProblemWalk> walks = problem.walks();
    const bool known
        = std::any_of(walks.begin(), walks.end(), [&](const ProblemWalk &walk) { return walk.steps.size() == kept; });
    if (!rightOk || !stepsOk || !known || right < 0 || right > kept)
        return std::nullopt;
    return Score{right, kept};
}

bool Results::record(const Problem &problem, const Score &score)
{
    const std::optional<Score> earlier = best(problem);
    if (earlier && earlier->right >= score.right)
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    const QString key = keyOf(problem);
    settings.setValue(key + QStringLiteral("/title"), problem.title);
    settings.setValue(key + QStringLiteral("/right"), score.right);
    settings.setValue(key + QStringLiteral("/steps"), score.steps);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool Results::clear() { return !QFile::exists(path_) || QFile::remove(path_); }

QString Results::describe(const std::optional<Score> &score)
{
    if (!score)
        return QStringLiteral("не решалась");
    if (score->withoutMiss())
        return QStringLiteral("решена без ошибок");
    return QStringLiteral("%1 из %2 шагов").arg(score->right).arg(score->steps);
}

} // namespace orvanta::training
