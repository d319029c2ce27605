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

// Keeps scores, model outcomes, drill counts and the problem filter as entries of one INI file at
// path_. Nothing read is cached: a getter opens the file afresh and turns missing or impossible
// values into none or a default. A recorder first asks the matching getter what is there, writes
// if there is something new to keep, and reports through written() whether that worked. clear()
// removes the whole file and then puts back the filter, which lives in it too.
QString keyOf(const Problem &problem)
{
    // A settings key keeps to plain characters: the title goes in as a hash.
    const QByteArray title = QCryptographicHash::hash(problem.title.toUtf8(), QCryptographicHash::Sha1).toHex();
    // For a.txt the key is problems/612e747874- followed by the first 12 hex digits of the title's
    // hash. Changing this layout would cut users off from the results they already have.
    return QStringLiteral("problems/%1-%2")
        .arg(QString::fromLatin1(problem.file.toUtf8().toHex()), QString::fromLatin1(title.left(12)));
}

QString drillKeyOf(const QString &code)
{
    // replace() edits in place, so it works on a copy: 1.2.1 becomes examples/1_2_1.
    QString key = code;
    return QStringLiteral("examples/") + key.replace(u'.', u'_');
}

bool written(QSettings &settings)
{
    // setValue() by itself does not wait for the disk; sync() writes now, so that status() can
    // tell of a failure while the caller is still there to hear it.
    settings.sync();
    return settings.status() == QSettings::NoError;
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
    // A problem whose walks have 4 and 6 steps accepts a kept count of 4 or 6. A kept 5 makes the
    // whole score count as absent, and the next record() replaces it.
    const bool known
        = std::any_of(walks.begin(), walks.end(), [&](const ProblemWalk &walk) { return walk.steps.size() == kept; });
    if (!rightOk || !stepsOk || !known || right < 0 || right > kept)
        return std::nullopt;
    return Score{right, kept};
}

bool Results::record(const Problem &problem, const Score &score)
{
    const std::optional<Score> earlier = best(problem);
    // A tie keeps the earlier score and still returns true, since false is kept for a failed
    // write.
    if (earlier && earlier->right >= score.right)
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    const QString key = keyOf(problem);
    settings.setValue(key + QStringLiteral("/title"), problem.title);
    settings.setValue(key + QStringLiteral("/right"), score.right);
    settings.setValue(key + QStringLiteral("/steps"), score.steps);
    return written(settings);
}

std::optional<bool> Results::modelRightFirstTime(const Problem &problem) const
{
    const QVariant kept = QSettings(path_, QSettings::IniFormat).value(keyOf(problem) + QStringLiteral("/model"));
    // An absent entry must stay apart from a stored false: the first means no model result yet,
    // the second a model that was not right at once.
    if (!kept.isValid())
        return std::nullopt;
    return kept.toBool();
}

bool Results::recordModel(const Problem &problem, bool rightFirstTime)
{
    // None and false both go on to the write, while a stored true ends here, so a later false
    // cannot take it back.
    if (modelRightFirstTime(problem).value_or(false))
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    const QString key = keyOf(problem);
    settings.setValue(key + QStringLiteral("/title"), problem.title);
    settings.setValue(key + QStringLiteral("/model"), rightFirstTime);
    return written(settings);
}

std::optional<DrillScore> Results::drillScore(const QString &code) const
{
    const QSettings settings(path_, QSettings::IniFormat);
    const QString key = drillKeyOf(code);
    bool triedOk = false, rightOk = false;
    const int tried = settings.value(key + QStringLiteral("/tried")).toInt(&triedOk);
    const int right = settings.value(key + QStringLiteral("/right")).toInt(&rightOk);
    // toInt() clears its flag for a missing or unreadable entry, so half a pair counts as none; so
    // does an impossible pair such as 3 right of 2 tried.
    if (!triedOk || !rightOk || tried <= 0 || right < 0 || right > tried)
        return std::nullopt;
    return DrillScore{tried, right};
}

bool Results::recordExample(const QString &code, bool right)
{
    // From 4 tried and 3 right, a right answer makes 5 and 4, a wrong one 5 and 3. A pair
    // drillScore() refuses is dropped and the count starts again.
    DrillScore score = drillScore(code).value_or(DrillScore{});
    ++score.tried;
    score.right += right ? 1 : 0;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    const QString key = drillKeyOf(code);
    settings.setValue(key + QStringLiteral("/tried"), score.tried);
    settings.setValue(key + QStringLiteral("/right"), score.right);
    return written(settings);
}

ProblemFilter Results::filter() const
{
    const QSettings settings(path_, QSettings::IniFormat);
    // A missing entry reads as 0, the same value an unusable one is turned into below.
    const int level = settings.value(QStringLiteral("filter/level")).toInt();
    const int standardClass = settings.value(QStringLiteral("filter/class")).toInt();
    // A value no filter has, from another version or a hand, is «все».
    return ProblemFilter{level >= LowestLevel && level <= HighestLevel ? level : 0,
                         standardClass >= 1 && standardClass <= 5 ? standardClass : 0};
}

bool Results::keepFilter(const ProblemFilter &filter)
{
    // The parameter hides the method of the same name, hence this->. An unchanged filter costs no
    // write.
    if (this->filter() == filter)
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(QStringLiteral("filter/level"), filter.level);
    settings.setValue(QStringLiteral("filter/class"), filter.standardClass);
    return written(settings);
}

bool Results::clear()
{
    // This has to come before the removal, which takes the filter away with the results.
    const ProblemFilter kept = filter();
    if (QFile::exists(path_) && !QFile::remove(path_))
        return false;
    // A default filter needs no entry, so no file is made for it. Any other differs from what
    // filter() reads once the file is gone, so keepFilter() writes it anew.
    return kept == ProblemFilter{} || keepFilter(kept);
}

QString Results::describe(const std::optional<Score> &score)
{
    if (!score)
        return QStringLiteral("не решалась");
    if (score->withoutMiss())
        return QStringLiteral("решена без ошибок");
    return QStringLiteral("%1 из %2 шагов").arg(score->right).arg(score->steps);
}

QString Results::describeModel(const std::optional<bool> &rightFirstTime)
{
    if (!rightFirstTime)
        return QString();
    return *rightFirstTime ? QStringLiteral("модель с первого раза") : QStringLiteral("модель не с первого раза");
}

} // namespace orvanta::training
