/*
 * Edits the tracked apps, keywords, tags and version marks on the user's behalf. Each change goes
 * through mutableData() and ends with one save(), even when nothing matched; the two queries at
 * the end only read, through DataQueries.
 */
#include "store.h"

#include "trim.h"

namespace Zarvel {

void Store::removeApp(qint64 id)
{
    mutableData().apps.removeIf([id](const TrackedApp &app) { return app.id == id; });
    mutableData().keywords.removeIf([id](const TrackedKeyword &keyword) { return keyword.appId == id; });
    // Runs after the removal, so the app being removed is no longer in the list when a new
    // selection is made.
    if (selectedAppId() == id)
        selectFirstApp();
    save();
}

void Store::removeKeyword(const QUuid &id)
{
    mutableData().keywords.removeIf([&id](const TrackedKeyword &keyword) { return keyword.id == id; });
    save();
}

void Store::setTags(const QSet<QUuid> &ids, const std::optional<QString> &add,
                    const std::optional<QString> &remove)
{
    const QString added = add ? trimBlanks(*add).toLower() : QString();
    for (TrackedKeyword &keyword : mutableData().keywords) {
        if (!ids.contains(keyword.id))
            continue;
        QStringList tags = keyword.tags.value_or(QStringList());
        if (!added.isEmpty() && !tags.contains(added))
            tags.append(added);
        // Comes after the addition, so a tag both added and removed ends up removed. The text is
        // matched exactly as given, while an added " Games " is stored as "games".
        if (remove)
            tags.removeAll(*remove);
        // An empty list is stored as absent, so untagged keywords have one form.
        keyword.tags = tags.isEmpty() ? std::nullopt : std::optional<QStringList>(tags);
    }
    save();
}

void Store::addMark(qint64 appId, Date date)
{
    if (!mutableData().marks)
        mutableData().marks.emplace();
    (*mutableData().marks)[appId].append(date);
    save();
}

void Store::removeMark(qint64 appId, Date date)
{
    if (mutableData().marks) {
        const auto list = mutableData().marks->find(appId);
        // Takes out each mark with this date, since addMark does not check for duplicates.
        if (list != mutableData().marks->end())
            list->removeAll(date);
    }
    save();
}

QList<VersionMark> Store::versionMarks(const QList<qint64> &appIds) const
{
    return DataQueries::versionMarks(data(), appIds);
}

bool Store::inTitle(const TrackedKeyword &keyword) const
{
    return DataQueries::inTitle(data(), keyword);
}

} // namespace Zarvel
